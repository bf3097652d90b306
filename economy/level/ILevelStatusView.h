#pragma once

#include "engine/bignum/LargeNumber.h"

namespace game {

// The HUD's level badge and experience text.
class ILevelStatusView {
public:
    virtual ~ILevelStatusView() = default;
    // Shows the level and how far the next one has come (0 to 1).
    virtual void Init(int level, double progression) = 0;
    // Shows the experience toward the next level.
    virtual void Initialize(const engine::LargeNumber& experience, const engine::LargeNumber& experienceForNextLevel) = 0;
};

}  // namespace game
