#pragma once

#include "engine/art/ArtPiece.h"

#include <string_view>
#include <vector>

namespace game {

// The tutorials' pictures: the pointing hand, the highlight around a cell,
// and the speakers' portraits with their moods.
namespace tutorial_art {
inline constexpr std::string_view kFinger = "tutorial.finger";
inline constexpr std::string_view kCellMask = "tutorial.cellmask";
inline constexpr std::string_view kVoiceNormal = "tutorial.voice.normal";
inline constexpr std::string_view kGoddessNormal = "tutorial.goddess.normal";
inline constexpr std::string_view kGoddessHappy = "tutorial.goddess.happy";
}  // namespace tutorial_art

std::vector<engine::art::ArtPiece> TutorialArt();

}  // namespace game
