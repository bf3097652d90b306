#include <gtest/gtest.h>

#include "activities/rating/FeedbackPopup.h"
#include "activities/rating/FeedbackService.h"
#include "engine/di/Container.h"
#include "engine/sdk/url/RecordingUrlOpener.h"
#include "field/units/EBoxType.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Where a player sees the prompt's stars on the 1080x1920 screen: a row
// across the middle of the popup, the third star at the centre.
engine::Vec2 StarAt(int number) { return {540.0f + static_cast<float>(number - 3) * 160.0f, 1165.0f}; }

// A doll of the prompt's level (8 as the player counts, 7 on the field)
// appears, the new-doll panel it brings is closed, and the queue shows the
// prompt; its stars light up after their sparkles.
bool DollOfThePromptsLevel(ShippedGame& game) {
    game.World().SpawnUnit(FeedbackService::UNIT_LEVEL_FOR_CALL_FEEDBACK, EBoxType::Common);
    game.Frame();
    for (int frame = 0; frame < 120; ++frame) {
        if (game.Windows().WindowIsOpen("UnitUnlockPanel")) game.Windows().CloseAll();
        game.Frame();
        const FeedbackPopup* popup = game.Find<FeedbackPopup>();
        if (popup != nullptr && popup->IsOpen()) {
            game.Frames(260);
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& Opened(ShippedGame& game) {
    auto& opener = game.engine.ProjectContainer().Resolve<engine::sdk::IUrlOpener>();
    return dynamic_cast<engine::sdk::RecordingUrlOpener&>(opener).Opened();
}

// Every answer, tapped on the screen as a player does: one to five stars
// then the rate button, or the close button. Only five stars open the store
// page (the desktop opens the Android form with the shipped package name);
// every answer closes the prompt, and after a restart another doll of its
// level never brings it back.
TEST(RatingInGameTest, EveryAnswerEndsThePromptForGoodAndFiveStarsOpenTheStorePage) {
    struct Case {
        int stars;  // 0: the close button
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {"market://details?id=com.poppet.dolls"}}, {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars == 0 ? std::string("exit") : std::to_string(c.stars) + " stars");
        engine::io::testing::TempFolder folder("poppet-rating-in-game");
        const auto clock = ShippedGameClock();
        {
            ShippedGame game(folder.Path(), clock);
            ASSERT_TRUE(game.ReachField());
            game.CloseWindows();
            auto* service = game.Find<FeedbackService>();
            auto* popup = game.Find<FeedbackPopup>();
            ASSERT_TRUE(service != nullptr && popup != nullptr);
            ASSERT_TRUE(service->IsWaiting()) << "the desktop measures its portrait canvas: a tall screen";
            ASSERT_TRUE(DollOfThePromptsLevel(game)) << "the prompt is queued and shown";
            EXPECT_TRUE(service->WasQueued());
            EXPECT_EQ(popup->Stars()[0], EFeedbackStarStatus::FADE) << "the stars are up after their sparkles";

            // The rate button does nothing before a star is chosen.
            ASSERT_TRUE(game.TapControl("FeedbackPopupView/Rate"));
            EXPECT_TRUE(popup->IsOpen());
            if (c.stars > 0) {
                game.Tap(StarAt(5));
                game.Tap(StarAt(c.stars));
                EXPECT_EQ(popup->SelectedStars(), c.stars) << "the last star tapped counts";
                for (int i = 0; i < 5; ++i) {
                    EXPECT_EQ(popup->Stars()[static_cast<std::size_t>(i)],
                              i < c.stars ? EFeedbackStarStatus::GOLD : EFeedbackStarStatus::FADE)
                        << "star " << i + 1;
                }
                ASSERT_TRUE(game.TapControl("FeedbackPopupView/Rate"));
            } else {
                ASSERT_TRUE(game.TapControl("FeedbackPopupView/Close"));
            }
            game.Frames(10);
            EXPECT_FALSE(popup->IsOpen());
            EXPECT_EQ(Opened(game), c.opened);
            EXPECT_TRUE(service->GetData().isAlreadyProposed);
            game.Frames(120);
            game.Quit();
        }
        ShippedGame again(folder.Path(), clock);
        ASSERT_TRUE(again.ReachField());
        again.CloseWindows();
        auto* service = again.Find<FeedbackService>();
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->GetData().isAlreadyProposed) << "kept in the main save";
        EXPECT_FALSE(service->IsWaiting());
        EXPECT_FALSE(DollOfThePromptsLevel(again)) << "never again once proposed";
    }
}

// A prompt closed by something else (the windows closed) is not answered:
// it does not come back in the same run, but does after a restart.
TEST(RatingInGameTest, APromptClosedUnansweredComesBackOnlyAtTheNextStart) {
    engine::io::testing::TempFolder folder("poppet-rating-unanswered");
    const auto clock = ShippedGameClock();
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        ASSERT_TRUE(DollOfThePromptsLevel(game));
        game.CloseWindows();
        EXPECT_FALSE(DollOfThePromptsLevel(game)) << "queued at most once a run";
        game.Quit();
    }
    ShippedGame again(folder.Path(), clock);
    ASSERT_TRUE(again.ReachField());
    again.CloseWindows();
    EXPECT_TRUE(DollOfThePromptsLevel(again));
}

}  // namespace
}  // namespace game::testing
