#pragma once

#include "data/tables/enums/EGoodName.h"
#include "economy/goods/IGameResource.h"

#include <cstdint>

namespace game {

// The bundle of the three permanent packs: it grants each pack not bought
// yet (the magic sword, the gold almanac, the charging station, each built
// from its own pack record), then its own crystals, and records all three
// as bought. A reward only: Has and Spend are not supported.
class FullAdditionalPack final : public IGameResource {
public:
    explicit FullAdditionalPack(std::int32_t receiveCrystalsAmount) : ReceiveCrystalsAmount(receiveCrystalsAmount) {}

    EGoodName GoodName() const { return EGoodName::FullAdditionalPack; }

    bool Has(const GameResourceLinks& links) const override;
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // "FullAdditionalPack".
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "FullAdditionalPack"; }

    const std::int32_t ReceiveCrystalsAmount;
};

}  // namespace game
