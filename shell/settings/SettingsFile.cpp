/*
 * Supplies the steps that ReadSettingsFile combines: loading a file as a JSON object, finding
 * fields the record does not have, and turning the JSON reader's log into problems. Each message
 * starts with the file's path. Any problem from the last two steps makes the template refuse the
 * whole file.
 */
#include "shell/settings/SettingsFile.h"

#include "engine/io/Files.h"
#include "engine/json/Text.h"

#include <string_view>
#include <system_error>

namespace game::settings_file {
namespace {

std::string Named(const std::filesystem::path& file) { return file.string() + ": "; }

void CollectUnknown(const std::filesystem::path& file, const engine::json::Json& stored,
                    const engine::json::Json& shape, const std::string& path, std::vector<std::string>& out) {
    // Ends the recursion at lists and plain values. An object expected but not found is also
    // passed over here, as a wrong type is the reader's to report.
    if (!stored.is_object() || !shape.is_object()) return;
    for (const auto& [name, value] : stored.items()) {
        const std::string field = path.empty() ? name : path + "." + name;
        const auto known = shape.find(name);
        if (known == shape.end()) {
            out.push_back(Named(file) + "\"" + field + "\" is not a setting");
            // An unknown object is reported once, by its own name, and its contents are not
            // searched.
            continue;
        }
        CollectUnknown(file, value, *known, field, out);
    }
}

// The reader's message without its note on what it kept.
std::string WithoutOutcome(std::string message) {
    // The endings tell what became of a single field, which no longer holds once the whole file is
    // refused. At most one is cut.
    for (std::string_view ending : {"; keeping its default", "; nothing was read"}) {
        if (message.size() >= ending.size() && message.ends_with(ending)) {
            message.resize(message.size() - ending.size());
            break;
        }
    }
    return message;
}

}  // namespace

SettingsFileRead ReadObject(const std::filesystem::path& file, engine::json::Json& stored) {
    SettingsFileRead read;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        read.state = SettingsFileRead::State::Absent;
        return read;
    }
    // Set before the attempts, so both early returns below report Invalid.
    read.state = SettingsFileRead::State::Invalid;
    const std::optional<std::string> text = engine::io::ReadAllText(file);
    if (!text) {
        read.problems.push_back(Named(file) + "the settings file cannot be read");
        return read;
    }
    std::string reason;
    std::optional<engine::json::Json> parsed = engine::json::Parse(*text, &reason);
    if (!parsed || !parsed->is_object()) {
        read.problems.push_back(Named(file) + "the settings file is not a JSON object" +
                                (reason.empty() ? std::string() : " (" + reason + ")"));
        return read;
    }
    // The caller's value is replaced only after parsing succeeded.
    stored = std::move(*parsed);
    read.state = SettingsFileRead::State::Loaded;
    return read;
}

std::vector<std::string> UnknownFields(const std::filesystem::path& file, const engine::json::Json& stored,
                                       const engine::json::Json& shape) {
    std::vector<std::string> out;
    CollectUnknown(file, stored, shape, "", out);
    return out;
}

std::vector<std::string> ReadProblems(const std::filesystem::path& file, const engine::log::Capture& capture) {
    std::vector<std::string> out;
    for (const engine::log::Entry& entry : capture.Entries()) {
        // Entries of any other level count as problems.
        if (entry.level == engine::log::Level::Info) continue;
        out.push_back(Named(file) + WithoutOutcome(entry.message));
    }
    return out;
}

}  // namespace game::settings_file
