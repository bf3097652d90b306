/*
 * Checks, once the game scene is wired, that every type on a fixed list has a binding, and stops
 * start-up with one error naming all that do not. The list is grouped by area, from the platform
 * through the economy to the field and the side activities. Each group goes through Require, which
 * adds the missing names to one shared vector, and the verdict falls only after the last group.
 * One run thus shows every gap together, where stopping at the first would take a run for each.
 * The check changes nothing in the container.
 */
#include "app/RequiredBindings.h"

#include "activities/dailydeals/DailyDealConfig.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/GameTables.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/energy/ISpawnButtonEnergyView.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/gameevents/IGameEventSignals.h"
#include "economy/goods/GameResourceService.h"
#include "economy/level/ILevelStatusView.h"
#include "economy/level/ILevelUpWindow.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/links/IAdsRewarded.h"
#include "economy/links/IEvilSpiritService.h"
#include "economy/links/IGoodsRoot.h"
#include "activities/dailytasks/DailyTasksService.h"
#include "activities/dailytasks/IDailyTasksWorld.h"
#include "gods/ui/IDailyTasksPage.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "economy/links/ILootInventory.h"
#include "economy/links/ILootList.h"
#include "economy/links/IMetaGameService.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/links/IRootController.h"
#include "economy/links/ITableUpgradeService.h"
#include "economy/pause/IPauseIncomeWindow.h"
#include "economy/pause/PauseGameHandler.h"
#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigValues.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/IIncomeViewService.h"
#include "economy/wallet/WalletService.h"
#include "economy/shop/IShopField.h"
#include "economy/shop/IShopGift.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/signal/TypeName.h"
#include "engine/time/Clock.h"
#include "field/automation/AutoGameService.h"
#include "field/core/FieldPhysics.h"
#include "field/floating/IncomeViewService.h"
#include "field/gifts/GiftService.h"
#include "field/hud/BottomBarController.h"
#include "field/hud/GameUI.h"
#include "field/income/IncomeController.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/services/IAttributionTracker.h"
#include "field/services/IBlessedCells.h"
#include "field/services/IDollShop.h"
#include "field/services/IIncomeReader.h"
#include "field/services/IInfluenceLostPopup.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/services/IPointerOverUi.h"
#include "field/services/ISpawnTimers.h"
#include "field/services/IStartupHooks.h"
#include "field/services/ITutorialHooks.h"
#include "field/services/IUnitUnlockPanel.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/MergeSettings.h"
#include "shell/settings/SettingsService.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

// Expands to one HasBinding test for each type, run from left to right, so names are added in the
// order they are written. The empty void() is there because both branches of the conditional need
// the same type and push_back returns void. Only the existence of a binding is asked; nothing is
// resolved here, so a pass does not say that an object can be built. T is matched exactly as
// written: a class bound only under its interface still counts as missing when the list names the
// class. A type listed in two groups would be reported twice.
template <class... T>
void Require(const engine::di::Container& container, std::vector<std::string>& missing) {
    ((container.HasBinding<T>() ? void() : missing.push_back(engine::TypeName<T>())), ...);
}

}  // namespace

// Call this after all wiring is done, since a binding added later is reported as missing. When the
// scene comes to depend on a new type, add it to the group it belongs to; when a type is no longer
// bound, take it out here too, or the scene will not start. The order of the groups affects only
// the order of names in the message. Types that the wiring code looks up with TryResolve and can
// do without, such as the sprite library, do not belong here, because every entry is mandatory.
void RequireGameBindings(engine::di::Container& container) {
    // Shared by all the groups below: each call appends to it and none clears it, so it holds the
    // complete result at the end.
    std::vector<std::string> missing;
    // The platform.
    Require<engine::SignalBus, engine::IClock, engine::IRandom, engine::sdk::IAttributionMilestones,
            engine::input::InputSystem>(container, missing);
    // The remote configuration's reads, and the model its debug commands change.
    Require<game::IRemoteValues, game::RemoteConfigValues>(container, missing);
    // The shell's services.
    Require<game::SaveDataService, game::SettingsService, game::WindowManager, game::PriorityQueueService,
            game::CounterService>(container, missing);
    // The settings assets and the members the game reads on their own.
    Require<game::GameSettings, game::MetaSettings, game::EvilSpiritSettings, game::DailyDealsSettings,
            game::MergeSettings, game::SpawnSettings, game::RoomSettings, game::IncomeSettings,
            game::OfflinePopupSettings, game::EnergyServiceSettings, game::DailyDealsCatalogue>(container, missing);
    // The tables the field and the economy read.
    Require<game::ResourceDatabase, game::LocalizationDatabase, game::WorldNodeDatabase, game::WorldChainDatabase,
            game::RoomNodeDatabase, game::UnitDatabase, game::MergeChainDatabase, game::MergeNodeDatabase,
            game::LevelDatabase, game::CellStoreDatabase, game::IncomeMultiplierDatabase, game::MetaSkillDatabase>(
        container, missing);
    // The economy.
    Require<game::WalletService, game::SkullsService, game::BoosterService,
            game::GameEventService, game::IGameEventSignals, game::PlayerEnergy, game::PlayerEnergyRegenerator,
            game::PlayerEnergyMechanicSwitcher, game::EnergyService, game::PlayerLevelService,
            game::PauseGameHandler, game::IRootController, game::ILevelUpWindow, game::IPlayerLevelBonusDatabase,
            game::ILevelStatusView, game::IEnergyStatusUI, game::IPauseIncomeWindow, game::IIncomeViewService>(
        container, missing);
    // The goods, with the stand-ins of the services that later folders bring.
    Require<game::GameResourceService, game::IGoodsRoot, game::IMetaGameService, game::ILootList,
            game::ILootInventory, game::IRitualAltarService, game::IEvilSpiritService, game::IIAPOfferService,
            game::ITableUpgradeService, game::IInterstitialAdsLaunchCondition, game::IAdsRewarded>(container,
                                                                                                 missing);
    // The shop window, the doll shop and what they need of the field and the gods.
    Require<game::ShopPopup, game::UnitShop, game::IShopField, game::IShopGift,
            game::IUnitSaleSkill>(container, missing);
    // The field, with the stand-ins of the services that later folders bring.
    Require<game::RootController, game::ProgressManager, game::GiftService, game::MoveManager, game::SpawnService,
            game::SpawnButton, game::ISpawnButtonEnergyView, game::ISpawnTimers, game::IncomeController,
            game::IIncomeReader, game::IOfflineIncomeWindow, game::IncomeViewService, game::AutoGameService,
            game::OrthographicCamera, game::FieldPhysics, game::IBlessedCells, game::ITutorialHooks,
            game::IStartupHooks, game::IUnitUnlockPanel, game::IDollShop, game::IAttributionTracker,
            game::IPointerOverUi, game::IInfluenceLostPopup, game::BottomBarController, game::GameUI>(container,
                                                                                                      missing);
    // The side activities.
    Require<game::DailyTasksService, game::IDailyTasksWorld, game::IDailyTasksPage>(container, missing);
    // The normal way out: with nothing missing, the function returns without a trace and the
    // caller goes on.
    if (missing.empty()) return;
    std::string list;
    // Puts each name in quotes and a comma between names. For missing types A and B, the list is
    // empty on the first turn, so only a quote goes before A; on the second turn it is not, so a
    // comma, a space and a quote go before B, giving "A", "B". The parentheses matter: without
    // them the conditional would take the rest of the line as its second branch, and the first
    // name would be lost.
    for (const std::string& name : missing) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    // A logic_error, because a missing binding is a mistake in the wiring and not something that
    // running again would cure. It is not caught here and leaves the function to the caller.
    throw std::logic_error("The game scene has no binding for " + list);
}

}  // namespace app
