#pragma once

#include <array>
#include <cstddef>

namespace game {

// How one star of the rating prompt shows: hidden, faded (selectable) or gold
// (chosen).
enum class EFeedbackStarStatus { DISABLE = 0, FADE = 1, GOLD = 2 };

// The star statuses of the prompt, first star first, and its star count.
inline constexpr std::size_t kFeedbackStarCount = 5;
using FeedbackStars = std::array<EFeedbackStarStatus, kFeedbackStarCount>;

// Sets a star's status from its number; a value outside the enumeration
// logs "Incorrect new status: "{value}"" and changes nothing (false).
bool SetFeedbackStarStatus(EFeedbackStarStatus& star, int status);

}  // namespace game
