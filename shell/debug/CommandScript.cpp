/*
 * Turns script text into a list of lines sorted by frame and plays it against the engine's ticks.
 * ParseCommandScript does all the text checking up front, so the runner deals only with lines that
 * have a frame and a command. On each tick the runner looks at the next line that is due, asks
 * MayRun whether its gate is open and passes it to Run, which picks an action handler or the
 * command runner. The index next_ only moves forward, so each line is handed out once.
 */
#include "shell/debug/CommandScript.h"

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "shell/debug/DebugArgument.h"
#include "shell/debug/DebugCommandRegistry.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Strips '\r' at the end only, which removes what a Windows line ending leaves after the split at
// '\n'. The result is a view into the caller's text and copies nothing.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<ScriptLine> ParseCommandScript(std::string_view text, std::string_view source) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows for the file.
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t split = line.find_first_of(" \t");
        const std::string_view frameText = line.substr(0, split);
        // For "12 tap 3 4" the frame text is "12" and the command "tap 3 4". A line holding only
        // "12" has no separator, gets an empty command and is reported below.
        const std::string_view command = split == std::string_view::npos ? std::string_view{} : Trim(line.substr(split));
        const auto frame = debug_detail::ParseSigned(frameText, 1, std::numeric_limits<std::int64_t>::max());
        if (!frame || command.empty()) {
            engine::log::Error(std::string(source) + ":" + std::to_string(number) + ": \"" + std::string(line) +
                               "\" is not \"<frame> <command>\"; the line is skipped");
            continue;
        }
        lines.push_back({*frame, std::string(command), number});
    }
    // The sort must be stable: lines of one frame have to run in the order they were written.
    std::stable_sort(lines.begin(), lines.end(), [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
    return lines;
}

CommandScriptRunner::CommandScriptRunner(std::vector<ScriptLine> lines, std::function<void(std::string_view)> runCommand)
    : lines_(std::move(lines)), runCommand_(std::move(runCommand)) {}

std::optional<std::vector<ScriptLine>> CommandScriptRunner::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::io::ReadAllText(file);
    if (!text) {
        engine::log::Error("The command script \"" + file.string() + "\" cannot be read");
        return std::nullopt;
    }
    return ParseCommandScript(*text, file.filename().string());
}

// Adding a verb again replaces its earlier handler.
void CommandScriptRunner::AddAction(std::string verb, ActionHandler handler) { actions_[std::move(verb)] = std::move(handler); }

void CommandScriptRunner::SetCommandGate(CommandGate gate, double longestWaitSeconds) {
    gate_ = std::move(gate);
    // A negative wait counts as zero. Even then a refused line is held once, because MayRun starts
    // the wait on the first refusal and compares times only on a later call.
    longestWait_ = std::max(0.0, longestWaitSeconds);
}

// Decides for the next due line only, and keeps the start of its wait in waitingSince_ between
// ticks. With the default 30 seconds, a line first refused at time 10.0 is held until the gate
// opens or the time reaches 40.0, and then runs in either case.
bool CommandScriptRunner::MayRun(const ScriptLine& line, double now) {
    const std::optional<std::vector<std::string>> words = SplitCommandLine(line.command);
    // What cannot be read as a command is the console's to report.
    if (!words || words->empty()) return true;
    const std::string& name = words->front();
    const bool action = actions_.contains(name);
    // A gate that was never set counts as open. Actions ask only the action gate, and other
    // commands only the command gate, which is given the name.
    const bool ready = action ? !actionGate_ || actionGate_() : !gate_ || gate_(name);
    if (ready) {
        // Clears the wait so that the next held line gets its full time instead of inheriting this
        // start.
        waitingSince_.reset();
        return true;
    }
    const std::string awaited = action ? "the game is up for the action \"" + name + "\""
                                       : "the command \"" + name + "\" is registered";
    if (!waitingSince_) {
        // Set on the first refusal only, so the waiting message is logged once per wait and not at
        // every tick.
        waitingSince_ = now;
        engine::log::Info("The script waits at line " + std::to_string(line.lineNumber) + " (frame " +
                          std::to_string(line.frame) + ") until " + awaited);
        return false;
    }
    if (now - *waitingSince_ < longestWait_) return false;
    engine::log::Error("The script's line " + std::to_string(line.lineNumber) + " waited " +
                       std::to_string(static_cast<int>(longestWait_)) + " s of game time until " + awaited +
                       "; it runs now");
    waitingSince_.reset();
    return true;
}

void CommandScriptRunner::Run(const ScriptLine& line) {
    const std::optional<std::vector<std::string>> words = SplitCommandLine(line.command);
    if (words && !words->empty()) {
        const auto action = actions_.find(words->front());
        if (action != actions_.end()) {
            // The handler gets the words after the verb: "tap 3 4" arrives as "3" and "4".
            action->second(std::vector<std::string>(words->begin() + 1, words->end()));
            return;
        }
    }
    // Passes on the command as written, not the split words, so a text that cannot be split also
    // reaches the command runner, which can report it.
    if (runCommand_) runCommand_(line.command);
}

void CommandScriptRunner::Tick(const engine::FrameTime& time) {
    while (next_ < lines_.size() && lines_[next_].frame <= time.frameCount) {
        // Leaves the whole tick, not just this line, which keeps the script in order. If a line
        // for frame 5 is held until frame 300, the lines due in between follow it in that same
        // tick, as far as their own gates allow.
        if (!MayRun(lines_[next_], time.unscaledTime)) return;
        // The index moves on before the line runs, so LinesRun and Finished already count it while
        // its handler is at work.
        const ScriptLine line = lines_[next_++];
        Run(line);
    }
}

}  // namespace game
