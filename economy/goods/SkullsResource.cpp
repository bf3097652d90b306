/*
 * Moves a fixed number of skulls into and out of the skulls service, with Has and Spend passing
 * the same number to its check and its withdrawal. Without the service, Has and Spend answer false
 * and Receive adds nothing.
 */
#include "economy/goods/SkullsResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/skulls/SkullsService.h"
#include "engine/text/Format.h"

namespace game {

bool SkullsResource::Has(const GameResourceLinks& links) const {
    const SkullsService* skulls = LinkedService(links.skullsService, "SkullsService");
    return skulls != nullptr && skulls->HasSkulls(Number);
}

void SkullsResource::Receive(const GameResourceLinks& links) const {
    if (SkullsService* skulls = LinkedService(links.skullsService, "SkullsService")) {
        skulls->AddSkulls(Number, IsOverLimit);
    }
}

bool SkullsResource::Spend(const GameResourceLinks& links) const {
    SkullsService* skulls = LinkedService(links.skullsService, "SkullsService");
    return skulls != nullptr && skulls->TrySpendSkulls(Number);
}

std::string SkullsResource::GetDescription(const GameResourceLinks&) const {
    return engine::text::Format("{0}", Number);
}

engine::render::SpriteRef SkullsResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::Skulls);
}

bool SkullsResource::AddToPrice(GoodsPrice& price, const GameResourceLinks&) const {
    // Adds to what other goods already put there, so goods of 10 and 5 skulls raise the total by
    // 15.
    price.skulls += Number;
    return true;
}

}  // namespace game
