#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"

namespace game {

class UnitController;

// One active gesture of the touch router: the grabbed doll (a grab) or
// none (a trail gesture), and the last screen position the field followed.
struct MoveGesture {
    engine::Handle<UnitController> controller;
    bool isMove = true;
    engine::Vec2 lastPosition{};
};

}  // namespace game
