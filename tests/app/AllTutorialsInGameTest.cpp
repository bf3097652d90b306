#include "tests/app/TutorialPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include "field/hud/BottomBarController.h"
#include "field/units/UnitController.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/strip/UpgradeTable.h"
#include "tutorial/buyunit/BuyUnitTutorial.h"
#include "tutorial/gift/ReceiveGiftTutorial.h"
#include "tutorial/light/BaseLightTutorial.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/spirit/KillingSpiritTutor.h"
#include "tutorial/steps/TutorialUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

engine::Vec2 Center(const engine::ui::RectTransform& control) {
    const engine::render::RectF rect = control.Rect();
    return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
}

// The name a run of a tutorial is told by: its type, and a light one's id.
std::string NameOf(const ITutorial& tutorial) {
    if (const auto* light = dynamic_cast<const BaseLightTutorial*>(&tutorial)) return light->Id();
    return TutorialTypeName(static_cast<int>(tutorial.Type()));
}

// A new player's first hour: every tutorial played as it asks, through the
// screen, noting each launch.
class FirstHourPlayer : public TutorialPlayer {
public:
    explicit FirstHourPlayer(ShippedGame& game) : TutorialPlayer(game), game_(game) {}

    const std::vector<std::string>& Launched() const { return launched_; }
    bool Running(ETutorialType type) {
        Note();
        const ITutorial* active = Launcher().ActiveTutorial();
        return active != nullptr && active->Type() == type;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game_.Frame();
            Note();
        }
    }
    bool Until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Plays the running tutorial of that type as it asks, to its end.
    void Follow(ETutorialType type, int moves = 160) {
        for (int i = 0; i < moves && Running(type); ++i) {
            Move();
            Note();
        }
        ASSERT_FALSE(Running(type)) << TutorialTypeName(static_cast<int>(type)) << " does not end";
    }
    void TapControl(std::string_view name) {
        ASSERT_TRUE(game_.TapControl(name));
        Note();
        Frames(30);
    }
    engine::Vec2 BarButton(EDownBarButtonType type) {
        const auto button = game_.Find<BottomBarController>()->GetButton(type);
        return button && button->button.Get() != nullptr ? Center(*button->button.Get()) : engine::Vec2{-1, -1};
    }
    engine::Vec2 ScreenOf(const UnitController& unit) {
        const engine::Vec3 screen = game_.camera->WorldToScreenPoint(unit.Position());
        return {std::round(screen.x), std::round(screen.y)};
    }
    UnitController* DollOn(CellController* cell) {
        for (UnitController* unit : game_.CurrentRoom().UnitsOnFiled()) {
            if (game_.CurrentRoom().CellOf(*unit) == cell) return unit;
        }
        return nullptr;
    }
    // Two idle dolls of the first level merged by a drag.
    void MergeTwo() {
        std::vector<UnitController*> pair;
        for (UnitController* unit : game_.CurrentRoom().UnitsOnFiled()) {
            if (unit->Data().level == 0 && unit->IsState(ECharacterState::Idle)) pair.push_back(unit);
        }
        ASSERT_GE(pair.size(), 2u);
        game_.Drag(ScreenOf(*pair[0]), ScreenOf(*pair[1]), 12);
        Frames(40);
    }
    // Merges equal idle dolls by drags until the room has `cells` free
    // cells (the lowest doll let go when no two are equal).
    void FreeCells(std::size_t cells) {
        GridRoomController& room = game_.CurrentRoom();
        for (int round = 0; round < 12 && room.FreeCells().size() < cells && !Launcher().SomeTutorialIsLaunched();
             ++round) {
            Unbox();
            UnitController* from = nullptr;
            UnitController* to = nullptr;
            UnitController* lowest = nullptr;
            for (UnitController* a : room.UnitsOnFiled()) {
                if (!a->IsState(ECharacterState::Idle)) continue;
                if (lowest == nullptr || a->Data().level < lowest->Data().level) lowest = a;
                for (UnitController* b : room.UnitsOnFiled()) {
                    if (from == nullptr && a != b && b->IsState(ECharacterState::Idle) &&
                        a->Data().level == b->Data().level) {
                        from = a;
                        to = b;
                    }
                }
            }
            if (from != nullptr) {
                game_.Drag(ScreenOf(*from), ScreenOf(*to), 12);
            } else if (lowest != nullptr) {
                room.DeleteUnit(*lowest);
            }
            Frames(40);
            Tidy();
        }
        if (!Launcher().SomeTutorialIsLaunched()) {
            ASSERT_GE(room.FreeCells().size(), cells);
        }
    }
    // Taps every box on the field open.
    void Unbox() {
        for (int round = 0; round < 8; ++round) {
            UnitController* boxed = nullptr;
            for (UnitController* unit : game_.CurrentRoom().UnitsOnFiled()) {
                if (unit->IsState(ECharacterState::InBox)) boxed = unit;
            }
            if (boxed == nullptr) return;
            game_.Tap(ScreenOf(*boxed));
            Frames(40);
        }
    }
    // Reads every line away and closes what stands open, while no tutorial runs.
    void Tidy() {
        if (Launcher().SomeTutorialIsLaunched()) return;
        game_.DismissDialogue();
        game_.CloseWindows();
        Note();
    }

private:
    void Note() {
        const ITutorial* active = Launcher().ActiveTutorial();
        if (active != nullptr && active != last_) launched_.push_back(NameOf(*active));
        last_ = active;
    }

    ShippedGame& game_;
    std::vector<std::string> launched_;
    const ITutorial* last_ = nullptr;
};

// Nothing any tutorial held back is held: the bar, the top bar, the strip,
// spawning, the finger, and the book's and goddess window's buttons.
::testing::AssertionResult NothingHeld(ShippedGame& game) {
    auto& launcher = *game.Find<TutorialLaunchService>();
    if (launcher.SomeTutorialIsLaunched()) return ::testing::AssertionFailure() << "a tutorial still runs";
    for (const BottomBarButton& record : game.Find<BottomBarController>()->buttons) {
        const engine::ui::Button* button = record.button.Get();
        if (button != nullptr && button->ActiveSelf() && !button->Interactable()) {
            return ::testing::AssertionFailure() << "bar button " << static_cast<int>(record.type) << " is grey";
        }
    }
    if (game.Scene().Container().Resolve<TutorialUtility>().Blocked()) {
        return ::testing::AssertionFailure() << "the top bar is blocked";
    }
    for (const auto& item : game.Find<UpgradeTable>()->Items()) {
        if (!item.interactable) return ::testing::AssertionFailure() << "the artifact strip is blocked";
    }
    if (!game.spawn->ActiveSelf()) return ::testing::AssertionFailure() << "spawning is off";
    if (game.Find<FingerController>()->Shown()) return ::testing::AssertionFailure() << "the finger shows";
    const auto& book = *game.Find<CharacterCardsWindow>();
    if (!book.ButtonBackInteractable() || !book.ButtonPhotoAlbumInteractable() || !book.Tab().PhotoInteractable() ||
        !book.Tab().ScrollEnabled()) {
        return ::testing::AssertionFailure() << "the book's buttons are held";
    }
    for (const CardView& card : book.Tab().Cards()) {
        if (!card.card.ButtonInteractable()) return ::testing::AssertionFailure() << card.card.CharacterId << "'s card";
    }
    auto& hub = game.Find<MetaGameWindow>()->AltarHub();
    if (!hub.ButtonsInteractable() || !hub.CloseButtonInteractable() || !hub.ConnectionController().ScrollEnabled()) {
        return ::testing::AssertionFailure() << "the goddess window's buttons are held";
    }
    return ::testing::AssertionSuccess();
}

// From a new game, every tutorial in a row as a player meets them: the merge
// and the spawn box, the doll shop and its gift, the first spirit, the
// artifact, the altar's light line after three merges and the altar itself,
// with the light lines of the book as they come. The resources the game would
// give over the hour (a doll of a higher level, gold, a spirit, skulls) come
// from the console; every step of a tutorial is a tap or a drag on screen.
TEST(AllTutorialsInGameTest, ANewPlayerPlaysEveryTutorialInARowThroughTheScreen) {
    engine::io::testing::TempFolder folder("poppet-all-tutorials");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        game.PlayTutorials();
        ASSERT_TRUE(game.ReachField());
        FirstHourPlayer player(game);

        // The merge: the two boxes it places unboxed by taps, then merged.
        auto& merge = *game.Find<MergeTutorial>();
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::Merge); }));
        for (int box = 0; box < 2; ++box) {
            ASSERT_TRUE(player.Until([&] { return player.DollOn(box == 0 ? merge.FirstCell() : merge.SecondCell()); }));
            game.Tap(player.ScreenOf(*player.DollOn(box == 0 ? merge.FirstCell() : merge.SecondCell())));
            player.Frames(60);
        }
        UnitController* first = player.DollOn(merge.FirstCell());
        UnitController* second = player.DollOn(merge.SecondCell());
        ASSERT_TRUE(first != nullptr && second != nullptr);
        game.Drag(player.ScreenOf(*first), player.ScreenOf(*second), 12);
        player.Frames(120);
        ASSERT_NO_FATAL_FAILURE(player.TapControl("UnitUnlockPanel/Main"));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::Merge));

        // The spawn box: the spawn button tapped until the box comes.
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::SpawnBox); }));
        for (int tap = 0; tap < 14 && player.Running(ETutorialType::SpawnBox); ++tap) {
            game.Tap(player.BarButton(EDownBarButtonType::Spawn));
            player.Frames(4);
        }
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::SpawnBox));
        player.Tidy();
        EXPECT_TRUE(NothingHeld(game));

        // The doll shop, once a doll of the third level and the gold are held.
        ASSERT_NO_FATAL_FAILURE(player.FreeCells(2));
        game.Command("unit.spawn 1 3");
        game.Command("gold.add 100000");
        player.Tidy();
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::BuyUnit); }));
        player.Frames(2);
        ASSERT_NO_FATAL_FAILURE(player.TapControl("ShopSlot/Shop"));
        ASSERT_NO_FATAL_FAILURE(player.TapControl(BuyUnitTutorial::kFirstRowBuyButton));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::BuyUnit));
        game.DismissDialogue();

        // The shop's gift, once it is due.
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::ReceiveGift); }, 1200));
        player.Frames(2);
        ASSERT_NO_FATAL_FAILURE(player.TapControl("ShopSlot/Shop"));
        ASSERT_NO_FATAL_FAILURE(player.TapControl(ReceiveGiftTutorial::kGiftButton));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::ReceiveGift));
        player.Tidy();
        EXPECT_TRUE(NothingHeld(game));

        // The first spirit: tapped to death, its reward taken.
        ASSERT_EQ(game.Console().Execute("evilSpirit.spawn Imp false"), DebugCommandOutcome::Ran);
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::KillingSpirit); }));
        auto* spiritPopup = game.Find<EvilSpiritPopup>();
        for (int tap = 0; tap < 80 && spiritPopup->GetActivatableState() != window_module::ActivatableState::Active;
             ++tap) {
            engine::ui::RectTransform* spirit = game.FindControl("SpiritButton");
            ASSERT_NE(spirit, nullptr);
            game.Tap(Center(*spirit));
            player.Frames(3);
        }
        player.Frames(70);  // the reward line cannot be skipped in its first second
        game.DismissDialogue();
        player.Frames(5);
        ASSERT_NO_FATAL_FAILURE(player.TapControl(KillingSpiritTutor::kFreeButton));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::KillingSpirit));
        player.Tidy();
        EXPECT_TRUE(NothingHeld(game));

        // The artifact strip opens with a doll of the fifth level: its tutorial
        // is played where its finger points.
        ASSERT_NO_FATAL_FAILURE(player.FreeCells(2));
        game.Command("unit.spawn 1 5");
        player.Unbox();
        player.Tidy();
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::LevelingArtifact); }));
        ASSERT_NO_FATAL_FAILURE(player.Follow(ETutorialType::LevelingArtifact));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::LevelingArtifact));
        player.Tidy();
        EXPECT_TRUE(NothingHeld(game));

        // Three merges: the goddess's light line before the altar.
        EXPECT_FALSE(game.Find<RitualAltarBar>()->Visible()) << "the strip waits for the altar's line";
        for (int merges = 0; merges < 3; ++merges) {
            ASSERT_NO_FATAL_FAILURE(player.FreeCells(2));
            if (player.Running(ETutorialType::Light)) break;
            for (int i = 0; i < 2; ++i) game.CurrentRoom().SpawnUnit(SpawnUnitContext(0, {}, EBoxType::None, false));
            player.Frames(5);
            ASSERT_NO_FATAL_FAILURE(player.MergeTwo());
            if (player.Running(ETutorialType::Light)) break;
            game.CloseWindows(10);
        }
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::Light); }, 120));
        ASSERT_NO_FATAL_FAILURE(player.Follow(ETutorialType::Light));
        EXPECT_TRUE(player.Launcher().IsCompleted("preAltar"));
        EXPECT_TRUE(game.Find<RitualAltarBar>()->Visible());
        player.Tidy();

        // The altar, once the first order's doll, skulls and gold are held.
        const RitualAltarOrder& order = *game.Find<RitualAltarService>()->RegularOrder();
        ASSERT_NO_FATAL_FAILURE(player.FreeCells(2));
        game.Command("unit.spawn 1 " + std::to_string(order.AskedUnitLevel()));
        player.Unbox();
        game.Command("skulls.add " + std::to_string(order.AskedSkulls()));
        game.Command("gold.add 1000000");
        player.Tidy();
        ASSERT_TRUE(player.Until([&] { return player.Running(ETutorialType::Altar); }, 300));
        ASSERT_NO_FATAL_FAILURE(player.Follow(ETutorialType::Altar));
        ASSERT_TRUE(player.Launcher().IsCompleted(ETutorialType::Altar));
        EXPECT_EQ(game.Find<RitualAltarService>()->GetRitualsNumber().first, 1) << "the first ritual was made";

        // The book's light lines come as the book opens: each read, each once.
        for (int round = 0; round < 6; ++round) {
            player.Frames(30);
            if (player.Running(ETutorialType::Light)) {
                ASSERT_NO_FATAL_FAILURE(player.Follow(ETutorialType::Light));
                continue;
            }
            game.DismissDialogue();
            game.CloseWindows();
        }
        player.Tidy();
        EXPECT_TRUE(NothingHeld(game));

        const std::vector<std::string> seven{"Merge",        "SpawnBox",         "BuyUnit",  "ReceiveGift",
                                             "KillingSpirit", "LevelingArtifact", "preAltar", "Altar"};
        const std::vector<std::string>& launched = player.Launched();
        ASSERT_GE(launched.size(), seven.size());
        EXPECT_EQ(std::vector<std::string>(launched.begin(), launched.begin() + 8), seven)
            << "each launches in its turn";
        for (const std::string& name : launched) {
            EXPECT_EQ(std::count(launched.begin(), launched.end(), name), 1) << name << " launches once";
        }
        game.Frames(10);
    }
    // Saved: a later start runs none of them again and holds nothing back.
    ShippedGame game(folder.Path(), clock);
    game.PlayTutorials();
    ASSERT_TRUE(game.ReachField());
    FirstHourPlayer player(game);
    for (ETutorialType type : {ETutorialType::Merge, ETutorialType::SpawnBox, ETutorialType::BuyUnit,
                               ETutorialType::ReceiveGift, ETutorialType::KillingSpirit,
                               ETutorialType::LevelingArtifact, ETutorialType::Altar}) {
        EXPECT_TRUE(player.Launcher().IsCompleted(type)) << TutorialTypeName(static_cast<int>(type));
    }
    player.Frames(60);
    game.CloseWindows();
    EXPECT_TRUE(player.Launched().empty()) << player.Launched().front() << " ran again";
    EXPECT_TRUE(NothingHeld(game));
    EXPECT_TRUE(game.Find<RitualAltarBar>()->Visible());
}

}  // namespace
}  // namespace game::testing
