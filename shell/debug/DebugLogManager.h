#pragma once

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "shell/debug/DebugCommandRegistry.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The in-game debug console: the registry of named commands with their help
// texts, and the log it shows. The console is this object: showing and
// hiding it is switching the object on and off (it starts hidden during
// loading and is shown from the settings window). Commands run whether it
// is shown or not: the window's overlay, the command script and standard
// input of a headless run all hand it lines. It lives in the scene of
// objects that survive scene loads, so one console serves every scene.
class DebugLogManager : public engine::Object {
public:
    // How many log lines the console keeps.
    static constexpr std::size_t kMaxLogLines = 300;

    explicit DebugLogManager(std::string name = "DebugLogManager");
    ~DebugLogManager() override;

    // Registers a command that takes its words as texts.
    void Add(std::string name, std::string help, DebugCommandRegistry::WordsHandler handler);
    // Registers a command with typed parameters (see DebugCommandRegistry).
    template <class... Args>
    void AddCommand(std::string name, std::string help, std::function<void(Args...)> handler) {
        registry_.AddCommand<Args...>(std::move(name), std::move(help), std::move(handler));
    }
    // Removes every overload of a command.
    bool RemoveCommand(std::string_view name) { return registry_.Remove(name); }

    // Runs one command line as typed: it is echoed to the log first.
    DebugCommandOutcome Execute(std::string_view line);

    DebugCommandRegistry& Registry() { return registry_; }
    const DebugCommandRegistry& Registry() const { return registry_; }

    // Shown is active.
    bool IsShown() const { return ActiveSelf(); }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void Toggle() { SetActive(!ActiveSelf()); }

    // The latest log lines, oldest first.
    const std::deque<engine::log::Entry>& LogLines() const { return lines_; }
    // Takes the messages logged since the last call into the console's log.
    void PumpLog();
    // Empties the console's log.
    void ClearLog() { lines_.clear(); }

    // The line being typed into the console.
    const std::string& InputLine() const { return input_; }
    // Adds typed text to the line (control characters are dropped).
    void TypeText(std::string_view text);
    // Takes back the last character typed.
    void Backspace();
    // Runs the typed line and empties it.
    void SubmitInput();

protected:
    void Awake() override;

private:
    DebugCommandRegistry registry_;
    std::unique_ptr<engine::log::Capture> capture_;
    std::deque<engine::log::Entry> lines_;
    std::string input_;
};

}  // namespace game
