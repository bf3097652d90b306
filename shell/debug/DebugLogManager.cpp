/*
 * Connects the command registry, a capture of the engine's log and the line being typed. Command
 * output reaches the console through the log: Execute echoes and runs a line, the messages gather
 * in the capture, and PumpLog moves them into a bounded list. A system added to the engine in
 * Awake does that pumping for the consoles it tracks.
 */
#include "shell/debug/DebugLogManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"

namespace game {
namespace {

// Moves the log into every live console each frame, whether it is shown or
// not, so the console keeps only its latest lines.
class DebugLogPump final : public engine::ISystem {
public:
    void Track(DebugLogManager& console) { consoles_.push_back(console.GetHandle<DebugLogManager>()); }

    void Tick(const engine::FrameTime&) override {
        // Dead handles go first, since the loop below uses each one without a check.
        std::erase_if(consoles_, [](const engine::Handle<DebugLogManager>& c) { return !c.Alive(); });
        for (const auto& console : consoles_) console->PumpLog();
    }

private:
    std::vector<engine::Handle<DebugLogManager>> consoles_;
};

}  // namespace

DebugLogManager::DebugLogManager(std::string name)
    : engine::Object(std::move(name)), capture_(std::make_unique<engine::log::Capture>()) {
    // The handler captures this, so the registry must not be handed to another object that could
    // outlive the console.
    registry_.Add("help", "List the commands, or those whose name starts with the word given.",
                  [this](const std::vector<std::string>& words) {
                      std::string text = "Commands:\n";
                      for (const DebugCommandInfo& info : registry_.Commands()) {
                          // Searching backwards from position 0 can match only at the start, so
                          // "loot" keeps "loot.add". Words after the first are ignored.
                          if (!words.empty() && info.name.rfind(words.front(), 0) != 0) continue;
                          std::string line = info.name;
                          for (const std::string& type : info.parameterTypes) line += " <" + type + ">";
                          if (info.takesAnyArguments && info.name != "help") line += " [words...]";
                          text += "  " + line + " - " + info.help + "\n";
                      }
                      engine::log::Info(text);
                  });
}

DebugLogManager::~DebugLogManager() = default;

void DebugLogManager::Awake() {
    if (engine::Scene* scene = GetScene()) scene->GetEngine().GetOrAddSystem<DebugLogPump>().Track(*this);
}

void DebugLogManager::Add(std::string name, std::string help, DebugCommandRegistry::WordsHandler handler) {
    registry_.Add(std::move(name), std::move(help), std::move(handler));
}

DebugCommandOutcome DebugLogManager::Execute(std::string_view line) {
    engine::log::Info("> " + std::string(line));
    return registry_.Execute(line);
}

void DebugLogManager::TypeText(std::string_view text) {
    for (char c : text) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // fail the test. The limit of 512 counts bytes.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && input_.size() < 512) input_ += c;
    }
}

void DebugLogManager::Backspace() {
    // Drops a whole UTF-8 character.
    while (!input_.empty()) {
        const auto last = static_cast<unsigned char>(input_.back());
        input_.pop_back();
        // Bytes of the form 10xxxxxx continue a character. For C3 A9 the loop removes A9, goes on,
        // removes C3 and stops.
        if ((last & 0xC0) != 0x80) break;
    }
}

void DebugLogManager::SubmitInput() {
    std::string line;
    // The input is emptied before the command runs, so a command that types text starts a fresh
    // line.
    line.swap(input_);
    if (!line.empty()) Execute(line);
}

void DebugLogManager::PumpLog() {
    for (const engine::log::Entry& entry : capture_->Entries()) {
        lines_.push_back(entry);
        if (lines_.size() > kMaxLogLines) lines_.pop_front();
    }
    capture_->Clear();
}

}  // namespace game
