#pragma once

#include "data/remote/packs/Good.h"
#include "engine/render/Sprite.h"

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;

// The picture of a pack's good: the goods' own picture, or, where the art
// has none, the shell's icon of its kind.
engine::render::SpriteRef GoodPicture(GameResourceService* goods, const Good& good,
                                      const engine::art::SpriteLibrary* art);

}  // namespace game
