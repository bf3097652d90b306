/*
 * Applies percents and discounts to prices and amounts, turning bad input into a usable value
 * instead of an error. Both price functions get their discount from DiscountFraction; PercentOf
 * stands apart and logs nothing.
 */
#include "activities/dailydeals/DailyDealPricing.h"

#include "engine/log/Log.h"
#include "foundation/math/Rounding.h"

#include <algorithm>
#include <cmath>

namespace game::daily_deal_pricing {

float DiscountFraction(float discountPercent, const std::string& dealId) {
    // Tested first because NaN fails both range comparisons below and would otherwise reach the
    // price. Infinity also counts as no discount, not as 100.
    if (!std::isfinite(discountPercent)) {
        engine::log::Warning("[DailyDeals] Deal " + dealId + " has a discount that is not a number; it counts as 0");
        return 0.0f;
    }
    if (discountPercent < 0.0f || discountPercent > 100.0f) {
        const float held = std::clamp(discountPercent, 0.0f, 100.0f);
        engine::log::Warning("[DailyDeals] Deal " + dealId + " has the discount " + std::to_string(discountPercent) +
                             ", outside 0-100; it counts as " + std::to_string(held));
        return held / 100.0f;
    }
    return discountPercent / 100.0f;
}

std::int32_t CrystalPrice(std::int32_t base, float discountPercent, const std::string& dealId) {
    // Leaves before the discount is read, so a free deal logs no discount warning.
    if (base <= 0) return 0;
    const float d = DiscountFraction(discountPercent, dealId);
    // A base of 5 at 50 percent gives 2.5, which rounds to 2; a base of 7 gives 3.5, which rounds
    // to 4.
    const float price = static_cast<float>(base) - d * static_cast<float>(base);
    return std::max(0, RoundHalfEvenToInt(static_cast<double>(price)));
}

engine::LargeNumber GoldPrice(const engine::LargeNumber& base, float discountPercent, const std::string& dealId) {
    if (base.IsNegative() || base.IsZero() || !std::isfinite(base.Coefficient())) return engine::LargeNumber();
    const float d = DiscountFraction(discountPercent, dealId);
    engine::LargeNumber price = base - base * static_cast<double>(d);
    return price.IsNegative() ? engine::LargeNumber() : price;
}

std::int32_t PercentOf(float percent, std::int32_t amount) {
    // Percents above 100 are not held: 150 percent of 10 is 15.
    const float share = percent / 100.0f * static_cast<float>(amount);
    if (!std::isfinite(share)) return 0;
    return std::max(0, RoundHalfEvenToInt(static_cast<double>(share)));
}

}  // namespace game::daily_deal_pricing
