#pragma once

#include "engine/bignum/LargeNumber.h"

#include <cstdint>
#include <string>

namespace game {

// The price arithmetic of the daily deals, kept apart so it can be pinned.
namespace daily_deal_pricing {

// The discount as a fraction 0..1: a percent outside 0-100 (or not a
// number) is held to that range with a warning naming the deal.
float DiscountFraction(float discountPercent, const std::string& dealId);

// A crystal price after the discount, to the nearest whole number with
// halves to the even one, in single precision; never below 0.
std::int32_t CrystalPrice(std::int32_t base, float discountPercent, const std::string& dealId);

// A gold price after the discount, in large-number arithmetic; never below 0.
engine::LargeNumber GoldPrice(const engine::LargeNumber& base, float discountPercent, const std::string& dealId);

// A share of an amount (percent / 100 x amount) to the nearest whole number
// with halves to the even one, in single precision; never below 0.
std::int32_t PercentOf(float percent, std::int32_t amount);

}  // namespace daily_deal_pricing
}  // namespace game
