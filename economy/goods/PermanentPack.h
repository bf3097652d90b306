#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "data/tables/enums/EGoodName.h"
#include "economy/goods/IGameResource.h"

#include <cstdint>
#include <optional>

namespace game {

// A permanent pack sold for money: a permanent booster of the pack's kind,
// then the pack's own extra, then its crystals. A pack granted again (a
// restored or repeated purchase) adds no second booster of its kind. Has
// tells whether the pack's booster is held; Spend is not supported.
class PermanentPack : public IGameResource {
public:
    explicit PermanentPack(std::int32_t receiveCrystalsAmount) : ReceiveCrystalsAmount(receiveCrystalsAmount) {}

    // The pack's kind of good and kind of booster.
    virtual EGoodName GoodName() const = 0;
    virtual EBoosterType BoosterType() const = 0;

    // True when a live booster of the pack's kind exists.
    bool Has(const GameResourceLinks& links) const override;
    // Grants the booster (unless one of its kind is held), the extra and the crystals.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The icon of the pack's kind.
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;

    const std::int32_t ReceiveCrystalsAmount;

protected:
    // The booster's value; none (logged) when it cannot be worked out.
    virtual std::optional<float> BoosterValue(const GameResourceLinks& links) const = 0;
    // What the pack grants between its booster and its crystals.
    virtual void GrantExtra(const GameResourceLinks&) const {}
};

}  // namespace game
