#pragma once

#include "economy/goods/IGameResource.h"
#include "engine/bignum/LargeNumber.h"

#include <chrono>

namespace game {

// The gold the field earns in a number of seconds at its current income, at
// least one gold per second. The amount is worked out again at every
// operation, so it follows the income.
class GoldByTimeResource final : public IGameResource {
public:
    explicit GoldByTimeResource(int numberOfSec) : NumberOfSec(numberOfSec) {}
    // The span's seconds, to the nearest whole second (a half to the even one).
    explicit GoldByTimeResource(std::chrono::duration<double> span);

    bool Has(const GameResourceLinks& links) const override;
    // Adds the gold without a floating text.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The gold in the natural-number form.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "GoldByTimeResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    // The gold of NumberOfSec seconds now; nothing (logged) without the field.
    engine::LargeNumber Amount(const GameResourceLinks& links) const;

    const int NumberOfSec;
};

}  // namespace game
