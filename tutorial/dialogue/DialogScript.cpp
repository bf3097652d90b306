/*
 * Turns a dialogue script into commands and keeps the colour and size that wrap its text.
 * ParseDialogScript splits the script at slashes: text outside becomes print commands, and what
 * stands between two slashes goes through Convert, which drops what it cannot read. Colour and
 * size commands later set a DialogFormat, whose OpenTagger and CloseTagger supply the rich-text
 * tags around a print. Bad input is logged and not thrown.
 */
#include "tutorial/dialogue/DialogScript.h"

#include "engine/log/Log.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace game {
namespace {

constexpr std::array<std::string_view, 22> kColorNames = {
    "aqua", "black", "blue", "brown", "cyan", "darkblue", "fuchsia", "green", "grey", "lightblue", "lime",
    "magenta", "maroon", "navy", "olive", "orange", "purple", "red", "silver", "teal", "white", "yellow"};

// Convert casts the position in this list to EDialogCommand, so the order must follow the enum's
// values.
constexpr std::array<std::string_view, 9> kCommandNames = {"print", "color", "emote", "size", "sound",
                                                           "speed", "click", "close", "wait"};

std::optional<int> WholeNumber(std::string_view text) {
    // At most four characters, with nothing left over: "30" passes and "30px" does not. A minus
    // sign does pass, so the caller checks the range.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<DialogCommand> Convert(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    std::string_view argument;
    if (colon != std::string_view::npos) {
        argument = text.substr(colon + 1);
        // Whatever follows a second colon is dropped: "size:up:x" gives the name size and the
        // argument up.
        argument = argument.substr(0, argument.find(':'));
    }
    for (std::size_t i = 0; i < kCommandNames.size(); ++i) {
        if (kCommandNames[i] != name) continue;
        const auto command = static_cast<EDialogCommand>(i);
        const bool speedWord = command == EDialogCommand::speed &&
                               (argument == "up" || argument == "down" || argument == "init");
        // Times are checked here, before the page runs; colours, sizes and emotions are checked
        // only when the command is executed.
        if ((command == EDialogCommand::speed || command == EDialogCommand::wait) && !speedWord &&
            !ParseSeconds(argument)) {
            engine::log::Warning("The dialogue command \"" + std::string(text) + "\" takes seconds; it is ignored");
            return std::nullopt;
        }
        return DialogCommand{command, std::string(argument)};
    }
    engine::log::Error("Cannot parse to commands: \"" + std::string(text) + "\"");
    return std::nullopt;
}

}  // namespace

std::optional<float> ParseSeconds(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so finiteness is tested along with the range 0 to
    // 3600; "0.5s" fails because text is left over.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > 3600) {
        return std::nullopt;
    }
    return value;
}

// "Hi /wait:0.5/there" becomes print "Hi ", wait 0.5 and print "there". A slash opens or closes a
// command, so it cannot be part of the printed text, and "//" is an empty command that is reported
// and dropped.
std::vector<DialogCommand> ParseDialogScript(std::string_view script) {
    std::vector<DialogCommand> commands;
    std::string text;
    auto flush = [&] {
        if (!text.empty()) commands.push_back({EDialogCommand::print, std::move(text)});
        text.clear();
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (script[i] != '/') {
            text += script[i];
            continue;
        }
        flush();
        const std::size_t close = script.find('/', i + 1);
        if (close == std::string_view::npos) {
            engine::log::Error("Cannot parse to commands: a \"/\" is left open in \"" + std::string(script) +
                               "\"; the rest is printed as text");
            text = std::string(script.substr(i + 1));
            break;
        }
        if (auto command = Convert(script.substr(i + 1, close - i - 1))) commands.push_back(std::move(*command));
        i = close;
    }
    flush();
    return commands;
}

bool DialogFormat::IsColorValid(std::string_view value) {
    for (std::string_view name : kColorNames) {
        if (name == value) return true;
    }
    // The length is checked first, so value[0] exists; "#fff" and "#a1b2c3" pass.
    if ((value.size() != 4 && value.size() != 7) || value[0] != '#') return false;
    for (std::size_t i = 1; i < value.size(); ++i) {
        if (std::isxdigit(static_cast<unsigned char>(value[i])) == 0) return false;
    }
    return true;
}

void DialogFormat::SetColor(std::string_view value) {
    if (!IsColorValid(value)) {
        engine::log::Warning("The dialogue colour \"" + std::string(value) + "\" is not a colour; it is ignored");
        return;
    }
    color_ = std::string(value);
    // OpenTagger writes both values, so the one not set yet gets its default.
    if (size_.empty()) size_ = kDefaultSize;
}

void DialogFormat::Resize(std::string_view command) {
    std::optional<int> number;
    if (command != "up" && command != "down" && command != "init") {
        number = WholeNumber(command);
        if (!number || *number <= 0 || *number > 400) {
            engine::log::Warning("The dialogue size \"" + std::string(command) + "\" is not a size; it is ignored");
            return;
        }
    }
    if (size_.empty()) size_ = kDefaultSize;
    if (color_.empty()) color_ = kDefaultColor;
    const int current = WholeNumber(size_).value_or(std::atoi(kDefaultSize));
    if (command == "up") {
        size_ = std::to_string(current + 10);
    } else if (command == "down") {
        // Stops at 10: from 25 it goes to 15 and then to 10, not 5.
        size_ = std::to_string(std::max(10, current - 10));
    } else if (command == "init") {
        size_ = kDefaultSize;
    } else {
        size_ = std::to_string(*number);
    }
}

std::string DialogFormat::OpenTagger() const {
    return IsValid() ? "<color=" + color_ + "><size=" + size_ + ">" : std::string();
}

// Closes in reverse order, since size was opened last; DialogManager adds this to each half-typed
// line so that its tags balance.
std::string DialogFormat::CloseTagger() const { return IsValid() ? "</size></color>" : std::string(); }

}  // namespace game
