#pragma once

#include <cstddef>

namespace game {

struct SwipeInput;
struct SwipeSettings;

// Whether a swipe turns the world to another room: long and level enough,
// with at least two rooms to turn between.
bool IsRoomSwipe(const SwipeInput& swipe, const SwipeSettings& settings, std::size_t roomCount);
// The room step a room swipe makes: a swipe to the right goes back one room (−1), to the left on one (+1).
int RoomSwipeStep(const SwipeInput& swipe);

}  // namespace game
