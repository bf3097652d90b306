#include "app/EconomyWiring.h"

#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/level/LevelUpAcceptor.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/pause/PauseGameHandler.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "field/income/EconomyRootLink.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <memory>

namespace app {
namespace {

template <class T>
T& CreateBound(engine::Scene& scene) {
    T& object = scene.Create<T>();
    scene.Container().BindInstance<T>(object);
    return object;
}

}  // namespace

EconomyObjects WireEconomy(engine::Scene& scene, game::RootController& root, game::IncomeController& income) {
    engine::di::Container& container = scene.Container();
    if (!container.HasBinding<game::IRootController>()) {
        container.BindInstance<game::IRootController>(std::shared_ptr<game::IRootController>(
            std::make_shared<game::EconomyRootLink>(root, income)));
    }
    EconomyObjects objects;
    game::EconomyDebugTargets& t = objects.targets;
    t.walletService = &CreateBound<game::WalletService>(scene);
    t.skullsService = &CreateBound<game::SkullsService>(scene);
    t.boosterService = &CreateBound<game::BoosterService>(scene);
    CreateBound<game::GameEventService>(scene);
    t.playerEnergy = &CreateBound<game::PlayerEnergy>(scene);
    CreateBound<game::PlayerEnergyRegenerator>(scene);
    CreateBound<game::PlayerEnergyMechanicSwitcher>(scene);
    CreateBound<game::EnergyService>(scene);
    if (!container.HasBinding<game::ILevelUpWindow>()) {
        container.BindInstance<game::ILevelUpWindow>(scene.Create<game::LevelUpAcceptor>());
    }
    t.playerLevelService = &CreateBound<game::PlayerLevelService>(scene);
    objects.pause = &CreateBound<game::PauseGameHandler>(scene);
    return objects;
}

}  // namespace app
