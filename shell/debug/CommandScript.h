#pragma once

#include "engine/core/System.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One line of a command script: what to do at which frame.
struct ScriptLine {
    std::int64_t frame = 0;
    // The line after its frame number: an action word with its arguments,
    // or a debug command line.
    std::string command;
    int lineNumber = 0;
};

// Reads a command script: one line per step, "<frame> <command ...>", the
// frame counted from 1; blank lines and lines starting with '#' are skipped.
// A line without a usable frame number is logged with its line number and
// skipped. Lines are sorted by frame, keeping their order within a frame.
std::vector<ScriptLine> ParseCommandScript(std::string_view text, std::string_view source = "script");

// Plays a command script: at each frame's tick every line of that frame
// (or of an earlier one) runs, in order. A line whose first word is a
// registered action (the pointer actions of the app) goes to it with the
// rest of its words; every other line goes to the command runner (the
// debug console). A command gate may hold the script at a command that
// cannot run yet (a command the game registers only once its scene is up):
// the line, and every line after it, waits until the gate opens, at most
// for the longest wait of frame time; then the line runs anyway and the
// console says what is wrong with it. An action gate holds the actions
// (taps on a screen that is still loading) the same way, until the game is
// up to take them. Add it to the engine as a system.
class CommandScriptRunner final : public engine::ISystem {
public:
    using ActionHandler = std::function<void(const std::vector<std::string>& args)>;
    // True when the command of that name can run now.
    using CommandGate = std::function<bool(std::string_view command)>;
    // True when the actions can run now.
    using ActionGate = std::function<bool()>;

    // Seconds of frame time a line waits for its command at most.
    static constexpr double kLongestWaitSeconds = 30.0;

    CommandScriptRunner(std::vector<ScriptLine> lines, std::function<void(std::string_view)> runCommand);

    // Reads the script file; nothing (logged) when it cannot be read.
    static std::optional<std::vector<ScriptLine>> ReadFile(const std::filesystem::path& file);

    // Makes a first word an action of its own.
    void AddAction(std::string verb, ActionHandler handler);
    // Holds lines whose command the gate refuses (see above).
    void SetCommandGate(CommandGate gate, double longestWaitSeconds = kLongestWaitSeconds);
    // Holds action lines while the gate refuses, as a command is held.
    void SetActionGate(ActionGate gate) { actionGate_ = std::move(gate); }
    // True while a line waits for its command.
    bool Waiting() const { return waitingSince_.has_value(); }

    void Tick(const engine::FrameTime& time) override;

    // True once every line has run.
    bool Finished() const { return next_ >= lines_.size(); }
    std::size_t LinesRun() const { return next_; }

private:
    void Run(const ScriptLine& line);
    // False while the line must wait for its command.
    bool MayRun(const ScriptLine& line, double now);

    std::vector<ScriptLine> lines_;
    std::size_t next_ = 0;
    std::function<void(std::string_view)> runCommand_;
    std::map<std::string, ActionHandler, std::less<>> actions_;
    CommandGate gate_;
    ActionGate actionGate_;
    double longestWait_ = kLongestWaitSeconds;
    std::optional<double> waitingSince_;
};

}  // namespace game
