#pragma once

#include "data/tables/enums/EGoodName.h"
#include "economy/goods/GameResourceLinks.h"
#include "engine/render/Sprite.h"

namespace game {

// The offer icon of a kind of good from the good pictures registry; null
// (logged) when the links lack the registry or the registry lacks the kind.
engine::render::SpriteRef GoodIcon(const GameResourceLinks& links, EGoodName kind);

}  // namespace game
