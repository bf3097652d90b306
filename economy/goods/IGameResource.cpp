/*
 * Refuses by default to join a price, leaving it untouched.
 */
#include "economy/goods/IGameResource.h"

namespace game {

bool IGameResource::AddToPrice(GoodsPrice&, const GameResourceLinks&) const { return false; }

}  // namespace game
