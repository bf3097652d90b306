#pragma once

#include "data/resources/IAPOfferGoodResources.h"
#include "data/resources/SpriteCatalog.h"
#include "engine/art/ArtPiece.h"

#include <vector>

namespace game {

// The pictures the goods show on offers, rewards and prices, painted by the
// game: one icon for each kind of good and one head for each god, each under
// the sprite id the good pictures registry names for it and at the size the
// sprite catalogue gives. A kind of good draws its own symbol (a gem, coins
// with a clock, a doll, a skull, a sword, a book, a battery, ...) with a
// dark rim, so it reads at phone size; each god's head has her colours from
// the catalogue and an emblem of her own.
std::vector<engine::art::ArtPiece> GoodsArt(const IAPOfferGoodResources& registry, const SpriteCatalog& catalogue);

}  // namespace game
