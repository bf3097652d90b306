/*
 * Plays one fresh save through the altar's premium purchase, from the label on the button to the
 * crystals taken. The popup found in the game gives both the window to show and the altar service
 * whose settings and price the expectations are built from, so no balance number is written into
 * the test. The text is checked before the purchase, because the button is gone once the altar is
 * premium.
 */
#include "engine/ui/Text.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing {
namespace {

// The shipped game on the field of a fresh save: the altar's premium
// button says what its crystals buy, in either language, before it is
// tapped; the tap then buys the premium altar for its price.
TEST(AltarPremiumInGameTest, ThePremiumButtonSaysWhatItBuys) {
    // Declared before the game, so it is destroyed after it and the save folder outlasts
    // everything that uses it.
    engine::io::testing::TempFolder folder("poppet-altar-premium");
    ShippedGame game(folder.Path(),
                     std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0));
    ASSERT_NE(game.frontEnd, nullptr) << "the headless front end opens";
    ASSERT_TRUE(game.ReachField());
    auto* popup = game.Find<RitualAltarPopup>();
    auto* settings = game.Find<SettingsService>();
    ASSERT_TRUE(popup != nullptr && settings != nullptr);
    const RitualAltarService& altar = popup->Altar();
    const std::string seconds = std::to_string(altar.Settings().PremiumRitualTimeSec());
    popup->Show();
    game.Frames(10);

    const struct {
        const char* language;
        const char* text;
    } shown[] = {{"En", "A ritual takes only {0} s"}, {"Ru", "Ритуал длится всего {0} с"}};
    for (const auto& c : shown) {
        SCOPED_TRACE(c.language);
        SettingsData data = settings->GetData();
        data.language = c.language;
        // Starts from a copy of the current settings, so only the language differs. The second
        // argument is true only when the language really changes; a row that matches the current
        // one passes false.
        settings->ChangeSettings(data, data.language != settings->GetCurrentLanguage());
        game.Frames(3);
        const engine::Object* premium = game.Shown<engine::Object>("Premium", popup);
        ASSERT_NE(premium, nullptr);
        const auto* description = game.Shown<engine::ui::Text>("Description", premium);
        ASSERT_NE(description, nullptr) << "the button says what it buys";
        std::string expected = c.text;
        // Three is the length of "{0}": with seconds equal to "30" the English row becomes "A
        // ritual takes only 30 s".
        expected.replace(expected.find("{0}"), 3, seconds);
        EXPECT_EQ(description->GetText(), expected);
    }

    const int price = altar.GetPremiumAltarCostCrystals();
    game.wallet->TryAddCrystal(price);
    // Read after the top-up, so whatever the save already held drops out of the comparison and
    // only the price may be missing afterwards.
    const int crystals = game.wallet->Crystal();
    ASSERT_TRUE(game.TapShown("Premium", popup));
    game.Frames(5);
    EXPECT_TRUE(altar.IsPremium());
    EXPECT_EQ(game.wallet->Crystal(), crystals - price);
    EXPECT_EQ(game.Shown<engine::Object>("Premium", popup), nullptr) << "a bought altar offers itself no more";
}

}  // namespace
}  // namespace game::testing
