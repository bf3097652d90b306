#include "app/ConsoleCommandHolder.h"

namespace app {

void ConsoleCommandHolder::UseConsole(game::DebugLogManager* console) {
    if (console != nullptr) console_ = console->GetHandle<game::DebugLogManager>();
}

void ConsoleCommandHolder::RegisterWith(game::DebugLogManager& console) {
    if (registry_) return;
    console_ = console.GetHandle<game::DebugLogManager>();
    registry_ = std::make_unique<ConsoleCommandRegistry>(console);
    AddCommands(*registry_, console);
}

void ConsoleCommandHolder::Start() {
    if (game::DebugLogManager* console = console_.Get()) RegisterWith(*console);
}

void ConsoleCommandHolder::OnDestroy() {
    // The console outlives the scene; it may also be gone first at shut-down.
    if (registry_ && console_.Alive()) registry_->RemoveAll();
    registry_.reset();
}

}  // namespace app
