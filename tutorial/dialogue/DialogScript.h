#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The commands of a dialogue script, as a script writes them.
enum class EDialogCommand { print = 0, color, emote, size, sound, speed, click, close, wait };

struct DialogCommand {
    EDialogCommand Command = EDialogCommand::print;
    std::string Context;

    bool operator==(const DialogCommand&) const = default;
};

// The rich-text format of a page: colour and size of what is typed next.
// Only colour names, "#rgb" and "#rrggbb" and whole sizes get in, so no
// script can smuggle a tag into the text.
class DialogFormat {
public:
    static constexpr const char* kDefaultSize = "60";
    static constexpr const char* kDefaultColor = "white";

    void SetColor(std::string_view value);
    // "up" (+10), "down" (-10), "init" or a whole number; anything else is
    // logged and ignored.
    void Resize(std::string_view command);
    const std::string& Color() const { return color_; }
    const std::string& Size() const { return size_; }
    bool IsValid() const { return !color_.empty() && !size_.empty(); }
    std::string OpenTagger() const;
    std::string CloseTagger() const;

    static bool IsColorValid(std::string_view value);

private:
    std::string color_;
    std::string size_;
};

// Parses one page of script: plain text becomes print commands, text between
// two slashes a command ("name" or "name:argument"). An unknown name, a
// slash left open (the rest is then printed as it stands) and a speed or
// wait that is not a number are logged and dropped.
std::vector<DialogCommand> ParseDialogScript(std::string_view script);

// The seconds of a "speed" or "wait" argument, none when it is not a number.
std::optional<float> ParseSeconds(std::string_view text);

// One page: the parsed script, its speaker, whether taps may hurry it, and
// what runs when it is hidden.
struct DialogData {
    DialogData() = default;
    DialogData(std::string_view script, std::string character, std::function<void()> callback, bool skippable)
        : Character(std::move(character)), Commands(ParseDialogScript(script)), isSkippable(skippable),
          Callback(std::move(callback)) {}

    std::string Character;
    std::vector<DialogCommand> Commands;
    DialogFormat Format;
    std::string PrintText;
    bool isSkippable = true;
    std::function<void()> Callback;
};

}  // namespace game
