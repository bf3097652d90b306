#pragma once

#include "tests/support/ShippedGame.h"

#include "tutorial/dialogue/MessageService.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/pointing/FingerController.h"

#include <vector>

namespace game::testing {

// A player who follows a running tutorial as it asks: reads its lines on,
// taps where its finger points, and dismisses its guide once the pages are in.
class TutorialPlayer {
public:
    explicit TutorialPlayer(ShippedGame& game) : game_(game) {}

    TutorialLaunchService& Launcher() { return *game_.Find<TutorialLaunchService>(); }

    // Past the merge tutorial, which "tutor.end" ends (the other early
    // tutorials are not in this game yet).
    void PassTheMergeTutorial() {
        game_.Frames(20);
        ASSERT_TRUE(Launcher().SomeTutorialIsLaunched());
        game_.Command("tutor.end");
        game_.DismissDialogue();
        game_.CloseWindows(30);
    }

    // One move; false when there was nothing to do but wait.
    bool Move() {
        if (game_.Find<MessageService>()->DialogEnabled()) {
            game_.DismissDialogue();
            return true;
        }
        auto* guide = game_.Find<GuidePopup>();
        if (guide->ActiveInHierarchy()) {
            if (guide->IsAnimation()) {
                game_.Frames(20);
                return true;
            }
            EXPECT_TRUE(game_.TapControl("GuidePopup/Next"));
            game_.Frames(40);
            return true;
        }
        auto* finger = game_.Find<FingerController>();
        if (finger->Shown()) {
            game_.Tap(finger->Point());
            game_.Frames(40);
            return true;
        }
        game_.Frames(10);
        return false;
    }

    // Plays while the tutorial runs (or the moves run out); the steps met, in order.
    template <class TTutorial>
    auto PlayThrough(TTutorial& tutorial, int moves = 120) {
        std::vector<decltype(tutorial.Machine()->Current())> met;
        for (int i = 0; i < moves && Launcher().ActiveTutorial() == &tutorial; ++i) {
            const auto step = tutorial.Machine()->Current();
            if (met.empty() || met.back() != step) met.push_back(step);
            Move();
        }
        return met;
    }

private:
    ShippedGame& game_;
};

}  // namespace game::testing
