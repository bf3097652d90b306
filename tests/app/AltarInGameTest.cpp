#include "data/localization/LocalizationDatabase.h"
#include "engine/time/Calendar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/art/DollArt.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "tutorial/guide/GuidePopup.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/AltarTaps.h"
#include "tests/support/GameTestData.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace game::testing {
namespace {

namespace taps = altar_taps;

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
        EXPECT_LE(record.regularDoll, game::art::kDollCount);
        EXPECT_GT(record.specialDoll, record.regularDoll) << "the special order asks more";

        for (int ritual = 0; ritual < kRitualsPerDay; ++ritual) {
            const bool special = ritual == 0 && altar->SpecialOrder()->State() == EAltarOrderState::Waiting;
            const RitualAltarService::OrderPtr order = special ? altar->SpecialOrder() : altar->RegularOrder();
            ASSERT_EQ(order->State(), EAltarOrderState::Waiting);
            // The cost is a fixed stretch of income, asked at the moment the order was made.
            EXPECT_GE(order->AskedUnitLevel(), 1);
            ASSERT_TRUE(bar->Visible());
            ASSERT_NO_FATAL_FAILURE(taps::OpenAltar(game));
            ASSERT_TRUE(popup->CardShown(special));
            ASSERT_NO_FATAL_FAILURE(taps::BuyMissing(game, *popup, special));
            ASSERT_NO_FATAL_FAILURE(taps::StartRitual(game, special));
            ASSERT_EQ(order->State(), EAltarOrderState::Running);
            EXPECT_FALSE(popup->CardShown(!special)) << "one ritual at a time";
            ASSERT_NO_FATAL_FAILURE(taps::LeaveAltar(game));
            EXPECT_EQ(bar->View(), RitualAltarBar::EViewType::TIMER);
            const int wait = order->GetTimeDurationSec();
            for (int s = 0; s <= wait; s += 10) game.Frame(10.0);
            ASSERT_EQ(bar->View(), RitualAltarBar::EViewType::REWARD);
            const int levels = gods->GetCharacterByIndex(altar->IndexCurrentGodness())->level;
            const int goddess = altar->IndexCurrentGodness();
            ASSERT_NO_FATAL_FAILURE(taps::CollectFromStrip(game));
            ASSERT_NO_FATAL_FAILURE(taps::TapThroughFinish(game, *finish));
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
    SCOPED_TRACE(table.str());
    ASSERT_EQ(days.size(), static_cast<std::size_t>(kDays));
    EXPECT_GT(days.back().goddessSum, days.front().goddessSum + kDays * kRitualsPerDay);
    EXPECT_GT(days.back().regularDoll - days.back().spawnLevel, days.front().regularDoll - days.front().spawnLevel)
        << "a grown altar asks a doll further above the spawner's";
    for (std::size_t i = 1; i < days.size(); ++i) {
        EXPECT_GE(days[i].regularDoll - days[i].spawnLevel, days[i - 1].regularDoll - days[i - 1].spawnLevel);
    }
}

// The first object of the type and name under the root, depth first.
template <class T>
T* FindUnder(engine::Object& root, std::string_view name) {
    for (const auto& child : root.Children()) {
        if (auto* found = dynamic_cast<T*>(child.get()); found != nullptr && child->Name() == name) return found;
        if (T* deeper = FindUnder<T>(*child, name)) return deeper;
    }
    return nullptr;
}

// The altar window's own buttons in the shipped game: the upgrade-skills
// button leads to the goddess's window, a card's info button opens the guide
// over the altar; the skip button reads the bonus text, the offered doll
// pulses on the altar, and the finish popup fills the counter cell and sends
// each revealed good to its row.
TEST(AltarInGameTest, TheAltarButtonsLeadOnAndItsRevealsAnimate) {
    engine::io::testing::TempFolder folder("poppet-altar-buttons");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    engine::Scene& scene = *game.engine.Scenes().ActiveScene();
    auto* altar = scene.FindObjectOfType<RitualAltarService>();
    auto* bar = scene.FindObjectOfType<RitualAltarBar>();
    auto* popup = scene.FindObjectOfType<RitualAltarPopup>();
    auto* finish = scene.FindObjectOfType<RitualFinishPopup>();
    auto* guide = scene.FindObjectOfType<GuidePopup>();
    auto* godWindow = scene.FindObjectOfType<MetaGameWindow>();
    auto* gods = scene.FindObjectOfType<MetaGameService>();
    auto* windows = scene.FindObjectOfType<WindowManager>();
    auto& texts = scene.Container().Resolve<LocalizationDatabase>();
    for (const void* found : {static_cast<const void*>(altar), static_cast<const void*>(bar),
                              static_cast<const void*>(popup), static_cast<const void*>(finish),
                              static_cast<const void*>(guide), static_cast<const void*>(godWindow),
                              static_cast<const void*>(gods), static_cast<const void*>(windows)}) {
        ASSERT_NE(found, nullptr);
    }

    // Upgrade skills: the altar closes and the altar's goddess is shown.
    ASSERT_NO_FATAL_FAILURE(taps::OpenAltar(game));
    auto* upgrade = FindUnder<engine::ui::Button>(*popup, "UpgradeSkills");
    ASSERT_NE(upgrade, nullptr);
    game.Tap(*upgrade);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(godWindow->ActiveSelf());
    EXPECT_EQ(gods->CurrentIndex(), altar->IndexCurrentGodness());
    windows->CloseAll();
    game.Frames(2);

    // Info: the three guide pages over the altar, fading in one after
    // another; the next button dismisses them once they are in.
    ASSERT_NO_FATAL_FAILURE(taps::OpenAltar(game));
    auto* card = FindUnder<engine::Object>(*popup, "RegularCard");
    ASSERT_NE(card, nullptr);
    auto* info = FindUnder<engine::ui::Button>(*card, "Info");
    ASSERT_NE(info, nullptr);
    game.Tap(*info);
    ASSERT_TRUE(guide->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSelf()) << "the altar stays beneath the guide";
    ASSERT_EQ(guide->Pages(), (std::vector<std::string>{"Altar0", "Altar1", "Altar2"}));
    auto* next = FindUnder<engine::ui::Button>(*guide, "Next");
    ASSERT_NE(next, nullptr);
    game.Tap(*next);
    EXPECT_TRUE(guide->ActiveSelf()) << "taps are ignored while the pages fade in";
    game.Frames(100);
    game.Tap(*next);
    game.Frames(40);
    EXPECT_FALSE(guide->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSelf());

    // The regular ritual: the skip button offers the bonus for an ad and
    // the offered doll pulses on the altar.
    ASSERT_NO_FATAL_FAILURE(taps::BuyMissing(game, *popup, false));
    ASSERT_NO_FATAL_FAILURE(taps::StartRitual(game, false));
    auto* skip = FindUnder<engine::ui::Button>(*card, "Skip");
    ASSERT_NE(skip, nullptr);
    auto* label = FindUnder<engine::ui::Text>(*skip, "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), texts.GetTextInCurrentLocale("RitualAltarButtonBonus"));
    auto* doll = FindUnder<engine::ui::Image>(*popup, "RitualDoll");
    ASSERT_NE(doll, nullptr);
    ASSERT_TRUE(doll->ActiveInHierarchy());
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Frame();
        largest = std::max(largest, doll->LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "the doll grows towards its pulse's scale";
    EXPECT_LE(largest, 1.1f + 1e-3f);

    // Collected from the strip: the earned cell fills and the first good pops up.
    ASSERT_NO_FATAL_FAILURE(taps::LeaveAltar(game));
    const RitualAltarService::OrderPtr order = altar->RegularOrder();
    for (int s = 0; s <= order->GetTimeDurationSec(); s += 10) game.Frame(10.0);
    ASSERT_NO_FATAL_FAILURE(taps::CollectFromStrip(game));
    ASSERT_TRUE(finish->ActiveSelf());
    const int count = static_cast<int>(finish->Rewards().size());
    ASSERT_GE(count, 2);
    game.Frames(60);
    auto* first = FindUnder<engine::ui::RectTransform>(*finish, "Reward0");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->LocalScale().x, 1.5f, 1e-3f) << "the good on show grows at the spawn point";
    const int filled = finish->FilledCells();
    ASSERT_GE(filled, 1);
    auto* counter = FindUnder<engine::Object>(*finish, "CellBack" + std::to_string(filled - 1));
    ASSERT_NE(counter, nullptr);
    auto* cell = FindUnder<engine::ui::Image>(*counter, "Fill");
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->GetFillAmount(), 1.0f);
    auto* proceed = FindUnder<engine::ui::Button>(*finish, "Continue");
    ASSERT_NE(proceed, nullptr);
    game.Tap(*proceed);
    game.Frames(60);
    const float x = count > 2 ? -200.0f * static_cast<float>(count - 2) / 2.0f : 0.0f;
    EXPECT_NEAR(first->GetAnchoredPosition().x, x, 1e-2f) << "the first good joins the row";
    EXPECT_NEAR(first->GetAnchoredPosition().y, 400.0f, 1e-2f);
    EXPECT_NEAR(first->LocalScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
