#pragma once

#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The altar as a player works it in the shipped game: every step a tap at a
// control's place on the screen, through the input system and the canvas
// raycast. Each step fails the test when its control is not shown or not
// what a tap there reaches. Call them under ASSERT_NO_FATAL_FAILURE.
namespace game::testing::altar_taps {

// The card of the regular or the special order in the altar window.
inline std::string Card(bool special) { return special ? "SpecialCard" : "RegularCard"; }

// Closes what came up over the window of that id (over the field when
// none) while the player waited, an offer or a new doll's panel: by its
// close button where it has one, else by the back key.
inline void CloseWhatCameUpOver(ShippedGame& game, std::string_view below = {}) {
    for (int window = 0; window < 4; ++window) {
        const auto open = game.Windows().OpenedWindows();
        if (open.empty() || (!below.empty() && open.back()->WindowId() == below)) return;
        const std::string close = open.back()->WindowId() + "/Close";
        if (game.FindControl(close) != nullptr) {
            ASSERT_TRUE(game.TapControl(close));
        } else {
            game.PressBack();
        }
        game.Frames(30);
    }
}

// The altar strip's altar button: the altar window opens over the field.
inline void OpenAltar(ShippedGame& game) {
    ASSERT_NO_FATAL_FAILURE(CloseWhatCameUpOver(game));
    ASSERT_TRUE(game.TapControl("AltarStrip/AltarButton"));
    game.Frames(10);
    ASSERT_TRUE(game.Windows().WindowIsOpen("RitualAltarPopup")) << "the strip's button opens the altar";
}

// Gives the player the crystals of what the card lacks and buys it through
// the card's button and the missing-goods popup's Buy.
inline void BuyMissing(ShippedGame& game, RitualAltarPopup& popup, bool special) {
    game.wallet->TryAddCrystal(popup.MissingGoods(special).crystals);
    if (popup.HasEverything(special)) return;
    ASSERT_TRUE(game.TapControl(Card(special) + "/BuyMissing"));
    game.Frames(5);
    ASSERT_TRUE(game.TapControl("AdditionalPurchaseResourcesPopup/Buy"));
    game.Frames(30);
    ASSERT_TRUE(popup.HasEverything(special)) << "Buy granted everything the card lacked";
    // A doll of a level not seen before shows its unlock panel over the altar: the player taps it away.
    for (int panel = 0; panel < 4 && game.Windows().WindowIsOpen("UnitUnlockPanel"); ++panel) {
        ASSERT_TRUE(game.TapControl("UnitUnlockPanel/Main"));
        game.Frames(30);
    }
}

// The card's ritual button: the ritual starts.
inline void StartRitual(ShippedGame& game, bool special) {
    ASSERT_NO_FATAL_FAILURE(CloseWhatCameUpOver(game, RitualAltarPopup::ClassName));
    ASSERT_TRUE(game.TapControl(Card(special) + "/Start"));
    game.Frames(2);
}

// The altar window's back button.
inline void LeaveAltar(ShippedGame& game) {
    ASSERT_TRUE(game.TapControl("RitualAltarPopup/Back"));
    game.Frames(5);
    ASSERT_FALSE(game.Windows().WindowIsOpen("RitualAltarPopup"));
}

// The strip's collect button once the ritual is done: the finish popup opens.
inline void CollectFromStrip(ShippedGame& game) {
    ASSERT_NO_FATAL_FAILURE(CloseWhatCameUpOver(game));
    ASSERT_TRUE(game.TapControl("AltarStrip/Collect"));
    game.Frames(5);
    ASSERT_TRUE(game.Windows().WindowIsOpen("RitualFinishPopup")) << "collecting opens the finish popup";
}

// Taps the finish popup's continue button until the popup has gone.
inline void TapThroughFinish(ShippedGame& game, const RitualFinishPopup& finish) {
    const auto open = [&game] { return game.Windows().WindowIsOpen(RitualFinishPopup::ClassName); };
    for (int tap = 0; tap < 10 && open(); ++tap) {
        ASSERT_NO_FATAL_FAILURE(CloseWhatCameUpOver(game, RitualFinishPopup::ClassName));
        if (!open()) break;
        ASSERT_TRUE(game.TapControl("RitualFinishPopup/Continue"));
        game.Frames(2);
    }
    ASSERT_FALSE(open()) << "the finish popup closes after its last reveal";
    EXPECT_FALSE(finish.ActiveSelf());
}

}  // namespace game::testing::altar_taps
