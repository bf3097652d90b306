#pragma once

#include "data/tables/enums/EGoodName.h"
#include "economy/goods/IGameResource.h"

#include <cstdint>

namespace game {

// The no-ads pack: its fixed crystals, then rewarded ads grant without
// showing and interstitial ads stay off. A reward only: Has and Spend are
// not supported.
class DisableAdsPack final : public IGameResource {
public:
    // The crystals granted, whatever the record says.
    static constexpr std::int32_t CRYSTALS_FOR_REWARD = 150;

    explicit DisableAdsPack(std::int32_t receiveCrystalsAmount) : ReceiveCrystalsAmount(receiveCrystalsAmount) {}

    EGoodName GoodName() const { return EGoodName::DisableAdsPack; }

    bool Has(const GameResourceLinks& links) const override;
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // Empty.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "DisableAdsPack"; }

    // Kept from the record; the grant uses CRYSTALS_FOR_REWARD.
    const std::int32_t ReceiveCrystalsAmount;
};

}  // namespace game
