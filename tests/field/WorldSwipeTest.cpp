#include <gtest/gtest.h>

#include "field/world/WorldSwipe.h"
#include "foundation/gestures/GestureInputs.h"
#include "shell/settings/MergeSettings.h"

namespace game::testing {
namespace {

TEST(WorldSwipeTest, OnlyALongLevelSwipeBetweenTwoRoomsOrMoreTurnsTheWorld) {
    // The settings' defaults: |x| above 0.85, |y| below 0.2, a travel above 150.
    // A swipe to the right goes back a room, one to the left on a room.
    struct Case {
        float x;
        float y;
        float distance;
        std::size_t rooms;
        bool turns;
        int step;
    };
    const SwipeSettings settings;
    for (const Case& c : {Case{-1.0f, 0.0f, 200.0f, 3, true, 1}, Case{1.0f, 0.0f, 200.0f, 2, true, -1},
                          Case{0.99f, -0.1f, 151.0f, 3, true, -1}, Case{0.85f, 0.0f, 200.0f, 3, false, -1},
                          Case{-0.9f, 0.2f, 200.0f, 3, false, 1}, Case{1.0f, 0.0f, 150.0f, 3, false, -1},
                          Case{1.0f, 0.0f, 200.0f, 1, false, -1}}) {
        SwipeInput swipe;
        swipe.SwipeDirection = {c.x, c.y};
        swipe.TravelDistance = c.distance;
        const std::string where = "direction (" + std::to_string(c.x) + ", " + std::to_string(c.y) + "), distance " +
                                  std::to_string(c.distance) + ", rooms " + std::to_string(c.rooms);
        EXPECT_EQ(IsRoomSwipe(swipe, settings, c.rooms), c.turns) << where;
        EXPECT_EQ(RoomSwipeStep(swipe), c.step) << where;
    }
}

}  // namespace
}  // namespace game::testing
