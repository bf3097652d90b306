/*
 * Tells a sideways room swipe from other gestures and gives its direction as a step of one.
 */
#include "field/world/WorldSwipe.h"

#include <cmath>

#include "foundation/gestures/GestureInputs.h"
#include "shell/settings/MergeSettings.h"

namespace game {

bool IsRoomSwipe(const SwipeInput& swipe, const SwipeSettings& settings, std::size_t roomCount) {
    // The negated comparisons also refuse a direction that is not a number, as does the next
    // check.
    if (!(std::abs(swipe.SwipeDirection.x) > settings.minDirectionX)) return false;
    if (!(std::abs(swipe.SwipeDirection.y) < settings.maxDirectionY)) return false;
    if (roomCount < 2) return false;
    return swipe.TravelDistance > settings.maxDistance;
}

int RoomSwipeStep(const SwipeInput& swipe) { return swipe.SwipeDirection.x > 0.0f ? -1 : 1; }

}  // namespace game
