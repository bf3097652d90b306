#pragma once

#include "engine/bignum/LargeNumber.h"

#include <string>

namespace game {

// The lock over a god that is not opened yet: her opening price in gold and
// the shadow behind it.
class LockAltarLogic {
public:
    void Init(const engine::LargeNumber& price, bool isSpawned);
    void SetPrice(const engine::LargeNumber& price);

    const std::string& PriceButtonText() const { return priceButtonText_; }
    bool BackgroundShadowShown() const { return backgroundShadow_; }

private:
    std::string priceButtonText_;
    bool backgroundShadow_ = false;
};

}  // namespace game
