#pragma once

#include "engine/art/ArtPiece.h"

#include <string>
#include <vector>

namespace game {

class MetaCharacterDatabase;
class MetaSkillDatabase;
class SpriteCatalog;

// The sprite ids of the god windows' own pictures.
namespace god_art {
inline constexpr const char* kPathDot = "GodBook-Dot";
inline constexpr const char* kMilestone = "GodBook-Milestone";
inline constexpr const char* kPolaroid = "GodBook-Polaroid";
inline constexpr const char* kCursor = "GodBook-Cursor";
inline constexpr const char* kAltarBackdrop = "God-Backdrop";
// "god.<id in lower case>.body", "god.<id>.head", "god.<id>.polaroid.NN".
std::string BodyId(const std::string& godId);
std::string HeadId(const std::string& godId);
// The god's photo `index` (from 0): "god.<id>.polaroid.0<index + 1>".
std::string PolaroidId(const std::string& godId, int index);
// The photos painted for every god.
inline constexpr int kPolaroidsPerGod = 5;
// "skill.<type in lower case>".
std::string SkillIconId(const std::string& skillType);
}  // namespace god_art

// Paints every god's figure, portrait and polaroids and every skill's icon;
// colours come from the sprite catalogue where it names them.
std::vector<engine::art::ArtPiece> GodArt(const MetaCharacterDatabase& gods, const MetaSkillDatabase& skills,
                                          const SpriteCatalog* catalogue);

// The god windows' own pieces: the backdrop, the card book's path dots,
// markers and cursor.
std::vector<engine::art::ArtPiece> GodChromeArt();

}  // namespace game
