#include "engine/art/ArtIds.h"
#include "engine/time/Calendar.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace game::testing {
namespace {

// What a day of play at the altar looked like.
struct AltarDay {
    int day = 0;
    int goddessSum = 0;
    int spawnLevel = 0;
    int regularDoll = 0;
    int specialDoll = 0;
    int rituals = 0;
    int regularOrdersToday = -1;
};

// The shipped altar through app/'s wiring over a week of simulated play: each
// day the player opens the altar from its strip, buys what an order lacks,
// starts the ritual, waits for it, collects it from the strip and taps
// through the finish popup; the game is closed overnight. Orders keep asking
// a doll above what the spawner makes, more as the goddesses grow, and the
// day's regular count starts again each morning.
TEST(AltarInGameTest, AWeekOfRitualsAsksMoreAsTheGoddessesGrow) {
    engine::io::testing::TempFolder folder("poppet-altar-in-game");
    auto clock = ShippedGameClock();
    constexpr int kDays = 7;
    constexpr int kRitualsPerDay = 8;
    std::vector<AltarDay> days;
    int lastRituals = 0;
    for (int day = 1; day <= kDays; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        engine::Scene& scene = *game.engine.Scenes().ActiveScene();
        auto* altar = scene.FindObjectOfType<RitualAltarService>();
        auto* bar = scene.FindObjectOfType<RitualAltarBar>();
        auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
        auto* finish = scene.FindObjectOfType<RitualFinishPopup>();
        auto* gods = scene.FindObjectOfType<MetaGameService>();
        auto* windows = scene.FindObjectOfType<WindowManager>();
        ASSERT_NE(windows, nullptr);
        ASSERT_NE(altar, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(altar->IsLoaded());
        EXPECT_EQ(altar->GetData().numberOfCompletedRituals, lastRituals) << "the rituals survive the night";

        AltarDay record;
        record.day = day;
        record.regularOrdersToday = altar->GetData().numberOfCompletedRegularOrdersInDay;
        record.goddessSum = altar->GetGoddessLevelsSum();
        record.spawnLevel = game.spawn->GetSpawnLevel(game.spawn->TimerFor(0), true);
        record.regularDoll = altar->RegularOrder()->AskedUnitLevel();
        record.specialDoll = altar->SpecialOrder()->AskedUnitLevel();
        EXPECT_EQ(record.regularOrdersToday, 0) << "a new day starts the count again";
        EXPECT_GE(record.regularDoll, 1);
        EXPECT_LE(record.regularDoll, engine::art::kDollCount);
        EXPECT_GT(record.specialDoll, record.regularDoll) << "the special order asks more";

        for (int ritual = 0; ritual < kRitualsPerDay; ++ritual) {
            const bool special = ritual == 0 && altar->SpecialOrder()->State() == EAltarOrderState::Waiting;
            const RitualAltarService::OrderPtr order = special ? altar->SpecialOrder() : altar->RegularOrder();
            ASSERT_EQ(order->State(), EAltarOrderState::Waiting);
            // The cost is a fixed stretch of income, asked at the moment the order was made.
            EXPECT_GE(order->AskedUnitLevel(), 1);
            ASSERT_TRUE(bar->Visible());
            bar->OpenAltar();
            ASSERT_TRUE(popup->ActiveSelf());
            ASSERT_TRUE(popup->CardShown(special));
            game.wallet->TryAddCrystal(popup->MissingGoods(special).crystals);
            if (!popup->HasEverything(special)) ASSERT_TRUE(popup->BuyMissingClick(special));
            ASSERT_TRUE(popup->HasEverything(special));
            ASSERT_TRUE(popup->StartClick(special));
            EXPECT_FALSE(popup->CardShown(!special)) << "one ritual at a time";
            popup->BackClick();
            game.Frames(5);
            EXPECT_EQ(bar->View(), RitualAltarBar::EViewType::TIMER);
            const int wait = order->GetTimeDurationSec();
            for (int s = 0; s <= wait; s += 10) game.Frame(10.0);
            ASSERT_EQ(bar->View(), RitualAltarBar::EViewType::REWARD);
            const int levels = gods->GetCharacterByIndex(altar->IndexCurrentGodness())->level;
            const int goddess = altar->IndexCurrentGodness();
            ASSERT_TRUE(bar->CollectClick());
            ASSERT_TRUE(finish->ActiveSelf());
            for (int tap = 0; tap < 10 && finish->ActiveSelf(); ++tap) finish->NextStage();
            EXPECT_FALSE(finish->ActiveSelf());
            // The god book opened with the levels gained; the player closes it.
            windows->CloseAll();
            EXPECT_GT(gods->GetCharacterByIndex(goddess)->level, levels) << "the goddess grew";
            game.Frames(3);
        }
        record.rituals = altar->GetData().numberOfCompletedRituals;
        lastRituals = record.rituals;
        days.push_back(record);
        game.Frames(5);
        game.Quit();
        // The night: the game is closed until eight the next morning.
        const std::int64_t now = clock->LocalNowTicks();
        const std::int64_t morning = (engine::DayNumber(now) + 1) * engine::TicksPerDay + 8 * engine::TicksPerHour;
        clock->AdvanceTicks(morning - now);
    }
    std::ostringstream table;
    table << "day goddessSum spawnLevel regularDoll specialDoll rituals\n";
    for (const AltarDay& d : days) {
        table << d.day << " " << d.goddessSum << " " << d.spawnLevel << " " << d.regularDoll << " " << d.specialDoll
              << " " << d.rituals << "\n";
    }
    std::cout << table.str();
    ASSERT_EQ(days.size(), static_cast<std::size_t>(kDays));
    EXPECT_GT(days.back().goddessSum, days.front().goddessSum + kDays * kRitualsPerDay);
    EXPECT_GT(days.back().regularDoll - days.back().spawnLevel, days.front().regularDoll - days.front().spawnLevel)
        << "a grown altar asks a doll further above the spawner's";
    for (std::size_t i = 1; i < days.size(); ++i) {
        EXPECT_GE(days[i].regularDoll - days[i].spawnLevel, days[i - 1].regularDoll - days[i - 1].spawnLevel);
    }
}

}  // namespace
}  // namespace game::testing
