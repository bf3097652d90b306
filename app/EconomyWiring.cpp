/*
 * Fills the scene's container with what the economy reads from the field, then creates the
 * economy's services and hands back pointers to some of them. The reward database reaches the
 * field through handles and callbacks that run when a value is asked for, so a field object that
 * has gone gives a neutral value and not a dangling pointer. Each build of the rewards first fixes
 * the room they look at. The bindings the services rely on are made before those services are
 * created.
 */
#include "app/EconomyWiring.h"

#include "app/CreateBound.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/level/PlayerLevelBonuses.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/pause/PauseGameHandler.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "field/gameevents/FieldGameEventSignals.h"
#include "field/income/EconomyRootLink.h"
#include "field/income/IncomeController.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "shell/settings/GameSettings.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// The level-up rewards of the game: built from the remote reward keys each
// time the player level loads, with the gold of a reward following the
// income of the moment and the doll rule looking at the room that was
// current when the level loaded.
class FieldLevelBonuses final : public game::IPlayerLevelBonusDatabase {
public:
    // bonuses_ is initialised last and calls Sources(), which copies remote_ at once, so it must
    // stay declared after remote_. The callbacks keep this object's address, so the object must
    // not be copied or moved. Only the address of remote is kept, so remote must outlive this
    // object.
    FieldLevelBonuses(game::RootController& root, game::IncomeController& income, game::SpawnService* spawn,
                      const game::IRemoteValues& remote)
        : root_(root.GetHandle<game::RootController>()),
          income_(income.GetHandle<game::IncomeController>()),
          remote_(&remote),
          bonuses_(Sources()) {
        // Without a spawn service the handle stays empty and the box boost level reads 0.
        if (spawn != nullptr) spawn_ = spawn->GetHandle<game::SpawnService>();
    }

    // The room is stored before bonuses_.Build(), so a callback that runs during the build sees
    // the new room. With no root, world or current room the handle is emptied, which drops the
    // room of an earlier build and leaves the list of unit levels empty.
    void Build() override {
        const game::WorldController* world = root_.Alive() ? root_->GetWorldController() : nullptr;
        game::GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
        room_ = room != nullptr ? room->GetHandle<game::GridRoomController>() : engine::Handle<game::GridRoomController>();
        bonuses_.Build();
    }
    std::vector<game::PlayerLevelBonusVo> GetByLevel(int level) const override { return bonuses_.GetByLevel(level); }
    std::vector<game::PlayerLevelBonusVo> GetAdditionalByLevel(int level) const override {
        return bonuses_.GetAdditionalByLevel(level);
    }

private:
    game::PlayerLevelBonusDatabase::Sources Sources() {
        game::PlayerLevelBonusDatabase::Sources sources;
        sources.incomePerSecond = [this] {
            return income_.Alive() ? income_->IncomePerSecond() : engine::LargeNumber();
        };
        // Gives one entry per unit, repeats included: units of levels 3, 3 and 5 give {3, 3, 5}.
        // The room is the one Build() stored, but its units are read at the time of the call.
        sources.roomUnitLevels = [this] {
            std::vector<int> levels;
            if (const game::GridRoomController* room = room_.Get()) {
                for (const game::UnitController* unit : room->UnitsOnFiled()) levels.push_back(unit->GetLevel());
            }
            return levels;
        };
        sources.boxBoostLevel = [this] { return spawn_.Alive() ? spawn_->BoxBoostLevel() : 0; };
        sources.remote = remote_;
        return sources;
    }

    engine::Handle<game::RootController> root_;
    engine::Handle<game::IncomeController> income_;
    engine::Handle<game::SpawnService> spawn_;
    engine::Handle<game::GridRoomController> room_;
    const game::IRemoteValues* remote_;
    game::PlayerLevelBonuses bonuses_;
};

// The key of the first level-up's tutorial line, as the game settings name it.
std::optional<std::string> FirstLevelUpMessageKey(const game::GameSettings* settings) {
    // Each step down the settings is checked, so a missing key or a value of another type gives
    // nullopt. For example {"messagesForPlayer": {"firstLevelUp": "k"}} gives "k", while a number
    // in place of "k" gives nullopt.
    if (settings == nullptr) return std::nullopt;
    const engine::json::Json& keys = settings->conversationLocalizationKeys;
    if (!keys.is_object()) return std::nullopt;
    const auto messages = keys.find("messagesForPlayer");
    if (messages == keys.end() || !messages->is_object()) return std::nullopt;
    const auto key = messages->find("firstLevelUp");
    if (key == messages->end() || !key->is_string()) return std::nullopt;
    return key->get<std::string>();
}

}  // namespace

EconomyObjects WireEconomy(engine::Scene& scene, game::RootController& root, game::IncomeController& income) {
    engine::di::Container& container = scene.Container();
    container.BindInstance<game::IRootController>(
        std::shared_ptr<game::IRootController>(std::make_shared<game::EconomyRootLink>(root, income)));
    // The remote values are the start-up's, bound in the project container.
    container.BindInstance<game::IPlayerLevelBonusDatabase>(
        std::shared_ptr<game::IPlayerLevelBonusDatabase>(std::make_shared<FieldLevelBonuses>(
            root, income, container.TryResolve<game::SpawnService>(), container.Resolve<game::IRemoteValues>())));
    EconomyObjects objects;
    // A reference into objects, so each pointer set through t is in the returned struct.
    game::EconomyDebugTargets& t = objects.targets;
    t.walletService = &CreateBound<game::WalletService>(scene);
    t.skullsService = &CreateBound<game::SkullsService>(scene);
    t.boosterService = &CreateBound<game::BoosterService>(scene);
    // The signal counters of the game events hear the field's facts on the bus.
    container.BindInstance<game::IGameEventSignals>(std::shared_ptr<game::IGameEventSignals>(
        std::make_shared<game::FieldGameEventSignals>(container)));
    // Follows the binding of the signals, which are thus in the container when the service is
    // created.
    CreateBound<game::GameEventService>(scene);
    t.playerEnergy = &CreateBound<game::PlayerEnergy>(scene);
    CreateBound<game::PlayerEnergyRegenerator>(scene);
    CreateBound<game::PlayerEnergyMechanicSwitcher>(scene);
    CreateBound<game::EnergyService>(scene);
    t.playerLevelService = &CreateBound<game::PlayerLevelService>(scene);
    // Without a usable key the setter is not called and the service keeps what it was constructed
    // with.
    if (auto key = FirstLevelUpMessageKey(container.TryResolve<game::GameSettings>())) {
        t.playerLevelService->SetFirstLevelUpMessageKey(std::move(*key));
    }
    objects.pause = &CreateBound<game::PauseGameHandler>(scene);
    return objects;
}

}  // namespace app
