#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class ResourceDatabase;
struct BoosterOfferVo;

// The picture of a booster offer: the art's potion of the booster's kind,
// else the registry's image of the row's sprite name.
engine::render::SpriteRef BoosterOfferIcon(EBoosterType type, std::string_view spriteName,
                                           const ResourceDatabase* resources, const engine::art::SpriteLibrary* art);
engine::render::SpriteRef BoosterOfferIcon(const BoosterOfferVo& row, const ResourceDatabase* resources,
                                           const engine::art::SpriteLibrary* art);

}  // namespace game
