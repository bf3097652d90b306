#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/wallet/WalletService.h"
#include "engine/json/Json.h"
#include "field/grid/CellController.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"
#include "monetization/ads/RewardedAdsService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// One event as an SDK stand-in wrote it: its name and its parameters in order.
struct WrittenEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The events of a JSON-lines file of the data folder; `values` is the key
// of the parameters' object ("parameters" or "values").
std::vector<WrittenEvent> ReadEvents(const fs::path& file, const std::string& values) {
    std::vector<WrittenEvent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const engine::json::Json record = engine::json::Json::parse(line, nullptr, false);
        if (record.is_discarded() || !record.contains("event")) continue;
        WrittenEvent event{record["event"].get<std::string>(), {}};
        if (record.contains(values)) {
            for (const auto& [key, value] : record[values].items()) event.parameters.emplace_back(key, value.get<std::string>());
        }
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> Keys(const WrittenEvent& event) {
    std::vector<std::string> keys;
    for (const auto& entry : event.parameters) keys.push_back(entry.first);
    return keys;
}

class AdsInGameTest : public ::testing::Test {
protected:
    void Command(ShippedGame& game, const std::string& line) {
        ASSERT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran) << line;
        game.Frames(12);
    }
    // The energy store open with no energy, its ad loaded.
    PlayerEnergyStore& OpenStoreWithAd(ShippedGame& game) {
        Command(game, "energy.spendAll");
        Command(game, "energyStore.open");
        game.Frames(4 * 60);
        return *game.Find<PlayerEnergyStore>();
    }
    RewardedAdsService& Ads(ShippedGame& game) { return *game.Find<RewardedAdsService>(); }
    bool AdOnScreen(ShippedGame& game) { return game.FindControl("StandInAd") != nullptr; }
    int Count(const std::vector<WrittenEvent>& events, const std::string& name, const std::string& key = "",
              const std::string& value = "") {
        int count = 0;
        for (const WrittenEvent& e : events) {
            if (e.name != name) continue;
            bool matches = key.empty();
            for (const auto& entry : e.parameters) matches = matches || (entry.first == key && entry.second == value);
            count += matches;
        }
        return count;
    }

    engine::io::testing::TempFolder folder{"poppet-ads-in-game"};
};

// A level-up taken by its button, a merge by a drag and an energy purchase
// by a tap on the store's button write their events in that order, to both SDK files, with their
// parameters in the order the game sends them.
TEST_F(AdsInGameTest, PlayWritesItsEventsInOrderToBothEventFiles) {
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    Command(game, "level.up");
    game.Frames(30);
    // The first level-up's message is read first.
    game.DismissDialogue();
    ASSERT_TRUE(game.TapControl("Accept"));
    game.Frames(30);
    game.CloseWindows();
    Command(game, "unit.spawn 2 1");
    std::vector<UnitController*> dolls;
    for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
        if (unit->GetLevel() == 0) dolls.push_back(unit);
    }
    ASSERT_GE(dolls.size(), 2u);
    for (UnitController* doll : dolls) doll->Unbox();
    game.Frames(60);
    const CellController* from = game.CurrentRoom().CellOf(*dolls[0]);
    const CellController* to = game.CurrentRoom().CellOf(*dolls[1]);
    ASSERT_TRUE(from != nullptr && to != nullptr);
    game.Drag(game.camera->WorldToScreenPoint(from->Position()).XY(), game.camera->WorldToScreenPoint(to->Position()).XY(),
              12);
    game.Frames(60);
    // A new doll level shows its unlock panel first.
    game.CloseWindows(60);

    Command(game, "crystal.add 100");
    Command(game, "energy.spendAll");
    Command(game, "energyStore.open");
    game.Frames(60);
    ASSERT_TRUE(game.Find<PlayerEnergyStore>()->IsOpen());
    ASSERT_TRUE(game.TapControl("Buy"));
    game.Frames(30);

    for (const auto& [file, values] : {std::pair{"analytics_events.jsonl", "parameters"},
                                       std::pair{"tracker_events.jsonl", "values"}}) {
        SCOPED_TRACE(file);
        game.Frames(2);
        const std::vector<WrittenEvent> events = ReadEvents(folder.Path() / file, values);
        std::vector<std::string> order;
        const WrittenEvent* levelStart = nullptr;
        const WrittenEvent* currency = nullptr;
        for (const WrittenEvent& e : events) {
            if (e.name == "Puppet_New" || e.name == "Energy_Buy" || e.name == "Hard_Currency_Update" ||
                e.name == "Level_Start") {
                if (order.empty() || order.back() != e.name) order.push_back(e.name);
            }
            if (e.name == "Level_Start") levelStart = &e;
            if (e.name == "Hard_Currency_Update") currency = &e;
        }
        EXPECT_EQ(order, (std::vector<std::string>{"Level_Start", "Puppet_New", "Energy_Buy", "Hard_Currency_Update"}));
        ASSERT_NE(levelStart, nullptr);
        EXPECT_EQ(Keys(*levelStart),
                  (std::vector<std::string>{"ID", "Gold", "Crystal", "GoldBalance", "CrystalBalance", "CellBalance"}));
        ASSERT_NE(currency, nullptr);
        EXPECT_EQ(Keys(*currency), (std::vector<std::string>{"ID", "Price", "CrystalBalance"}));
        EXPECT_EQ(currency->parameters.front().second, "Energy_Buy");
    }
    game.Quit();
}

// The store's ad tapped and watched to its end: the stand-in's overlay is on
// screen while it plays, the energy is granted once and the video counted
// once; a second ad closed early by the overlay's button grants nothing and
// the store still sells.
TEST_F(AdsInGameTest, AnEnergyAdWatchedPaysOnceAndOneClosedEarlyPaysNothing) {
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    PlayerEnergyStore& store = OpenStoreWithAd(game);
    ASSERT_TRUE(store.IsOpen());
    ASSERT_TRUE(store.AdReady());
    const std::int32_t energy = game.energy->Energy();
    const std::int32_t adsLeft = store.AdsLeft();

    ASSERT_TRUE(game.TapControl("Ad"));
    game.Frames(2);
    EXPECT_TRUE(AdOnScreen(game));
    game.Frames(7 * 60);
    EXPECT_FALSE(AdOnScreen(game));
    EXPECT_EQ(game.energy->Energy(), energy + store.GetEnergyForAds());
    EXPECT_EQ(Ads(game).ShownAdsCount(), 1);
    EXPECT_EQ(store.AdsLeft(), adsLeft - 1);
    game.Frames(2);
    const std::vector<WrittenEvent> events = ReadEvents(folder.Path() / "analytics_events.jsonl", "parameters");
    EXPECT_EQ(Count(events, "Energy_Buy", "type", "RV"), 1);
    EXPECT_EQ(Count(events, "Ads_Shown", "State", "Shown"), 1);
    EXPECT_EQ(Count(events, "Ads_Shown", "State", "Finished"), 1);

    // Closed early from the overlay: nothing is granted, nothing counted.
    PlayerEnergyStore& again = OpenStoreWithAd(game);
    ASSERT_TRUE(again.IsOpen());
    const std::int32_t before = game.energy->Energy();
    ASSERT_TRUE(game.TapControl("Ad"));
    game.Frames(60);
    ASSERT_TRUE(AdOnScreen(game));
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_FALSE(AdOnScreen(game));
    EXPECT_EQ(game.energy->Energy(), before);
    EXPECT_EQ(Ads(game).ShownAdsCount(), 1);
    EXPECT_FALSE(Ads(game).IsShowing());
    ASSERT_TRUE(again.IsOpen()) << "the store stays, usable";
    Command(game, "crystal.add 100");
    ASSERT_TRUE(game.TapControl("Buy"));
    game.Frames(30);
    EXPECT_GT(game.energy->Energy(), before);
    game.Quit();
}

// The spirit's reward popup stops the spawn countdowns while its ad plays;
// closing the ad early gives them back, and the popup still offers both rewards.
TEST_F(AdsInGameTest, TheSpiritAdClosedEarlyLetsTheSpawnTimersRunAgain) {
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* spirits = game.Find<EvilSpiritService>();
    auto* popup = game.Find<EvilSpiritPopup>();
    ASSERT_TRUE(spirits != nullptr && popup != nullptr);
    Command(game, "evilSpirit.spawn Imp false");
    ASSERT_TRUE(spirits->IsSpiritSpawned());
    for (int taps = 0; spirits->IsSpiritSpawned() && taps < 400; ++taps) {
        game.spawnButton->TapEvilSpirit();
        game.Frames(1);
    }
    game.Frames(4 * 60);
    ASSERT_TRUE(game.FindControl("AdButton") != nullptr);
    ASSERT_TRUE(game.TapControl("AdButton"));
    game.Frames(30);
    ASSERT_TRUE(AdOnScreen(game));
    EXPECT_TRUE(game.spawn->IsAdTimerStopped());
    ASSERT_TRUE(game.TapControl("StandInAd/Close"));
    game.Frames(30);
    EXPECT_FALSE(game.spawn->IsAdTimerStopped());
    EXPECT_FALSE(popup->IsAdPlaying());
    EXPECT_TRUE(game.FindControl("FreeButton") != nullptr) << "the popup still offers its rewards";
    game.Quit();
}

// The no-ads switch is kept in "Rewarded ads data": after a restart an ad
// button grants at once, with no video on screen.
TEST_F(AdsInGameTest, ASavedNoAdsStateSurvivesARestart) {
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        Command(game, "ads.disable");
        EXPECT_FALSE(Ads(game).IsEnabled());
        game.Frames(30);
        game.Quit();
    }
    ASSERT_TRUE(fs::exists(folder.Path() / "Rewarded ads data.json"));
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    EXPECT_FALSE(Ads(game).IsEnabled());
    PlayerEnergyStore& store = OpenStoreWithAd(game);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.AdsSwitchedOff());
    const std::int32_t energy = game.energy->Energy();
    ASSERT_TRUE(game.TapControl("Ad"));
    game.Frames(2);
    EXPECT_FALSE(AdOnScreen(game));
    EXPECT_EQ(game.energy->Energy(), energy + store.GetEnergyForAds());
    EXPECT_EQ(Ads(game).ShownAdsCount(), 0);
    game.Quit();
}

}  // namespace
}  // namespace game::testing
