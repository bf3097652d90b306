#pragma once

#include "monetization/offers/OfferData.h"

#include <cstdint>
#include <string>

namespace game {

// A UTC moment in ticks as "yyyy-MM-dd HH:mm:ss".
std::string OfferMomentText(std::int64_t ticks);
// The scheduler's saved record as the console prints it.
std::string DescribeOfferData(const OfferData& data);

}  // namespace game
