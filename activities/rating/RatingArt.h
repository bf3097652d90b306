#pragma once

#include "engine/art/ArtPiece.h"

#include <string_view>
#include <vector>

namespace game {

// The rating prompt's pictures: a star faded and gold, the sparkle a star
// appears with, and the heart-holding doll over the question.
namespace rating_art {
inline constexpr std::string_view kStarFade = "Rating-Star-Fade";
inline constexpr std::string_view kStarGold = "Rating-Star-Gold";
inline constexpr std::string_view kSparkle = "Rating-Sparkle";
inline constexpr std::string_view kHeart = "Rating-Heart";
}  // namespace rating_art

std::vector<engine::art::ArtPiece> RatingArt();

}  // namespace game
