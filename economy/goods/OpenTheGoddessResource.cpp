/*
 * Opens one chosen god and gives her a level through the gods' service, with the index fixed when
 * the good is built.
 */
#include "economy/goods/OpenTheGoddessResource.h"

#include "data/resources/IAPOfferGoodResources.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IMetaGameService.h"
#include "engine/text/Format.h"

namespace game {

bool OpenTheGoddessResource::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void OpenTheGoddessResource::Receive(const GameResourceLinks& links) const {
    if (IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService")) {
        gods->OpenCharacter(IndexOfGoddess);
        // The level is set outright and not added to the one she has, unlike a reward that raises
        // the current goddess.
        gods->SetLevelForCharacter(IndexOfGoddess, GoddessLevel);
    }
}

bool OpenTheGoddessResource::Spend(const GameResourceLinks&) const {
    return RefuseUnsupportedOperation(Name(), "Spend");
}

std::string OpenTheGoddessResource::GetDescription(const GameResourceLinks&) const {
    // Level 5 gives "5", a line break, then "lvl" directly followed by the arrow tag, which the
    // text display has to turn into a picture.
    return engine::text::Format("{0}{1}lvl{2}", GoddessLevel, "\n", GOLD_ARROW_UP);
}

engine::render::SpriteRef OpenTheGoddessResource::GetSprite(const GameResourceLinks& links) const {
    const IAPOfferGoodResources* icons = LinkedService(links.iapOfferGoodResources, "IAPOfferGoodResources");
    return icons != nullptr ? icons->GetIconForGoddess(IndexOfGoddess) : nullptr;
}

}  // namespace game
