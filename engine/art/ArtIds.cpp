/*
 * Builds sprite ids by joining a fixed prefix to a name or number, keeping no state; the level
 * badge alone first maps its number to a named tier.
 */
#include "engine/art/ArtIds.h"

#include <algorithm>
#include <cstdio>

namespace engine::art {

std::string DollSpriteId(int shownLevel) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Doll-%02d", shownLevel);
    return buffer;
}

std::string BoxSpriteId(std::string_view kind) { return "Box-" + std::string(kind); }

std::string CellSpriteId(std::string_view set, std::string_view state) {
    return "Cell-" + std::string(set) + "-" + std::string(state);
}

std::string BoosterSpriteId(std::string_view kind) { return "Icon-Booster-" + std::string(kind); }

std::string ButtonSpriteId(std::string_view colour) { return "Button-" + std::string(colour); }

std::string DigitSpriteId(int digit) { return "Digit-" + std::to_string(digit); }

std::string LevelBadgeSpriteId(int shownLevel) {
    const int last = static_cast<int>(kLevelBadgeTiers.size()) - 1;
    // Levels 1 to 9 give tier 0 and 10 gives 1; 75 gives 7, clamped to the last index, 4. The
    // clamp also keeps negative levels inside the array.
    const int tier = std::clamp(shownLevel / 10, 0, last);
    return "LevelBadge-" + std::string(kLevelBadgeTiers[static_cast<std::size_t>(tier)]);
}

}  // namespace engine::art
