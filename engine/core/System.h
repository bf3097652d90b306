#pragma once

#include "engine/time/FrameTime.h"

namespace engine {

// A facility that the frame loop advances once per frame after the objects'
// updates: routines, tweens and the like.
class ISystem {
public:
    virtual ~ISystem() = default;
    // Called once per frame after every object's Update.
    virtual void Tick(const FrameTime& time) = 0;
    // Called after every fixed step of the objects.
    virtual void FixedTick(const FrameTime&) {}
};

}  // namespace engine
