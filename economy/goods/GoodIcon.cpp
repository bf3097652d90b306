/*
 * Looks up a good's offer icon in the linked registry, giving null when the links lack the
 * registry.
 */
#include "economy/goods/GoodIcon.h"

#include "data/resources/IAPOfferGoodResources.h"
#include "economy/goods/LinkedService.h"

namespace game {

engine::render::SpriteRef GoodIcon(const GameResourceLinks& links, EGoodName kind) {
    const IAPOfferGoodResources* icons = LinkedService(links.iapOfferGoodResources, "IAPOfferGoodResources");
    return icons != nullptr ? icons->GetIcon(kind) : nullptr;
}

}  // namespace game
