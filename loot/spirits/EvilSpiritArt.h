#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/ArtPiece.h"
#include "engine/render/Material.h"

namespace game {

// The evil spirits' pictures, painted at start-up: one spirit per type, each
// in its own colours and shape, the fire under a boss and a spark per type
// for the tap effect; and the dissolve look a spirit goes out with.
namespace EvilSpiritArt {

// The sprite ids of a type's spirit and spark, and of the fire.
std::string SpiritSpriteId(std::string_view typeId);
std::string SparkSpriteId(std::string_view typeId);
inline constexpr std::string_view kFireSpriteId = "EvilSpiritFire";

// The pictures of the types, in order, and the fire.
std::vector<engine::art::ArtPiece> Pieces(const std::vector<std::string>& typeIds);
// A dissolve material with a noise of its own per type.
engine::render::MaterialRef DissolveMaterial(std::string_view typeId);

}  // namespace EvilSpiritArt
}  // namespace game
