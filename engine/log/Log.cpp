/*
 * Passes each message first to the live captures, then to a coloured logger on standard error if
 * console output is on. The capture list, the console switch and the logger are function-local
 * statics, made on first use, so logging works even while other globals are being set up.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine::log {
namespace {

std::vector<Capture*>& Captures() {
    static std::vector<Capture*> captures;
    return captures;
}

bool& ConsoleEnabled() {
    static bool enabled = true;
    return enabled;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto made = std::make_shared<spdlog::logger>("poppet", sink);
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        made->set_level(spdlog::level::info);
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    // A value outside the enumeration is logged as an error.
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    for (Capture* capture : Captures()) {
        capture->entries_.push_back({level, std::string(message)});
    }
    if (ConsoleEnabled()) {
        // The message is passed as an argument, so braces in it are printed and not read as format
        // fields.
        Logger().log(ToSpd(level), "{}", message);
    }
}

void Error(std::string_view message) { Write(Level::Error, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Info(std::string_view message) { Write(Level::Info, message); }

void SetConsoleOutput(bool enabled) { ConsoleEnabled() = enabled; }

// The list holds this object's address, so a capture must stay where it was built until its
// destructor removes it.
Capture::Capture() { Captures().push_back(this); }

Capture::~Capture() {
    auto& all = Captures();
    // Removal is by address, so captures may end in any order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<std::string> Capture::Messages(Level level) const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) {
        if (e.level == level) out.push_back(e.message);
    }
    return out;
}

bool Capture::Contains(Level level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // An empty text matches any message of the level.
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

}  // namespace engine::log
