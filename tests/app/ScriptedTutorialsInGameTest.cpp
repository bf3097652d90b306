/*
 * Plays the tutorials of a new player in the whole game, through taps and drags, and checks when
 * each one launches, how it ends and that it leaves nothing blocked behind. Each test starts a
 * ShippedGame on a temporary folder, calls PlayTutorials and ReachField, and then drives it
 * through a TutorialsPlayer, which steps frames and records launches as they happen. Three tables
 * of cases feed the parameterised tests: ways into the middle of a tutorial, console commands that
 * force an end, and conditions for a launch. Restarts are tested by destroying one game and
 * building a second on the same folder, so what the second knows of the first comes from the save.
 */
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "field/hud/BottomBarController.h"
#include "field/units/UnitController.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"
#include "loot/strip/UpgradeTable.h"
#include "shell/windows/queue/CounterService.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "engine/signal/SignalBus.h"
#include "tutorial/buyunit/BuyUnitTutorial.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/gift/ReceiveGiftTutorial.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/spawnbox/SpawnBoxTutorial.h"
#include "tutorial/spirit/KillingSpiritTutor.h"
#include "tutorial/steps/TutorialUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace game::testing {
namespace {

// Halves the size and adds it to the corner: a control at x 10 with width 40 has its centre at x
// 30. Taps and finger checks both use this point.
engine::Vec2 Center(const engine::ui::RectTransform& control) {
    const engine::render::RectF rect = control.Rect();
    return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
}

// A new player who plays the tutorials through the screen: taps and drags
// where the finger points. Every frame notes which tutorial runs, so that a
// test sees each launch once and in order.
class TutorialsPlayer {
public:
    // Keeps only a reference, so the game must outlive the player. Nothing is recorded yet: a
    // tutorial that already runs enters the list at the first Note.
    explicit TutorialsPlayer(ShippedGame& game) : game_(game) {}

    // Launcher, Finger and Bar look their object up on each call and dereference it without a
    // check, so they may be used only once the field is reached and these objects exist.
    TutorialLaunchService& Launcher() { return *game_.Find<TutorialLaunchService>(); }
    FingerController& Finger() { return *game_.Find<FingerController>(); }
    BottomBarController& Bar() { return *game_.Find<BottomBarController>(); }
    // Returns the list itself and not a copy. Callers may therefore take begin and end from two
    // separate calls, and a kept reference goes on growing with later frames.
    const std::vector<ETutorialType>& Launched() const { return launched_; }
    // False also when no tutorial runs at all, so waiting on it covers both the gap between two
    // tutorials and the time another one is active.
    bool Running(ETutorialType type) {
        const ITutorial* active = Launcher().ActiveTutorial();
        return active != nullptr && active->Type() == type;
    }

    // Notes after every single frame, so a tutorial still active at the end of just one frame is
    // recorded. Frames stepped on the game directly skip the note, and a launch that came and went
    // in them would be missing from the list.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game_.Frame();
            Note();
        }
    }
    // Tests the condition before each frame, so it costs no frame when the condition already
    // holds. With a limit of 30 it plays at most 30 frames.
    bool Until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        // The loop ends with a frame, so the condition needs one more look; otherwise something
        // that came true in the last allowed frame would count as a timeout.
        return done();
    }
    // Notes once directly after the tap, before further frames can replace the active tutorial,
    // then gives the game two frames to react.
    void Tap(engine::Vec2 at) {
        game_.Tap(at);
        Note();
        Frames(2);
    }
    engine::Vec2 BarButton(EDownBarButtonType type) {
        const auto button = Bar().GetButton(type);
        // A button the bar lacks, or whose control is gone, gives (-1, -1). Callers don't test for
        // it: a finger check against that point fails, and its message shows the odd coordinates.
        return button && button->button.Get() != nullptr ? Center(*button->button.Get()) : engine::Vec2{-1, -1};
    }
    // The finger shows within a few pixels of the point.
    ::testing::AssertionResult PointsAt(engine::Vec2 at, float slack = 3.0f) {
        // A hidden finger fails first, since its last point could still match by chance.
        if (!Finger().Shown()) return ::testing::AssertionFailure() << "the finger is hidden";
        const engine::Vec2 p = Finger().Point();
        // The slack holds for each axis by itself. With 3 pixels, a finger at (103, 197) passes
        // for (100, 200), and one at (103.5, 200) fails.
        if (std::abs(p.x - at.x) > slack || std::abs(p.y - at.y) > slack) {
            return ::testing::AssertionFailure()
                   << "the finger points at (" << p.x << ", " << p.y << "), not (" << at.x << ", " << at.y << ")";
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult PointsAtControl(std::string_view name) {
        // A control that can't be found is a failure with its name and not a crash, so callers
        // needn't check that it is shown.
        engine::ui::RectTransform* control = game_.FindControl(name);
        if (control == nullptr) return ::testing::AssertionFailure() << name << " is not shown";
        return PointsAt(Center(*control));
    }

    // Nothing a tutorial greyed, blocked or froze is left so.
    ::testing::AssertionResult NothingBlocked() {
        // Checked first, because a running tutorial may rightly hold the blocks looked for below.
        // The checks stop at the first failure, so the message names one leftover even if there
        // are more.
        if (Launcher().SomeTutorialIsLaunched()) return ::testing::AssertionFailure() << "a tutorial still runs";
        for (const BottomBarButton& record : Bar().buttons) {
            const engine::ui::Button* button = record.button.Get();
            // Only buttons on screen count. A Shop button not yet given to the player is inactive
            // and may be in any state.
            if (button != nullptr && button->ActiveSelf() && !button->Interactable()) {
                return ::testing::AssertionFailure() << "bar button " << static_cast<int>(record.type) << " is grey";
            }
        }
        if (game_.Scene().Container().Resolve<TutorialUtility>().Blocked()) {
            return ::testing::AssertionFailure() << "the top bar is blocked";
        }
        // The strip, the shop and the doll rows are each checked only if they exist; a missing one
        // passes.
        if (const auto* strip = game_.Find<UpgradeTable>()) {
            for (const auto& item : strip->Items()) {
                if (!item.interactable) return ::testing::AssertionFailure() << "the artifact strip is blocked";
            }
        }
        const auto* shop = game_.Find<ShopPopup>();
        if (shop != nullptr && (shop->IsTabFreeze || shop->IsCloseFreeze)) {
            return ::testing::AssertionFailure() << "the shop is frozen";
        }
        if (const auto* units = game_.Find<UnitShop>(); units != nullptr && !units->BuyButtonsInteractable()) {
            return ::testing::AssertionFailure() << "the doll rows cannot be bought";
        }
        // The spawn-box tutorial switches this object off while it runs, so an end that forgot to
        // switch it on again shows here.
        if (!game_.spawn->ActiveSelf()) return ::testing::AssertionFailure() << "spawning is off";
        if (Finger().Shown()) return ::testing::AssertionFailure() << "the finger still shows";
        return ::testing::AssertionSuccess();
    }

    // The merge tutorial, as the merge tutorial's own test plays it.
    void PlayMerge() {
        // The ASSERT macros return from this method alone, not from the test that calls it.
        // Callers wrap it in ASSERT_NO_FATAL_FAILURE so that they stop too.
        auto& merge = *game_.Find<MergeTutorial>();
        ASSERT_TRUE(Until([&] { return Running(ETutorialType::Merge); }));
        // Opens the two boxes one after the other, first cell and then second, with 60 frames
        // after each tap so that the doll is out before the next step.
        for (int box = 0; box < 2; ++box) {
            UnitController* unit = DollOn(box == 0 ? merge.FirstCell() : merge.SecondCell());
            ASSERT_NE(unit, nullptr);
            Tap(ScreenOf(*unit));
            Frames(60);
        }
        // The dolls are looked up again by cell, since the pointers of the loop are gone and the
        // cells are what the tutorial fixes.
        UnitController* first = DollOn(merge.FirstCell());
        UnitController* second = DollOn(merge.SecondCell());
        ASSERT_TRUE(first != nullptr && second != nullptr);
        game_.Drag(ScreenOf(*first), ScreenOf(*second), 12);
        Frames(120);
        // The merge brings up the unlock panel, and the tutorial is checked as completed only
        // after that panel has been tapped.
        ASSERT_TRUE(game_.TapControl("UnitUnlockPanel/Main"));
        Frames(30);
        ASSERT_TRUE(Launcher().IsCompleted(ETutorialType::Merge));
    }

    // Taps the spawn button until the spawn-box tutorial has placed its box.
    int PlaySpawnBox(int taps) {
        // Returns the taps really made. With a limit of 12 and a counter of 10 the tutorial ends
        // at the tenth, Running turns false and the result is 10; with a limit of 4 it stops
        // halfway and returns 4.
        int done = 0;
        for (; done < taps && Running(ETutorialType::SpawnBox); ++done) {
            Tap(BarButton(EDownBarButtonType::Spawn));
            // Together with the two frames in Tap this leaves six frames between taps, so an end
            // caused by one tap is seen before the next is made.
            Frames(4);
        }
        return done;
    }

    // A doll of the third level and the gold of the first doll row.
    void ReadyForTheShop() {
        // In this command the first number is how many dolls and the second their level, counted
        // from one. The launch cases below show that the doll-shop tutorial needs both this doll
        // and the gold.
        game_.Command("unit.spawn 1 3");
        game_.Command("gold.add 100000");
        Frames(30);
    }

    // Taps the spirit on the spawn button until its reward popup opens.
    void DefeatSpirit() {
        auto* popup = game_.Find<EvilSpiritPopup>();
        for (int tap = 0; tap < 80; ++tap) {
            // Looked at before the button is sought, because the spirit button need not be there
            // any more once the reward popup is up.
            if (popup->GetActivatableState() == window_module::ActivatableState::Active) return;
            // Found anew for each tap, so the tap follows the button if it moves, and a button
            // that is gone stops the helper.
            engine::ui::RectTransform* spirit = game_.FindControl("SpiritButton");
            ASSERT_NE(spirit, nullptr);
            Tap(Center(*spirit));
            Frames(3);
        }
        // Reached only when 80 taps went by without an open popup. The last tap gets 60 more
        // frames to bring it up before this counts as a failure.
        Frames(60);
        ASSERT_EQ(popup->GetActivatableState(), window_module::ActivatableState::Active);
    }

    // Drops the depth and rounds to whole pixels, as a pointer position on the screen would be.
    engine::Vec2 ScreenOf(const UnitController& unit) {
        const engine::Vec3 screen = game_.camera->WorldToScreenPoint(unit.Position());
        return {std::round(screen.x), std::round(screen.y)};
    }
    // Goes through the dolls of the current room and asks each for its cell. An empty cell gives
    // null, which callers must check before they use the doll.
    UnitController* DollOn(CellController* cell) {
        for (UnitController* unit : game_.CurrentRoom().UnitsOnFiled()) {
            if (game_.CurrentRoom().CellOf(*unit) == cell) return unit;
        }
        return nullptr;
    }

private:
    // Records a change and not a state. If the frames show none, Merge, Merge, none, SpawnBox, the
    // list becomes Merge, SpawnBox. A frame without a tutorial clears the memory, so one that ends
    // and later launches again is listed twice, which is what the launched-once checks rely on.
    void Note() {
        const ITutorial* active = Launcher().ActiveTutorial();
        if (active != nullptr && active != last_) launched_.push_back(active->Type());
        last_ = active;
    }

    ShippedGame& game_;
    std::vector<ETutorialType> launched_;
    // Only compared by address and never dereferenced.
    const ITutorial* last_ = nullptr;
};

// Plays all five tutorials in one game, then starts a second game on the same save to see that
// they stay done.
TEST(ScriptedTutorialsInGameTest, ANewPlayerMeetsEachTutorialOnceInOrderAndIsLeftWithNothingBlocked) {
    engine::io::testing::TempFolder folder("poppet-scripted-tutorials");
    const auto clock = ShippedGameClock();
    {
        // The inner block ends the first game before the second opens the same folder.
        ShippedGame game(folder.Path(), clock);
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        TutorialsPlayer player(game);
        std::vector<std::string> stages;
        // Subscribed before the first tutorial is played, so that the list holds the stages from
        // the very start.
        engine::Connection stageListener = game.Scene().Container().Resolve<engine::SignalBus>().Subscribe<AnalyticsSignal>(
            std::function<void(const AnalyticsSignal&)>([&](const AnalyticsSignal& signal) {
                if (signal.eventName() == "Tutorial") stages.push_back(signal.parameters().at("Stage"));
            }));
        // The button object exists from the start and is only inactive, which is why its pointer
        // may be followed here.
        EXPECT_FALSE(player.Bar().GetButton(EDownBarButtonType::Shop)->button.Get()->ActiveSelf())
            << "a new player's bar has no Shop button yet";
        ASSERT_NO_FATAL_FAILURE(player.PlayMerge());

        // The spawn box: the finger on the spawn button, ten taps, one box.
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::SpawnBox); }));
        auto& spawnBox = *game.Find<SpawnBoxTutorial>();
        EXPECT_TRUE(game.Find<MessageService>()->DialogEnabled());
        EXPECT_FALSE(game.spawn->ActiveSelf()) << "no box comes from the timers meanwhile";
        // The counter runs down: ten taps are still to come.
        EXPECT_EQ(game.spawnButton->Counter(), 10);
        const engine::Vec2 spawnAt = player.BarButton(EDownBarButtonType::Spawn);
        // The finger stands off the button's centre by the tutorial's own offset, so the test
        // follows that value if it is changed.
        EXPECT_TRUE(player.PointsAt({spawnAt.x + spawnBox.fingerOffset.x, spawnAt.y + spawnBox.fingerOffset.y}));
        const int dollsBefore = game.DollCount();
        // The limit is two above the expected ten, so a tutorial that ends too late returns 11 or
        // 12 and fails.
        EXPECT_EQ(player.PlaySpawnBox(12), 10) << "the tenth tap gives the box";
        // Ten taps add exactly one doll: the taps fill the counter and don't each bring a box.
        EXPECT_EQ(game.DollCount(), dollsBefore + 1);
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::SpawnBox));
        game.DismissDialogue();
        EXPECT_TRUE(player.NothingBlocked());

        // Buying a doll: the Shop button shows, the finger leads to the first row.
        player.ReadyForTheShop();
        game.CloseWindows();
        game.DismissDialogue();
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::BuyUnit); }));
        const engine::Vec2 shopAt = player.BarButton(EDownBarButtonType::Shop);
        EXPECT_TRUE(player.Bar().GetButton(EDownBarButtonType::Shop)->button.Get()->ActiveSelf());
        player.Frames(2);
        // Screen y grows downwards, so subtracting the lift puts the expected point above the
        // button's centre.
        EXPECT_TRUE(player.PointsAt({shopAt.x, shopAt.y - BuyUnitTutorial::kBarButtonLift}));
        EXPECT_FALSE(player.Bar().GetButton(EDownBarButtonType::Spawn)->button.Get()->Interactable());
        ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
        player.Frames(30);
        auto& buyUnit = *game.Find<BuyUnitTutorial>();
        // Opening the shop is what moves the tutorial from Open to Buy; a later check of the same
        // test shows the finger moving along with it.
        ASSERT_EQ(buyUnit.Machine()->Current(), EBuyUnitTutorialState::Buy);
        EXPECT_TRUE(player.PointsAtControl(BuyUnitTutorial::kFirstRowBuyButton));
        EXPECT_TRUE(game.Find<ShopPopup>()->IsCloseFreeze) << "the shop stays open until a doll is bought";
        ASSERT_TRUE(game.TapControl(BuyUnitTutorial::kFirstRowBuyButton));
        player.Frames(30);
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::BuyUnit));
        EXPECT_FALSE(game.Find<ShopPopup>()->IsOpen());
        EXPECT_FALSE(game.Find<ShopPopup>()->IsCloseFreeze || game.Find<ShopPopup>()->IsTabFreeze);
        game.DismissDialogue();

        // The gift (the room's first one is due by now): the Shop button, then
        // the gift button; special boxes from then on.
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::ReceiveGift); }, 1200));
        player.Frames(2);
        EXPECT_TRUE(player.PointsAt({shopAt.x, shopAt.y - ReceiveGiftTutorial::kBarButtonLift}));
        EXPECT_TRUE(player.Finger().Mirrored());
        // The point measured during the doll-shop tutorial is used again, which holds as long as
        // the bar keeps its layout.
        player.Tap(shopAt);
        player.Frames(30);
        ASSERT_EQ(game.Find<ReceiveGiftTutorial>()->Machine()->Current(), ReceiveGiftTutorialState::Get);
        EXPECT_TRUE(player.PointsAtControl(ReceiveGiftTutorial::kGiftButton));
        EXPECT_FALSE(game.Find<UnitShop>()->BuyButtonsInteractable()) << "only the gift can be taken";
        const int beforeGift = game.DollCount();
        ASSERT_TRUE(game.TapControl(ReceiveGiftTutorial::kGiftButton));
        player.Frames(30);
        EXPECT_EQ(game.DollCount(), beforeGift + 1);
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::ReceiveGift));
        EXPECT_TRUE(game.World().CanSpawnSpecial);
        game.DismissDialogue();
        game.CloseWindows();
        EXPECT_TRUE(player.NothingBlocked());

        // The first spirit: tapped to death, its reward shown and taken.
        ASSERT_EQ(game.Console().Execute("evilSpirit.spawn Imp false"), DebugCommandOutcome::Ran);
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::KillingSpirit); }));
        player.Frames(2);
        engine::ui::RectTransform* spirit = game.FindControl("SpiritButton");
        ASSERT_NE(spirit, nullptr);
        const engine::Vec2 spiritAt = Center(*spirit);
        EXPECT_TRUE(player.PointsAt({spiritAt.x, spiritAt.y - game.Find<KillingSpiritTutor>()->spiritFingerLift}));
        // Here the block is wanted. It is the same flag that NothingBlocked must find cleared
        // after the tutorial.
        EXPECT_TRUE(game.Scene().Container().Resolve<TutorialUtility>().Blocked());
        ASSERT_NO_FATAL_FAILURE(player.DefeatSpirit());
        auto& spiritTutor = *game.Find<KillingSpiritTutor>();
        player.Frames(5);
        // The reward has two steps: first a line that tells of it, then, once the line is
        // dismissed, the finger on the free button.
        EXPECT_EQ(spiritTutor.Machine()->Current(), EKillingSpiritTutorialState::SHOW_RECEIVE_REWARD);
        player.Frames(70);  // the reward line cannot be skipped in its first second
        game.DismissDialogue();
        player.Frames(5);
        ASSERT_EQ(spiritTutor.Machine()->Current(), EKillingSpiritTutorialState::RECEIVE_REWARD);
        EXPECT_TRUE(player.PointsAtControl(KillingSpiritTutor::kFreeButton));
        ASSERT_TRUE(game.TapControl(KillingSpiritTutor::kFreeButton));
        player.Frames(30);
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::KillingSpirit));
        game.CloseWindows();
        EXPECT_TRUE(player.NothingBlocked()) << "the spirit tutorial gives the top bar back";

        const std::vector<ETutorialType> expected{ETutorialType::Merge, ETutorialType::SpawnBox,
                                                  ETutorialType::BuyUnit, ETutorialType::ReceiveGift,
                                                  ETutorialType::KillingSpirit};
        EXPECT_EQ(player.Launched(), expected) << "each tutorial launches once, in order";
        // The new tutorials' stages, each once and in order (the lines' ends
        // come when the player taps them away, so they are left out).
        std::vector<std::string> ours;
        for (const std::string& stage : stages) {
            // Stage names are numbers in text. "9" and "12" are turned away first, "16" lies
            // within 8 to 20 but in the gap between 14 and 18, and "18" is kept. std::stoi throws
            // on text that is no number, so a stage with a word for a name would end the test
            // here.
            if (stage != "9" && stage != "12" && std::stoi(stage) >= 8 && std::stoi(stage) <= 20 &&
                (std::stoi(stage) <= 14 || std::stoi(stage) >= 18)) {
                ours.push_back(stage);
            }
        }
        EXPECT_EQ(ours, (std::vector<std::string>{"8", "10", "11", "13", "14", "18", "19", "20"}));
        // Counted in the unfiltered list: these two must come exactly once, but their place among
        // the others is left open.
        EXPECT_EQ(std::count(stages.begin(), stages.end(), "9"), 1);
        EXPECT_EQ(std::count(stages.begin(), stages.end(), "12"), 1);
        // The handler writes into stages, which is declared after the game and so is destroyed
        // before it. Disconnecting here keeps any signal sent while the game shuts down from
        // reaching a vector that is gone.
        stageListener.Disconnect();
        // Leaves frames for the last step to be saved before the block ends and takes the game
        // with it.
        game.Frames(10);
    }
    // Saved: a later start registers none of them and keeps nothing grey.
    ShippedGame game(folder.Path(), clock);
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialsPlayer player(game);
    for (ETutorialType type : {ETutorialType::Merge, ETutorialType::SpawnBox, ETutorialType::BuyUnit,
                               ETutorialType::ReceiveGift, ETutorialType::KillingSpirit}) {
        EXPECT_TRUE(player.Launcher().IsCompleted(type)) << TutorialTypeName(static_cast<int>(type));
    }
    // Gives anything that would wrongly launch or grey a button after the restart the time to do
    // so before the checks.
    player.Frames(30);
    game.CloseWindows();
    EXPECT_TRUE(player.NothingBlocked());
    EXPECT_TRUE(player.Bar().GetButton(EDownBarButtonType::Shop)->button.Get()->ActiveSelf());
    EXPECT_TRUE(game.World().CanSpawnSpecial) << "special boxes come back with the completed gift tutorial";
}

// Ends the running tutorials by the console until the one wanted runs.
void EndUntil(ShippedGame& game, TutorialsPlayer& player, ETutorialType wanted, const std::function<void()>& ready = {}) {
    // Makes sure that the preparation runs at most once, in the first round that finds no tutorial
    // running; a second run would spawn its dolls or its spirit again.
    bool readied = false;
    // Ending a tutorial takes one round and waiting for the next takes another, so eight rounds
    // cover four tutorials on the way.
    for (int round = 0; round < 8 && !player.Running(wanted); ++round) {
        if (player.Launcher().SomeTutorialIsLaunched()) {
            game.Command("tutor.end");
        } else {
            // An empty std::function throws when called, so the default argument must be tested
            // first.
            if (ready && !readied) ready();
            readied = true;
            game.DismissDialogue();
            game.CloseWindows();
            // The result is ignored on purpose: a wait that ran out only uses up its round, and
            // the assertion after the loop decides.
            player.Until([&] { return player.Launcher().SomeTutorialIsLaunched(); }, 300);
        }
    }
    // The message adds what can hold a launch back, such as a room without free cells, a line on
    // screen or an open window.
    ASSERT_TRUE(player.Running(wanted)) << TutorialTypeName(static_cast<int>(wanted)) << " free "
                                        << game.CurrentRoom().FreeCells().size() << " dialog "
                                        << game.Find<MessageService>()->DialogEnabled() << " windows "
                                        << game.Windows().IsAnyWindowOpened() << " launched "
                                        << player.Launched().size();
}

// A game killed in the middle of a tutorial starts again with it resumed
// (or begun anew, as the tutorial does), and it can be played to its end
// with nothing left blocked.
struct RestartCase {
    // Becomes part of the folder name and of the test name, so it must be unique in the table and
    // hold only letters, digits and underscores, as GoogleTest asks.
    const char* name;
    ETutorialType type;
    // Brings a new game into the middle of the tutorial.
    std::function<void(ShippedGame&, TutorialsPlayer&)> reachMiddle;
    // After the restart: checks where it stands and plays it to its end.
    std::function<void(ShippedGame&, TutorialsPlayer&)> playOn;
};

// The order matters: the test of the finger and the closed shop takes the doll-shop case by its
// index 1. Put new cases at the end.
const RestartCase kRestartCases[] = {
    {"SpawnBoxAfterFourTaps", ETutorialType::SpawnBox,
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_NO_FATAL_FAILURE(EndUntil(game, player, ETutorialType::SpawnBox));
         EXPECT_EQ(player.PlaySpawnBox(4), 4);
         // Ten less the four taps.
         EXPECT_EQ(game.spawnButton->Counter(), 6);
     },
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::SpawnBox); }));
         EXPECT_EQ(game.spawnButton->Counter(), 10) << "the fill starts again";
         const int dolls = game.DollCount();
         // All ten taps are needed again; the four made before the restart don't count.
         EXPECT_EQ(player.PlaySpawnBox(12), 10);
         EXPECT_EQ(game.DollCount(), dolls + 1) << "one box";
     }},
    {"BuyUnitInTheShop", ETutorialType::BuyUnit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_NO_FATAL_FAILURE(EndUntil(game, player, ETutorialType::BuyUnit, [&] { player.ReadyForTheShop(); }));
         ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
         player.Frames(30);
         ASSERT_EQ(game.Find<BuyUnitTutorial>()->Machine()->Current(), EBuyUnitTutorialState::Buy);
     },
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::BuyUnit); }));
         // The shop is closed after a start, so the tutorial stands at Open again although it was
         // left at Buy.
         EXPECT_EQ(game.Find<BuyUnitTutorial>()->Machine()->Current(), EBuyUnitTutorialState::Open);
         EXPECT_FALSE(game.Find<ShopPopup>()->IsTabFreeze) << "the shop can be opened";
         ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
         player.Frames(30);
         ASSERT_TRUE(game.TapControl(BuyUnitTutorial::kFirstRowBuyButton));
         player.Frames(30);
     }},
    {"ReceiveGiftInTheShop", ETutorialType::ReceiveGift,
     [](ShippedGame& game, TutorialsPlayer& player) {
         // The gift comes only after the doll-shop tutorial, so the preparation meets that one's
         // conditions; EndUntil then ends it by the console and waits for the gift.
         ASSERT_NO_FATAL_FAILURE(
             EndUntil(game, player, ETutorialType::ReceiveGift, [&] { player.ReadyForTheShop(); }));
         ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
         player.Frames(30);
         ASSERT_EQ(game.Find<ReceiveGiftTutorial>()->Machine()->Current(), ReceiveGiftTutorialState::Get);
     },
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::ReceiveGift); }));
         EXPECT_EQ(game.Find<ReceiveGiftTutorial>()->Machine()->Current(), ReceiveGiftTutorialState::Open);
         // At Open the doll rows can still be bought; they are blocked only once the tutorial
         // stands at Get.
         EXPECT_TRUE(game.Find<UnitShop>()->BuyButtonsInteractable());
         ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
         player.Frames(30);
         ASSERT_TRUE(game.TapControl(ReceiveGiftTutorial::kGiftButton));
         player.Frames(30);
         EXPECT_TRUE(game.World().CanSpawnSpecial);
     }},
    {"KillingSpiritAtTheReward", ETutorialType::KillingSpirit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         ASSERT_NO_FATAL_FAILURE(EndUntil(game, player, ETutorialType::KillingSpirit,
                                          [&] { game.Command("evilSpirit.spawn Imp false"); }));
         ASSERT_NO_FATAL_FAILURE(player.DefeatSpirit());
         player.Frames(5);
         // Stops while the reward line is still on screen, so the reward is open but not taken
         // when the game is ended.
         ASSERT_EQ(game.Find<KillingSpiritTutor>()->Machine()->Current(),
                   EKillingSpiritTutorialState::SHOW_RECEIVE_REWARD);
     },
     [](ShippedGame& game, TutorialsPlayer& player) {
         // The reward not taken is offered again, and the tutorial goes on there.
         ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::KillingSpirit); }));
         player.Frames(5);
         // Unlike the two shop tutorials, this one comes back at the very step where it was left.
         EXPECT_EQ(game.Find<KillingSpiritTutor>()->Machine()->Current(),
                   EKillingSpiritTutorialState::SHOW_RECEIVE_REWARD);
         // The same wait as in the long test: the line can't be dismissed during its first second.
         player.Frames(70);
         game.DismissDialogue();
         player.Frames(5);
         ASSERT_TRUE(game.TapControl(KillingSpiritTutor::kFreeButton));
         player.Frames(30);
     }},
};

class ScriptedTutorialRestartTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(ScriptedTutorialRestartTest, AKillInTheMiddleResumesOrStartsAgainAndEndsWithNothingBlocked) {
    const RestartCase& c = GetParam();
    // The case's name in the folder keeps the saves of the cases apart.
    engine::io::testing::TempFolder folder(std::string("poppet-tutorial-restart-") + c.name);
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        TutorialsPlayer player(game);
        ASSERT_NO_FATAL_FAILURE(c.reachMiddle(game, player));
        game.Frames(10);  // the step's save is written at the end of a frame; then the game is killed
    }
    ShippedGame game(folder.Path(), clock);
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialsPlayer player(game);
    // Proves that the first game really was left in the middle. Had the tutorial been saved as
    // completed, there would be nothing to resume.
    EXPECT_FALSE(player.Launcher().IsCompleted(c.type));
    ASSERT_NO_FATAL_FAILURE(c.playOn(game, player));
    EXPECT_TRUE(player.Launcher().IsCompleted(c.type));
    // This player began with the second game, so the count covers launches since the restart and
    // not the one before it.
    EXPECT_EQ(std::count(player.Launched().begin(), player.Launched().end(), c.type), 1) << "launched once";
    game.DismissDialogue();
    game.CloseWindows();
    // The gift tutorial may follow the doll shop's at once: the ones still
    // to come are ended first.
    game.Command("tutor.all.end");
    game.CloseWindows();
    EXPECT_TRUE(player.NothingBlocked());
}

// The case's name ends the test's name, as in EachTutorial/ScriptedTutorialRestartTest with
// SpawnBoxAfterFourTaps last, so one case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EachTutorial, ScriptedTutorialRestartTest, ::testing::ValuesIn(kRestartCases),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

// Every forced way out gives back what the running tutorial greyed, blocked
// or froze, at once (the last step and a restart are played above).
struct WayOut {
    const char* name;
    // A full console line, run as it stands.
    const char* command;
};

class ScriptedTutorialWayOutTest : public ::testing::TestWithParam<std::tuple<RestartCase, WayOut>> {};

TEST_P(ScriptedTutorialWayOutTest, AForcedEndGivesEveryBlockBack) {
    // The two names refer into the parameter's tuple, which outlives the test body.
    const auto& [c, way] = GetParam();
    engine::io::testing::TempFolder folder(std::string("poppet-tutorial-way-out-") + c.name + way.name);
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialsPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(c.reachMiddle(game, player));
    ASSERT_TRUE(player.Running(c.type));
    // Run through the console itself, so that the outcome can be checked: a command that was
    // refused would otherwise look like a tutorial that didn't end. The test steps no frames
    // between this and the checks below, so the blocks must be lifted by the command and not some
    // frames later.
    ASSERT_EQ(game.Console().Execute(way.command), DebugCommandOutcome::Ran);
    EXPECT_TRUE(player.Launcher().IsCompleted(c.type));
    EXPECT_FALSE(game.Find<MessageService>()->DialogEnabled()) << "the line goes with it";
    // The tutorial's hold on the window queue's counter must be released as well, which nothing on
    // the screen would show.
    EXPECT_EQ(game.Scene().Container().Resolve<CounterService>().GetCounter(ECounterType::Tutorial), 0);
    // What is on screen now: the shop or the reward popup may stay open, free to close.
    const auto* shop = game.Find<ShopPopup>();
    if (shop->IsOpen()) {
        EXPECT_FALSE(shop->IsCloseFreeze || shop->IsTabFreeze);
    }
    EXPECT_TRUE(player.NothingBlocked());
}

const WayOut kWaysOut[] = {{"TutorEnd", "tutor.end"}, {"TutorAllEnd", "tutor.all.end"}};

// Four cases with two commands each give eight tests, with names such as BuyUnitInTheShopTutorEnd.
INSTANTIATE_TEST_SUITE_P(EachTutorial, ScriptedTutorialWayOutTest,
                         ::testing::Combine(::testing::ValuesIn(kRestartCases), ::testing::ValuesIn(kWaysOut)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// Ends every tutorial that runs, until none has run for half a second.
void EndRunning(ShippedGame& game, TutorialsPlayer& player) {
    for (int round = 0; round < 8; ++round) {
        game.DismissDialogue();
        game.CloseWindows();
        // Until looks before its first frame, so a tutorial already running is ended at once.
        // Thirty frames without one end the helper. After eight rounds it returns too, without a
        // failure.
        if (!player.Until([&] { return player.Launcher().SomeTutorialIsLaunched(); }, 30)) return;
        game.Command("tutor.end");
    }
}

// Which tutorial launches under which conditions: each case sets the game
// up with the earlier tutorials done, looks whether the tutorial launches,
// and then (for the cases that hold it back) lifts the one missing condition.
struct LaunchCase {
    const char* name;
    ETutorialType type;
    std::function<void(ShippedGame&, TutorialsPlayer&)> setUp;
    // What the first wait must find. In the table, the cases with true have no lift, and those
    // with false have one that makes the tutorial launch after all.
    bool launches;
    std::function<void(ShippedGame&, TutorialsPlayer&)> lift;
};

// Asks for twenty dolls of the first level, which is meant to be at least as many as the room has
// free cells.
void FillTheRoom(ShippedGame& game) { game.Command("unit.spawn 20 1"); }

// The doll-shop tutorial launched and ended by the console.
void EndBuyUnit(ShippedGame& game, TutorialsPlayer& player) {
    // ReadyForTheShop may leave windows or lines on the screen, so both are cleared before the
    // wait for the launch.
    player.ReadyForTheShop();
    game.DismissDialogue();
    game.CloseWindows();
    ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::BuyUnit); }));
    game.Command("tutor.end");
}

const LaunchCase kLaunchCases[] = {
    {"SpawnBoxOnceTheMergeIsDone", ETutorialType::SpawnBox,
     [](ShippedGame& game, TutorialsPlayer&) { game.Command("tutor.end"); }, true, {}},
    {"SpawnBoxNotInAFullRoom", ETutorialType::SpawnBox,
     [](ShippedGame& game, TutorialsPlayer&) {
         // Filled while the merge tutorial still runs. The other way round, the spawn-box tutorial
         // could launch before the room is full.
         FillTheRoom(game);
         game.Command("tutor.end");
     },
     false, [](ShippedGame& game, TutorialsPlayer&) { game.Command("unit.delete.all"); }},
    {"BuyUnitWithTheDollAndTheGold", ETutorialType::BuyUnit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         player.ReadyForTheShop();
     },
     true, {}},
    {"BuyUnitNotWithoutTheGold", ETutorialType::BuyUnit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         // Takes the whole balance, so that gold earned so far can't meet the condition by itself.
         game.wallet->TrySubtractGold(game.wallet->Gold());
         game.Command("unit.spawn 1 3");
     },
     false, [](ShippedGame& game, TutorialsPlayer&) { game.Command("gold.add 100000"); }},
    {"BuyUnitNotBelowTheThirdDoll", ETutorialType::BuyUnit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         game.Command("gold.add 100000");
         // One level short of what the tutorial asks for, with plenty of gold, so the doll alone
         // is what is missing.
         game.Command("unit.spawn 1 2");
     },
     false, [](ShippedGame& game, TutorialsPlayer&) { game.Command("unit.spawn 1 3"); }},
    {"BuyUnitNotInAFullRoom", ETutorialType::BuyUnit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         // The third-level doll is placed before the filling takes up the cells.
         player.ReadyForTheShop();
         FillTheRoom(game);
     },
     false,
     [](ShippedGame& game, TutorialsPlayer&) {
         // One doll of the first level leaves the room.
         for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
             // Levels in the data count from zero while the console counts from one: the dolls of
             // "unit.spawn 20 1" have level 0 here.
             if (unit->Data().level == 0) {
                 game.CurrentRoom().DeleteUnit(*unit);
                 // Leaves the loop right after the deletion, since going on would walk a
                 // collection that the deletion may have changed.
                 break;
             }
         }
     }},
    {"ReceiveGiftOnceTheShopIsKnownAndTheGiftDue", ETutorialType::ReceiveGift,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         ASSERT_NO_FATAL_FAILURE(EndBuyUnit(game, player));
     },
     true, {}},
    {"ReceiveGiftNotBeforeTheShopTutorial", ETutorialType::ReceiveGift,
     [](ShippedGame& game, TutorialsPlayer& player) { EndRunning(game, player); }, false,
     [](ShippedGame& game, TutorialsPlayer& player) {
         // Ending the doll-shop tutorial by the console is enough to lift the condition; nothing
         // has to be bought.
         ASSERT_NO_FATAL_FAILURE(EndBuyUnit(game, player));
     }},
    {"KillingSpiritWhenASpiritIsUp", ETutorialType::KillingSpirit,
     [](ShippedGame& game, TutorialsPlayer& player) {
         EndRunning(game, player);
         game.Command("evilSpirit.spawn Imp false");
     },
     true, {}},
    {"KillingSpiritNotWithoutASpirit", ETutorialType::KillingSpirit,
     [](ShippedGame& game, TutorialsPlayer& player) { EndRunning(game, player); }, false,
     [](ShippedGame& game, TutorialsPlayer&) { game.Command("evilSpirit.spawn Imp false"); }},
};

class ScriptedTutorialLaunchTest : public ::testing::TestWithParam<LaunchCase> {};

// Both directions are tested: the tutorial launches when everything is met, and holds back when
// one condition is missing, until that one is supplied.
TEST_P(ScriptedTutorialLaunchTest, LaunchesExactlyWhenItsConditionsHold) {
    const LaunchCase& c = GetParam();
    engine::io::testing::TempFolder folder(std::string("poppet-tutorial-launch-") + c.name);
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialsPlayer player(game);
    // Each case starts from the running merge tutorial, so a bare "tutor.end" in a setup is known
    // to end that one.
    ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::Merge); }));
    ASSERT_NO_FATAL_FAILURE(c.setUp(game, player));
    game.DismissDialogue();
    game.CloseWindows();
    // A case that should launch stops waiting as soon as it does; one that shouldn't has to last
    // the full 120 frames without a launch.
    EXPECT_EQ(player.Until([&] { return player.Running(c.type); }, 120), c.launches);
    // An empty lift marks a case that is finished with the first wait.
    if (!c.lift) return;
    ASSERT_NO_FATAL_FAILURE(c.lift(game, player));
    game.DismissDialogue();
    game.CloseWindows();
    EXPECT_TRUE(player.Until([&] { return player.Running(c.type); }, 300)) << "it launches once the condition holds";
}

INSTANTIATE_TEST_SUITE_P(EachCondition, ScriptedTutorialLaunchTest, ::testing::ValuesIn(kLaunchCases),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

// The shop closed under the doll-shop tutorial (the back key): the finger
// goes back to the Shop button instead of pointing at a row no longer shown.
TEST(ScriptedTutorialsInGameTest, TheBuyUnitFingerFollowsTheShopAwayAndBack) {
    engine::io::testing::TempFolder folder("poppet-tutorial-shop-away");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    TutorialsPlayer player(game);
    // Index 1 is BuyUnitInTheShop, which leaves the shop open and the tutorial at Buy.
    ASSERT_NO_FATAL_FAILURE(kRestartCases[1].reachMiddle(game, player));
    auto& buyUnit = *game.Find<BuyUnitTutorial>();
    game.DismissDialogue();
    // The back key presses the shop's close button, which holds while frozen.
    game.PressBack();
    player.Frames(30);
    // The shop must survive the back key; only then do the next two checks show that the tutorial
    // stayed where it was.
    ASSERT_TRUE(game.Find<ShopPopup>()->IsOpen());
    EXPECT_EQ(buyUnit.Machine()->Current(), EBuyUnitTutorialState::Buy);
    EXPECT_TRUE(player.PointsAtControl(BuyUnitTutorial::kFirstRowBuyButton));
    // Something else closes every window: back to the Shop button.
    game.Windows().CloseAll();
    player.Frames(30);
    ASSERT_FALSE(game.Find<ShopPopup>()->IsOpen());
    // Closing the shop takes the tutorial one step back and doesn't end it, so it can go on when
    // the shop is opened again.
    EXPECT_EQ(buyUnit.Machine()->Current(), EBuyUnitTutorialState::Open);
    const engine::Vec2 shopAt = player.BarButton(EDownBarButtonType::Shop);
    EXPECT_TRUE(player.PointsAt({shopAt.x, shopAt.y - BuyUnitTutorial::kBarButtonLift}));
    ASSERT_TRUE(game.TapControl("ShopSlot/Shop"));
    player.Frames(30);
    EXPECT_EQ(buyUnit.Machine()->Current(), EBuyUnitTutorialState::Buy);
    ASSERT_TRUE(game.TapControl(BuyUnitTutorial::kFirstRowBuyButton));
    player.Frames(30);
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::BuyUnit));
    const auto launched = player.Launched();
    // The way from Buy to Open and back to Buy is one launch: the active tutorial stayed the same
    // throughout.
    EXPECT_EQ(std::count(launched.begin(), launched.end(), ETutorialType::BuyUnit), 1);
}

}  // namespace
}  // namespace game::testing
