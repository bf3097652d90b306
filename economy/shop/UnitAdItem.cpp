/*
 * Draws the level of the ad card's doll from the highest level on the field and a random roll.
 */
#include "economy/shop/UnitAdItem.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The odds of 1, 2, 3 and 4 levels above the highest level less four.
constexpr std::array<float, 4> kOdds = {0.25f, 0.5f, 0.2f, 0.05f};

}  // namespace

int UnitAdItem::DrawLevel(int highestLevel, float roll) {
    if (highestLevel <= 3) return highestLevel;
    int step = 1;
    float below = 0.0f;
    for (std::size_t i = 0; i < kOdds.size(); ++i) {
        // The odds add up to bounds of 0.25, 0.75, 0.95 and 1: a roll of 0.6 passes the first and
        // stops at step 2, so a highest level of 10 gives 8.
        below += kOdds[i];
        if (roll < below) {
            step = static_cast<int>(i) + 1;
            break;
        }
    }
    return highestLevel - 4 + step;
}

void UnitAdItem::Initialize(std::optional<int> highestLevel, int startLevel) {
    if (!highestLevel || *highestLevel < 0) {
        level_.reset();
        return;
    }
    const float roll = random_ != nullptr ? random_->Value() : 0.5f;
    level_ = std::max(startLevel, DrawLevel(*highestLevel, roll));
}

}  // namespace game
