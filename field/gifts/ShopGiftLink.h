#pragma once

#include "economy/shop/IShopGift.h"
#include "engine/core/Handle.h"

namespace engine {
class IClock;
}

namespace game {

class GiftService;
class SpawnService;

// The room's gift as the shop window's gift button grants it: when the gift
// of the room on screen is due and the room has a free cell, a gift box of
// the spawn level goes into the room and the room's gift moment starts
// over. A due gift without a free cell stays due.
class ShopGiftLink final : public IShopGift {
public:
    // Follows the gift and spawn services while they live; the clock must
    // outlive the link.
    ShopGiftLink(GiftService& gifts, SpawnService* spawn, const engine::IClock& clock);

    bool IsGiftDue() const override;
    int SecondsUntilGift() const override;
    bool TakeGift() override;

private:
    engine::Handle<GiftService> gifts_;
    engine::Handle<SpawnService> spawn_;
    const engine::IClock* clock_ = nullptr;
};

}  // namespace game
