#include "app/GameSceneCommands.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/units/EBoxType.h"

#include <algorithm>
#include <functional>

namespace app {
namespace {

constexpr const char* kSpawnCommand = "unit.spawn";

}  // namespace

void ConsoleCommandRegistry::Add(const std::string& name, const std::string& help, Handler handler) {
    console_->Add(name, help, std::move(handler));
    Remember(name);
}

void ConsoleCommandRegistry::Remember(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
}

void ConsoleCommandRegistry::RemoveAll() {
    for (const std::string& name : names_) console_->RemoveCommand(name);
    names_.clear();
}

GameSceneCommands::GameSceneCommands(game::EconomyDebugTargets economy)
    : engine::Object("GameSceneCommands"), economy_(economy) {}

GameSceneCommands::~GameSceneCommands() = default;

void GameSceneCommands::Construct(game::DebugLogManager* console, game::RootController* root) {
    if (console != nullptr) console_ = console->GetHandle<game::DebugLogManager>();
    if (root != nullptr) root_ = root->GetHandle<game::RootController>();
}

void GameSceneCommands::Start() {
    game::DebugLogManager* console = console_.Get();
    if (console == nullptr || registry_) return;
    registry_ = std::make_unique<ConsoleCommandRegistry>(*console);
    console->AddCommand<int, int>(kSpawnCommand, "Spawns x units of level y",
                                  std::function<void(int, int)>([this](int count, int level) { SpawnUnits(count, level); }));
    registry_->Remember(kSpawnCommand);
    game::RegisterEconomyDebugCommands(*registry_, economy_);
}

void GameSceneCommands::OnDestroy() {
    // The console outlives the scene; it may also be gone first at shut-down.
    if (registry_ && console_.Alive()) registry_->RemoveAll();
    registry_.reset();
}

void GameSceneCommands::SpawnUnits(int count, int shownLevel) {
    game::RootController* root = root_.Get();
    game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    if (world == nullptr) {
        engine::log::Warning("There is no field to spawn units on");
        return;
    }
    const int level = std::max(0, shownLevel - 1);
    if (world->FindRoomForLevel(level) == nullptr) {
        engine::log::Warning("No room of the world takes units of level " + std::to_string(shownLevel));
        return;
    }
    for (int spawned = 0; spawned < count; ++spawned) {
        if (world->IsAlreadyMax(level)) {
            engine::log::Warning(engine::text::Format("Not enough free cells, spawned {0} units out of {1}", spawned, count));
            return;
        }
        world->SpawnUnit(level, game::EBoxType::Common);
    }
}

}  // namespace app
