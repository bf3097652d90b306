#pragma once

#include <optional>

namespace engine {
class IRandom;
}

namespace game {

// The doll shop's card that gives a doll near the best one on the field for
// a rewarded ad. Each opening of the shop draws the card's level anew from
// the highest doll level H of the room on screen: H itself while H is at
// most 3, else H - 4 plus 1 to 4 with the odds 25, 50, 20 and 5 percent,
// never below the room's first level. It shares the ad row's switch and its
// wait, so the two never give more than one doll per wait.
class UnitAdItem {
public:
    static constexpr const char* kPlacement = "UnitShop_WatchAdBuy_UnitAdItem";

    // The random source of the draws (none: the likeliest step, 2).
    void Use(engine::IRandom* random) { random_ = random; }
    // Draws the card's level; no highest level (an empty room) shows no card.
    void Initialize(std::optional<int> highestLevel, int startLevel);
    void Reset() { level_.reset(); }
    // The level the card gives, or none when it shows nothing.
    std::optional<int> Level() const { return level_; }

    // The level for the highest level and a roll from [0, 1).
    static int DrawLevel(int highestLevel, float roll);

private:
    engine::IRandom* random_ = nullptr;
    std::optional<int> level_;
};

}  // namespace game
