/*
 * Console commands that let a tester change a running game scene: spawn and delete units, resize
 * the grid, open gods and dolls, start automatic play and use the shop. Construct stores handles
 * to the scene's services, and AddCommands ties each command name to a lambda or to a helper that
 * registers a group of them. The lambdas find the room, shop or popup when the command runs, not
 * when it is registered, so they follow the current room. Each lookup can give null, and the code
 * here tests for that before it uses the result.
 */
#include "app/GameSceneCommands.h"

#include "app/ShopWiring.h"

#include "economy/shop/UnitShop.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/automation/AutoMergeDolls.h"
#include "field/automation/AutoOpenBox.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/EBoxType.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "gods/GodsDebugCommands.h"
#include "gods/ui/InfluenceLossCommand.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/offers/OfferDebugCommands.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/offers/doll/DollOfferDebugCommands.h"
#include "monetization/chests/ChestDebugCommands.h"
#include "monetization/chests/LootChestOfferPopup.h"
#include "monetization/offers/doll/DollOfferPopup.h"
#include "field/services/IBlessedCells.h"
#include "engine/di/Container.h"

#include <algorithm>
#include <functional>

namespace app {
namespace {

// False, with a logged error, for a count below zero.
bool CountIsUsable(const std::string& command, int count) {
    // Zero passes: "unit.spawn 0 3" goes on to SpawnUnits, whose loop then makes no turn. Only -1
    // and below are refused.
    if (count >= 0) return true;
    engine::log::Error("The command \"" + command + "\" cannot take the count " + std::to_string(count) +
                       "; nothing is done");
    return false;
}

}  // namespace

GameSceneCommands::GameSceneCommands(game::EconomyDebugTargets economy)
    : ConsoleCommandHolder("GameSceneCommands"), economy_(economy) {}

GameSceneCommands::~GameSceneCommands() = default;

void GameSceneCommands::Construct(game::DebugLogManager* console, game::RootController* root,
                                  game::ProgressManager* progress, game::SaveDataService* save,
                                  game::MetaGameService* gods) {
    // Each collaborator may be null. Its handle then stays empty, and the commands that need it
    // find null later instead of failing here.
    UseConsole(console);
    if (root != nullptr) root_ = root->GetHandle<game::RootController>();
    if (progress != nullptr) progress_ = progress->GetHandle<game::ProgressManager>();
    if (save != nullptr) save_ = save->GetHandle<game::SaveDataService>();
    if (gods != nullptr) gods_ = gods->GetHandle<game::MetaGameService>();
}

// The lambdas capture this and read the handles on every run, so they are valid only while this
// object lives and its commands stay registered.
void GameSceneCommands::AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) {
    registry.AddCommand<int, int>("unit.spawn", "Spawns x units of level y", [this](int count, int level) {
        if (CountIsUsable("unit.spawn", count)) SpawnUnits(count, game::EBoxType::Common, level);
    });
    registry.AddCommand<int, game::EBoxType, int>(
        "unit.spawnBox", "Spawns x units of level z with box y", [this](int count, game::EBoxType box, int level) {
            if (CountIsUsable("unit.spawnBox", count)) SpawnUnits(count, box, level);
        });
    registry.AddCommand<>("ads.disable", "Switch rewarded ads off, as the no-ads purchase does.", [this] {
        engine::Scene* scene = GetScene();
        if (auto* ads = scene != nullptr ? scene->FindObjectOfType<game::RewardedAdsService>() : nullptr) {
            ads->DisableAds();
        }
    });
    registry.AddCommand<>("unit.delete.all", "Delete all units.", [this] {
        game::GridRoomController* room = CurrentRoom();
        if (room == nullptr) return;
        // The list is fetched again after each deletion, so no entry of an outdated list is used.
        // Three units give lists of three, two, one and then none. The loop ends only because
        // DeleteUnit takes the unit out of what UnitsOnFiled returns.
        for (auto units = room->UnitsOnFiled(); !units.empty(); units = room->UnitsOnFiled()) {
            room->DeleteUnit(*units.front());
        }
    });
    registry.AddCommand<>("grid.upgrade", "Upgrade grid.", [this] {
        if (game::GridRoomController* room = CurrentRoom()) room->UpgradeGrid();
    });
    // Shares its name with the command above and differs in its parameter list: "grid.upgrade"
    // takes one step, "grid.upgrade 3" asks for three.
    registry.AddCommand<int>("grid.upgrade", "Upgrade grid x times", [this](int times) {
        if (CountIsUsable("grid.upgrade", times)) UpgradeGrid(times);
    });
    registry.AddCommand<>("grid.downgrade", "Downgrade grid.", [this] {
        if (game::GridRoomController* room = CurrentRoom()) room->DowngradeGrid();
    });
    game::RegisterEconomyDebugCommands(registry, economy_);
    // Passes a getter rather than the pointer, so the gods service is read from its handle each
    // time a command asks for it.
    game::RegisterGodsDebugCommands(registry, [this] { return gods_.Get(); });
    game::RegisterInfluenceLossCommand(
        registry, {[this] { return gods_.Get(); }, [this] { return CurrentRoom(); },
                   [this]() -> game::IBlessedCells* {
                       // IBlessedCells comes from the scene's container rather than from a search
                       // of its objects. TryResolve gives null when nothing is bound, and a
                       // missing scene gives the same answer.
                       engine::Scene* scene = GetScene();
                       return scene != nullptr ? scene->Container().TryResolve<game::IBlessedCells>() : nullptr;
                   }});
    game::RegisterOfferDebugCommands(registry, [this]() -> game::OfferManager* {
        engine::Scene* scene = GetScene();
        return scene != nullptr ? scene->FindObjectOfType<game::OfferManager>() : nullptr;
    });
    game::RegisterDollOfferDebugCommands(
        registry, [this] { return CurrentRoom(); },
        [this]() -> game::DollOfferPopup* {
            engine::Scene* scene = GetScene();
            return scene != nullptr ? scene->FindObjectOfType<game::DollOfferPopup>() : nullptr;
        });
    game::RegisterChestDebugCommands(registry, [this]() -> game::LootChestOfferPopup* {
        engine::Scene* scene = GetScene();
        return scene != nullptr ? scene->FindObjectOfType<game::LootChestOfferPopup>() : nullptr;
    });
    registry.AddCommand<>("open.all", "Opened all gods and unlock all dolls.", [this] { OpenAllUnits(); });
    registry.AddCommand<>("autoGame", "Switch the auto game service.", [this] { EnableAutoGame(); });
    registry.AddCommand<std::string>("shop.popup", "Shows the shop's popup x", [this](const std::string& name) {
        if (engine::Scene* scene = GetScene()) ShowShopPopup(*scene, name);
    });
    registry.AddCommand<>("shop.adDoll", "Takes the doll shop's doll for a rewarded ad (its row's button).", [this] {
        engine::Scene* scene = GetScene();
        game::UnitShop* shop = scene != nullptr ? scene->FindObjectOfType<game::UnitShop>() : nullptr;
        if (shop == nullptr) return;
        // The rows are rebuilt before they are read, because OnBuyClick takes a row index and that
        // index must match the list the shop holds now.
        shop->Reinit();
        const auto& items = shop->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].Params().isAd) continue;
            shop->OnBuyClick(static_cast<int>(i));
            // Stops at the first ad row, so one command takes at most one doll and the list isn't
            // read again after the click.
            return;
        }
        engine::log::Warning("The doll shop shows no ad row (the remote \"buy_puppet_rv\" is not 1)");
    });
}

// Follows root, world and room in turn, and a null at any step makes the result null. The warning
// is logged here, so callers only need to return.
game::GridRoomController* GameSceneCommands::CurrentRoom() const {
    game::RootController* root = root_.Get();
    game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    game::GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    if (room == nullptr) engine::log::Warning("There is no field to change");
    return room;
}

void GameSceneCommands::UpgradeGrid(int times) {
    // The room stops at its grid's last size.
    if (game::GridRoomController* room = CurrentRoom()) room->UpgradeGrid(times);
}

void GameSceneCommands::OpenAllUnits() {
    // The gods are opened before the room is checked, so they open even when there is no field and
    // the dolls are skipped.
    if (game::MetaGameService* gods = gods_.Get()) game::OpenAllGods(*gods);
    game::GridRoomController* room = CurrentRoom();
    game::ProgressManager* progress = progress_.Get();
    if (room == nullptr) return;
    if (progress == nullptr || room->Chain() == nullptr) {
        engine::log::Warning("There is no doll progress to open the dolls in");
        return;
    }
    // The progress is changed first, then the shop is rebuilt from it, and the save comes last so
    // that it is asked for with every doll already opened.
    for (const std::string& id : room->Chain()->nodes) progress->OpenUnit(id);
    if (engine::Scene* scene = GetScene()) {
        if (game::UnitShop* shop = scene->FindObjectOfType<game::UnitShop>()) shop->Reinit();
    }
    if (game::SaveDataService* save = save_.Get()) save->CallSaveData();
}

// Only switches on: a second call sets both to active again. The two objects are handled
// separately, so if one is missing the error is logged and the other still starts.
void GameSceneCommands::EnableAutoGame() {
    engine::Scene* scene = GetScene();
    game::AutoOpenBox* openBox = scene != nullptr ? scene->FindObjectOfType<game::AutoOpenBox>() : nullptr;
    game::AutoMergeDolls* merge = scene != nullptr ? scene->FindObjectOfType<game::AutoMergeDolls>() : nullptr;
    if (openBox != nullptr) {
        openBox->SetActive(true);
    } else {
        engine::log::Error("Can not find \"autoOpenBox\"!");
    }
    if (merge != nullptr) {
        merge->SetActive(true);
    } else {
        engine::log::Error("Can not find \"autoMergeDolls\"!");
    }
}

void GameSceneCommands::SpawnUnits(int count, game::EBoxType box, int shownLevel) {
    game::RootController* root = root_.Get();
    game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    if (world == nullptr) {
        engine::log::Warning("There is no field to spawn units on");
        return;
    }
    // Players count levels from 1 and the world from 0: shown level 5 becomes 4 and 1 becomes 0.
    // Zero and negative input also become 0 instead of a negative level.
    const int level = shownLevel > 0 ? shownLevel - 1 : 0;
    // Checked once before the loop, so a level that no room takes is reported as such and not as a
    // lack of free cells.
    if (world->FindRoomForLevel(level) == nullptr) {
        engine::log::Warning("No room of the world takes units of level " + std::to_string(shownLevel));
        return;
    }
    for (int spawned = 0; spawned < count; ++spawned) {
        // Asked again before every spawn, since each new unit can use up the last cell. With a
        // count of 5 and space for two, the third turn stops with spawned at 2 and logs "spawned 2
        // units out of 5". Units already placed stay.
        if (world->IsAlreadyMax(level)) {
            engine::log::Warning(engine::text::Format("Not enough free cells, spawned {0} units out of {1}", spawned, count));
            return;
        }
        world->SpawnUnit(level, box);
    }
}

}  // namespace app
