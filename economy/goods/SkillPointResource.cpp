/*
 * Passes the good's point count and god index to the meta game service: Has asks whether the
 * points can be subtracted, Spend subtracts them and Receive adds them. Without the service, Has
 * and Spend answer false and Receive adds nothing.
 */
#include "economy/goods/SkillPointResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/links/IMetaGameService.h"

namespace game {

bool SkillPointResource::Has(const GameResourceLinks& links) const {
    const IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService");
    return gods != nullptr && gods->CanSubtractSkillPoints(Number, CharacterIndex);
}

void SkillPointResource::Receive(const GameResourceLinks& links) const {
    if (IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService")) {
        gods->TryAddSkillPoints(Number, CharacterIndex);
    }
}

bool SkillPointResource::Spend(const GameResourceLinks& links) const {
    IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService");
    return gods != nullptr && gods->TrySubtractSkillPoints(Number, CharacterIndex);
}

std::string SkillPointResource::GetDescription(const GameResourceLinks&) const { return std::to_string(Number); }

engine::render::SpriteRef SkillPointResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::SkillPoints);
}

bool SkillPointResource::AddToPrice(GoodsPrice& price, const GameResourceLinks&) const {
    // Points add up separately for each god: goods of 3 and 2 points for god 1 raise entry 1 by 5
    // in all.
    price.skillPoints[CharacterIndex] += Number;
    return true;
}

}  // namespace game
