/*
 * Logs a bad remote value once by remembering its key and text in a set that lasts for the
 * process, until it is cleared.
 */
#include "data/remote/RemoteValueErrors.h"

#include "engine/log/Log.h"

#include <set>
#include <string>
#include <utility>

namespace game {
namespace {

std::set<std::pair<std::string, std::string>, std::less<>>& Logged() {
    static std::set<std::pair<std::string, std::string>, std::less<>> logged;
    return logged;
}

}  // namespace

void LogRemoteValueError(std::string_view key, std::string_view value, std::string_view message) {
    // The set is shared with warnings: a pair already logged as either kind stays silent.
    if (!Logged().emplace(std::string(key), std::string(value)).second) return;
    engine::log::Error(message);
}

void LogRemoteValueWarning(std::string_view key, std::string_view value, std::string_view message) {
    if (!Logged().emplace(std::string(key), std::string(value)).second) return;
    engine::log::Warning(message);
}

void ForgetRemoteValueErrors() { Logged().clear(); }

}  // namespace game
