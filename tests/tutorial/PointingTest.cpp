/*
 * Checks which mask a selection shows and at what size, and where a finger stands on screen as
 * time is fed to it. Each test builds its own objects and supplies the projection and the time
 * steps itself, so the expected numbers follow from the inputs.
 */
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/SelectionArea.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PointingTest, TheSelectionScalesAndClampsItsMasks) {
    struct Case {
        int mask;
        int used;
    };
    // Mask 5 ends up at index 1 and mask -1 at index 0, so an index outside the pair goes to the
    // nearer end.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{-1, 0}}) {
        SelectionArea area;
        area.SelectCell({2, 3}, {1, 1, 1}, c.mask);
        EXPECT_TRUE(area.Masks()[static_cast<std::size_t>(c.used)].shown) << c.mask;
        EXPECT_FLOAT_EQ(area.Masks()[static_cast<std::size_t>(c.used)].scale.x, 1.05f);
        EXPECT_FLOAT_EQ(area.Masks()[static_cast<std::size_t>(c.used)].position.y, 3.0f);
    }
    SelectionArea two;
    two.SelectTwoCells({0, 0}, {1, 0}, {1, 1, 1});
    // Both masks get the 1.05 factor twice: 1.05 * 1.05 = 1.1025.
    for (const auto& mask : two.Masks()) EXPECT_NEAR(mask.scale.x, 1.1025f, 1e-5f);
    two.Hide();
    EXPECT_FALSE(two.Shown());
    EXPECT_FALSE(two.Masks()[0].shown);
}

TEST(PointingTest, TheFingerPointsWhereTheWorldLandsAndSwipesInALoop) {
    FingerController finger;
    // Screen y runs downwards: the world point (1, 2) lands at x = 1 * 100 and y = 1000 - 2 * 100
    // = 800.
    finger.SetWorldToScreen([](engine::Vec3 w) { return engine::Vec2{w.x * 100, 1000 - w.y * 100}; });
    finger.Display().SetScreenPosition({1, 2, 0}).StartLoopTapAnimation();
    EXPECT_FLOAT_EQ(finger.Point().x, 100);
    EXPECT_FLOAT_EQ(finger.Point().y, 800);
    EXPECT_EQ(finger.Animation(), EFingerAnimation::LOOP_TAP);
    // Starting NONE leaves the running animation as it was.
    finger.StartAnimation(EFingerAnimation::NONE);
    EXPECT_EQ(finger.Animation(), EFingerAnimation::LOOP_TAP);
    finger.StartSequenceSwipe({0, 0, 0}, {2, 0, 0});
    struct Step {
        double at;
        float x;
    };
    // Hold 0.5 s at the start, move for 1 s, hold 0.5 s at the end, again.
    double now = 0;
    for (const Step s : {Step{0.4, 0}, Step{1.0, 100}, Step{1.8, 200}, Step{2.2, 0}}) {
        // Advance takes the time since the last call, not the total. At 1.0 s the move is half
        // done, so x is 100; 2.2 s is 0.2 s into the second round, back in the hold at the start.
        finger.Advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(finger.Point().x, s.x, 0.5f) << s.at;
    }
}

}  // namespace
}  // namespace game
