/*
 * Drives the altar tutorial in whole games, each on its own temporary save folder, through a
 * player object that hands over the goods of the first order and then makes the tutorial's moves.
 * The tests stop that player at chosen steps to tap held controls, force an end, close windows or
 * quit. Tests that see the tutorial end finish with one shared check that the controls and flags
 * it can hold are free again. The table of held controls is walked twice in one game, first while
 * the tutorial runs and then after it.
 */
#include "tests/app/TutorialPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "engine/ui/Button.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "loot/strip/UpgradeTable.h"
#include "tutorial/altar/AltarTutorial.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/steps/TutorialUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using State = EAltarTutorialState;

// A new player past the merge tutorial who holds what the first regular
// order asks: the altar tutorial launches and is played by taps where its
// finger points, the lines tapped away, the guide dismissed.
class AltarTutorialPlayer : public TutorialPlayer {
public:
    // The game is kept by reference here, so the player must be declared after its game and must
    // not outlive it.
    explicit AltarTutorialPlayer(ShippedGame& game) : TutorialPlayer(game), game_(game) {}

    AltarTutorial& Tutorial() { return *game_.Find<AltarTutorial>(); }
    // With no state machine the answer is NONE, so the step can be compared or printed even when
    // the tutorial has nothing under way.
    State Step() { return Tutorial().Machine() != nullptr ? Tutorial().Machine()->Current() : State::NONE; }
    // Compares addresses: another tutorial being active counts as not running, just as none at all
    // does.
    bool Running() { return Launcher().ActiveTutorial() == &Tutorial(); }

    // The ASSERT inside only returns from this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The merge tutorial goes first; the goods
    // come after it, and the frames at the end give the launcher time to notice them.
    void GetReady() {
        ASSERT_NO_FATAL_FAILURE(PassTheMergeTutorial());
        const RitualAltarOrder& order = *game_.Find<RitualAltarService>()->RegularOrder();
        // The order's doll level is one higher than the number the spawn context takes: an order
        // asking for level 3 is met by spawning with 2.
        game_.CurrentRoom().SpawnUnit(SpawnUnitContext(order.AskedUnitLevel() - 1, {}, EBoxType::None, false));
        game_.skulls->AddSkulls(order.AskedSkulls(), true);
        game_.wallet->TryAddGold(order.GetCost());
        game_.Frames(30);
    }
    std::vector<State> PlayThrough() { return TutorialPlayer::PlayThrough(Tutorial()); }

private:
    ShippedGame& game_;
};

// Whatever ended the tutorial, nothing it held back stays held.
void ExpectNothingHeldBack(ShippedGame& game) {
    // Both buttons are looked up among what is shown, so the caller must be back on the main
    // screen with no window over them. A button that is not found fails the expectation instead of
    // being dereferenced.
    for (const char* name : {"Book", "SpawnButton"}) {
        auto* button = game.Shown<engine::ui::Button>(name);
        EXPECT_TRUE(button != nullptr && button->Interactable()) << name << " shows and takes taps";
    }
    EXPECT_FALSE(game.Scene().Container().Resolve<TutorialUtility>().Blocked()) << "the top bar";
    for (const auto& item : game.Find<UpgradeTable>()->Items()) EXPECT_TRUE(item.interactable);
    auto* popup = game.Find<RitualAltarPopup>();
    EXPECT_TRUE(popup->NonOrderButtonsInteractable());
    EXPECT_TRUE(popup->OfferActive());
    EXPECT_TRUE(popup->IsAdInSkipButton(false));
    EXPECT_TRUE(game.Find<RitualAltarService>()->IsShowingAdForRitualSkip);
    EXPECT_TRUE(game.Find<RitualAltarBar>()->Visible());
    EXPECT_FALSE(game.Find<FingerController>()->Shown());
    EXPECT_FALSE(game.Find<MessageService>()->DialogEnabled());
    // The book's and the goddess window's controls.
    const auto& book = *game.Find<CharacterCardsWindow>();
    EXPECT_TRUE(book.ButtonBackInteractable() && book.ButtonPhotoAlbumInteractable()) << "the book's lower buttons";
    EXPECT_TRUE(book.Tab().PhotoInteractable() && book.Tab().ScrollEnabled()) << "the book's photos and scrolling";
    for (const CardView& card : book.Tab().Cards()) EXPECT_TRUE(card.card.ButtonInteractable()) << card.card.CharacterId;
    auto& window = *game.Find<MetaGameWindow>();
    EXPECT_TRUE(window.AltarHub().ButtonsInteractable() && window.AltarHub().CloseButtonInteractable()) << "the hub";
    EXPECT_TRUE(window.GetConnectionContentController().ScrollEnabled()) << "the skill list scrolls";
    for (const SkillController* row : window.GetConnectionContentController().GetSkillList()) {
        EXPECT_TRUE(row->UpgradeButtonInteractable());
    }
    // The rewarded-ad part of the hub can be absent, and then there is nothing to check.
    if (const auto* ad = window.AltarHub().SkillPointsByRewardAds()) {
        EXPECT_FALSE(ad->ButtonActionsBlocked());
    }
}

// Plays the whole tutorial in one game, then opens a second game on the same folder to prove that
// completion was saved. The special order is looked at before and after, since it has to move from
// cooldown to being offered.
TEST(AltarTutorialInGameTest, TheFirstRitualIsPlayedWhereTheFingerPointsAndEveryBlockIsGivenBack) {
    engine::io::testing::TempFolder folder("poppet-altar-tutorial");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    AltarTutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.GetReady());
    ASSERT_TRUE(player.Running()) << "the altar tutorial launches once the order's goods are held";
    // The negated pair demands both that the special order exists and that it is on cooldown; the
    // null test comes first, so the second half is not evaluated on a missing order.
    EXPECT_FALSE(game.Find<RitualAltarService>()->SpecialOrder() == nullptr ||
                 !game.Find<RitualAltarService>()->SpecialOrder()->IsCooldown())
        << "the special order waits unseen";

    const std::vector<State> met = player.PlayThrough();
    // The vectors are compared by length and order, so a step that is skipped, repeated or met out
    // of turn fails the test.
    const std::vector<State> expected = {State::MOVE_TO_ALTAR,       State::START_RITUAL,
                                         State::SKIP_RITUAL,         State::RECEIVE_REWARD_FROM_RITUAL,
                                         State::RITUAL_FINISHED_POPUP, State::MAP_REWARD_DESCRIPTION,
                                         State::MOVE_TO_GODDESS,     State::BUY_SKILL,
                                         State::BACK_TO_MAP,         State::BACK_TO_TABLE,
                                         State::BLESSING_CELL_DESCRIPTION, State::GUIDE};
    EXPECT_EQ(met, expected);
    ASSERT_FALSE(player.Running()) << "stuck at step " << static_cast<int>(player.Step());
    EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Altar));
    EXPECT_EQ(game.Find<RitualAltarService>()->GetRitualsNumber().first, 1) << "one ritual was made";
    EXPECT_FALSE(game.Find<RitualAltarService>()->SpecialOrder()->IsCooldown()) << "a special order is offered";
    ExpectNothingHeldBack(game);
    // Extra frames with the tutorial over give the launcher a chance to start something again,
    // which the next line rules out.
    game.Frames(60);
    EXPECT_FALSE(player.Launcher().SomeTutorialIsLaunched()) << "it launches once";

    // Saved: a restart does not run it again.
    game.Quit();
    // The first game object is still in scope here, so it has to be quit explicitly before another
    // one opens the same folder.
    ShippedGame again(folder.Path(), ShippedGameClock());
    again.PlayTutorials();
    ASSERT_TRUE(again.ReachField());
    again.Frames(30);
    EXPECT_TRUE(again.Find<TutorialLaunchService>()->IsCompleted(ETutorialType::Altar));
    EXPECT_EQ(again.Find<TutorialLaunchService>()->ActiveTutorial(), nullptr);
}

// It launches as soon as the player holds the regular order's doll, its
// skulls and its gold, and only on the main screen or in the altar window.
TEST(AltarTutorialInGameTest, ItLaunchesWhenTheFirstOrderIsHeldOnTheMainScreen) {
    struct Case {
        const char* name;
        bool doll, skulls, gold;
        const char* openWindow;
        bool launches;
    };
    // Each row that expects no launch differs from the first in a single condition, so a failure
    // points at the one that was ignored.
    const Case cases[] = {
        {"everything held", true, true, true, nullptr, true},
        {"no doll", false, true, true, nullptr, false},
        {"too few skulls", true, false, true, nullptr, false},
        {"too little gold", true, true, false, nullptr, false},
        {"the shop open", true, true, true, "ShopPopup", false},
        {"the altar open", true, true, true, "RitualAltarPopup", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::io::testing::TempFolder folder("poppet-altar-tutorial-launch");
        ShippedGame game(folder.Path(), ShippedGameClock());
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        AltarTutorialPlayer player(game);
        ASSERT_NO_FATAL_FAILURE(player.PassTheMergeTutorial());
        const RitualAltarOrder& order = *game.Find<RitualAltarService>()->RegularOrder();
        // The shipped first order may ask no gold: then gold cannot be short.
        if (!c.gold && !(order.GetCost() > engine::LargeNumber(0.0))) continue;
        // The window opens before any goods are handed over, so it is already there at the moment
        // the last condition is met.
        if (c.openWindow != nullptr) game.Windows().ShowCreatedWindow(c.openWindow, true, false);
        if (c.doll) game.CurrentRoom().SpawnUnit(SpawnUnitContext(order.AskedUnitLevel() - 1, {}, EBoxType::None, false));
        // Short means short by exactly one: if the order asks 10 skulls, 9 are added and the
        // tutorial must stay away.
        game.skulls->AddSkulls(c.skulls ? order.AskedSkulls() : order.AskedSkulls() - 1, true);
        if (c.gold) game.wallet->TryAddGold(order.GetCost());
        game.Frames(30);
        EXPECT_EQ(player.Running(), c.launches);
        // With the altar window already open the step that leads to it has nothing left to do, so
        // the first step seen is START_RITUAL, not MOVE_TO_ALTAR.
        if (c.launches && c.openWindow != nullptr) {
            EXPECT_EQ(player.Step(), State::START_RITUAL) << "the altar is open already: it goes on at once";
        }
    }
}

// What a tap on the book's and the goddess window's controls does, seen from
// the game: a window closed or opened, the album asked for, a page turned.
using TapDid = std::function<bool(ShippedGame&)>;

// True also when the book was never opened, so it says something about a tap only if the window
// was on screen before it. The same holds for GoddessClosed.
bool BookClosed(ShippedGame& game) { return !game.Windows().WindowIsOpen(CharacterCardsWindow::ClassName); }
bool GoddessClosed(ShippedGame& game) { return !game.Windows().WindowIsOpen(MetaGameWindow::ClassName); }
bool GoddessOpened(ShippedGame& game) { return game.Windows().WindowIsOpen(MetaGameWindow::ClassName); }
// The album opens, or its button says it is not open yet.
bool AlbumAsked(ShippedGame& game) {
    // One check serves album controls in both windows, so it accepts a notice from either the book
    // or the goddess window's hub.
    return game.Windows().WindowIsOpen("PhotoAlbumWindow") || !game.Find<CharacterCardsWindow>()->NoticeText().empty() ||
           !game.Find<MetaGameWindow>()->AltarHub().NoticeText().empty();
}
bool TasksShown(ShippedGame& game) {
    const MetaAltarHub& hub = game.Find<MetaGameWindow>()->AltarHub();
    return hub.Page() == EAltarHubPage::DailyTasks || !hub.NoticeText().empty();
}

// One row is used both ways: during the given step the tap must leave the did check false, and
// after the tutorial the same tap must make it true.
struct HeldControl {
    const char* name;
    // The step during which it takes no tap, its line read.
    State during;
    // The part before the slash names the view, which keeps the book's Back apart from the goddess
    // window's Back.
    const char* control;
    TapDid did;
    // The taps that bring it on screen after the tutorial.
    std::vector<const char*> openers;
};

// Rows must stay in the order in which the tutorial reaches their steps. One game is moved forward
// through the whole table, so a row for an earlier step placed after a later one would not find
// its step again.
const HeldControl kHeldControls[] = {
    {"the book's back button", State::MOVE_TO_GODDESS, "CharacterCardsWindowView/Back", BookClosed, {"Book"}},
    {"the book's album button", State::MOVE_TO_GODDESS, "CharacterCardsWindowView/PhotoAlbum", AlbumAsked, {"Book"}},
    {"a photo on the path", State::MOVE_TO_GODDESS, "CharacterCardsWindowView/Polaroid", AlbumAsked, {"Book"}},
    {"the goddess window's back button", State::BUY_SKILL, "MetaGameWindowView/Back", GoddessClosed,
     {"Book", "Card0"}},
    {"the goddess window's album button", State::BUY_SKILL, "MetaGameWindowView/PhotoAlbum", AlbumAsked,
     {"Book", "Card0"}},
    {"the goddess window's tasks button", State::BUY_SKILL, "MetaGameWindowView/DailyTasks", TasksShown,
     {"Book", "Card0"}},
    {"the book's album button on the way back", State::BACK_TO_TABLE, "CharacterCardsWindowView/PhotoAlbum",
     AlbumAsked, {"Book"}},
    {"a goddess's card on the way back", State::BACK_TO_TABLE, "CharacterCardsWindowView/Card0", GoddessOpened,
     {"Book"}},
};

// The book's and the goddess window's controls the tutorial holds back take
// no tap (nor the back key) while it runs, and work once it is over.
TEST(AltarTutorialInGameTest, TheBookAndGoddessControlsItHoldsBackTakeNoTapUntilItEnds) {
    engine::io::testing::TempFolder folder("poppet-altar-tutorial-held");
    ShippedGame game(folder.Path(), ShippedGameClock());
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    AltarTutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.GetReady());
    for (const HeldControl& c : kHeldControls) {
        SCOPED_TRACE(c.name);
        // Neighbouring rows often share a step; for those the loop makes no move at all. The limit
        // of 80 turns a stuck tutorial into a failed assertion below instead of an endless loop.
        for (int i = 0; i < 80 && player.Running() && player.Step() != c.during; ++i) player.Move();
        ASSERT_EQ(player.Step(), c.during);
        // The line is tapped away first, so the tap that follows meets the held control and not
        // the dialogue.
        game.DismissDialogue();
        game.Frames(10);
        ASSERT_TRUE(game.TapControl(c.control));
        game.Frames(40);
        EXPECT_FALSE(c.did(game)) << "the tap did nothing";
        EXPECT_EQ(player.Step(), c.during);
        // The back key is tried only on the MOVE_TO_GODDESS and BUY_SKILL rows; on BACK_TO_TABLE
        // just the tap is checked.
        if (c.during != State::BACK_TO_TABLE) {
            game.PressBack();
            game.Frames(40);
            EXPECT_EQ(player.Step(), c.during) << "nor does the back key";
        }
    }
    // Carries on from the step the last row stopped at and plays the rest, so the second walk
    // through the table starts with the tutorial over.
    player.PlayThrough();
    ASSERT_FALSE(player.Running()) << "stuck at step " << static_cast<int>(player.Step());
    game.DismissDialogue();

    for (const HeldControl& c : kHeldControls) {
        SCOPED_TRACE(std::string(c.name) + ", after the tutorial");
        // Each row starts with the windows closed, because its openers are tapped from the main
        // screen. For the goddess window's back button that means Book, then Card0, then Back,
        // after which the window must be closed.
        game.CloseWindows();
        for (const char* opener : c.openers) {
            ASSERT_TRUE(game.TapControl(opener));
            game.Frames(40);
            game.DismissDialogue();
        }
        ASSERT_TRUE(game.TapControl(c.control));
        game.Frames(40);
        EXPECT_TRUE(c.did(game)) << "the tap works";
    }
}

// However it is ended in the middle ("tutor.end", "tutor.all.end"), nothing
// it held back stays held and the dialogue box goes.
TEST(AltarTutorialInGameTest, AForcedEndAtAnyStepGivesEverythingBack) {
    for (const char* command : {"tutor.end", "tutor.all.end"}) {
        // Two commands at seven steps make fourteen separate games, each on a new folder, so one
        // forced end cannot influence the next.
        for (State at : {State::MOVE_TO_ALTAR, State::SKIP_RITUAL, State::MOVE_TO_GODDESS, State::BUY_SKILL,
                         State::BACK_TO_MAP, State::BACK_TO_TABLE, State::GUIDE}) {
            SCOPED_TRACE(std::string(command) + " at step " + std::to_string(static_cast<int>(at)));
            engine::io::testing::TempFolder folder("poppet-altar-tutorial-end");
            ShippedGame game(folder.Path(), ShippedGameClock());
            game.PlayTutorials();
            ASSERT_TRUE(game.ReachField());
            AltarTutorialPlayer player(game);
            ASSERT_NO_FATAL_FAILURE(player.GetReady());
            for (int i = 0; i < 60 && player.Running() && player.Step() != at; ++i) player.Move();
            ASSERT_EQ(player.Step(), at);
            game.Command(command);
            // The end may come with the book or another window open; closing them brings back the
            // main screen, where the shared check looks for its buttons.
            game.CloseWindows(20);
            EXPECT_FALSE(player.Running());
            // A forced end is recorded as completion, the same as playing to the last step.
            EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Altar));
            ExpectNothingHeldBack(game);
        }
    }
}

// The player leaves the book or the goddess's window by the back key: the
// tutorial opens the book again or goes on with the book's step, and still
// comes to its end.
TEST(AltarTutorialInGameTest, AWindowClosedUnderAStepDoesNotLeaveItWaiting) {
    // These are the steps played inside the book and inside the goddess window, so closing the
    // windows takes away what the step is waiting on.
    for (State at : {State::MOVE_TO_GODDESS, State::BUY_SKILL}) {
        SCOPED_TRACE(static_cast<int>(at));
        engine::io::testing::TempFolder folder("poppet-altar-tutorial-back");
        ShippedGame game(folder.Path(), ShippedGameClock());
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        AltarTutorialPlayer player(game);
        ASSERT_NO_FATAL_FAILURE(player.GetReady());
        for (int i = 0; i < 60 && player.Running() && player.Step() != at; ++i) player.Move();
        ASSERT_EQ(player.Step(), at);
        game.DismissDialogue();
        game.CloseWindows(5);
        // Gives the tutorial time to react to the missing window before the player makes moves
        // again.
        game.Frames(60);
        player.PlayThrough();
        EXPECT_FALSE(player.Running()) << "stuck at step " << static_cast<int>(player.Step());
        EXPECT_TRUE(player.Launcher().IsCompleted(ETutorialType::Altar));
        ExpectNothingHeldBack(game);
    }
}

// Closed before the ritual started, the tutorial starts again from the altar
// strip; closed after, it is over and nothing of it stays in force.
TEST(AltarTutorialInGameTest, ARestartMidTutorialResumesOrFinishesCleanly) {
    struct Case {
        const char* name;
        // Counts calls to Move, not tutorial steps, so adding or removing a tap anywhere early in
        // the tutorial can shift where these cases stop.
        int movesBeforeQuit;
        bool completedAfter;
    };
    for (const Case& c : {Case{"before the ritual", 1, false}, Case{"after the ritual started", 6, true},
                          Case{"in the book", 10, true}}) {
        SCOPED_TRACE(c.name);
        engine::io::testing::TempFolder folder("poppet-altar-tutorial-restart");
        {
            // The inner scope destroys the player and the first game before the second one opens,
            // while the folder outside it keeps the save for both.
            ShippedGame game(folder.Path(), ShippedGameClock());
            game.PlayTutorials();
            ASSERT_TRUE(game.ReachField());
            AltarTutorialPlayer player(game);
            ASSERT_NO_FATAL_FAILURE(player.GetReady());
            ASSERT_TRUE(player.Running());
            for (int i = 0; i < c.movesBeforeQuit; ++i) player.Move();
            game.Frames(5);
            game.Quit();
        }
        ShippedGame again(folder.Path(), ShippedGameClock());
        again.PlayTutorials();
        ASSERT_TRUE(again.ReachField());
        again.Frames(30);
        // GetReady is not called this time: the second game has to work with what the save holds,
        // including the goods handed over before the quit.
        AltarTutorialPlayer player(again);
        EXPECT_EQ(player.Launcher().IsCompleted(ETutorialType::Altar), c.completedAfter);
        if (c.completedAfter) {
            EXPECT_FALSE(player.Running());
            ExpectNothingHeldBack(again);
        } else {
            ASSERT_TRUE(player.Running()) << "it launches again from the altar strip";
            EXPECT_EQ(player.Step(), State::MOVE_TO_ALTAR);
            // A running tutorial still holds controls back, so it is ended by command before the
            // shared check is made.
            again.Command("tutor.end");
            again.Frames(10);
            ExpectNothingHeldBack(again);
        }
    }
}

}  // namespace
}  // namespace game::testing
