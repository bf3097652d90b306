#pragma once

#include "engine/art/ArtPiece.h"

#include <string_view>
#include <vector>

namespace game {

namespace achievements_art {
// A tier whose reward was taken, and one still ahead.
inline constexpr std::string_view kTierTaken = "achievement.tier.taken";
inline constexpr std::string_view kTier = "achievement.tier";
}  // namespace achievements_art

// The achievements' pictures: a cup for each counted kind (named as
// AchievementSpriteId names them) and the two tier marks.
std::vector<engine::art::ArtPiece> AchievementsArt();

}  // namespace game
