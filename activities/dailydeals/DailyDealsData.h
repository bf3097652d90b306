#pragma once

#include "activities/dailydeals/DailyDealTypes.h"
#include "data/remote/packs/Good.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "foundation/collections/HashMap.h"

#include <cstdint>
#include <string>

namespace game {

// One slot's drawn deal as saved: the good, the purchases made and allowed,
// the price and the deal it was drawn from.
struct DailyDealData {
    EDailyDealType dealType = EDailyDealType::RandomLoot;
    Good dealGameResource;
    std::int32_t dealsCount = 0;
    std::int32_t maxDealsCount = 0;
    EDailyDealPriceType dealPriceType = EDailyDealPriceType::Crystal;
    std::int32_t crystalPrice = 0;
    EDailyDealCrystalPriceMode crystalPriceMode = EDailyDealCrystalPriceMode::Value;
    engine::LargeNumber goldPrice;
    EDailyDealGoldPriceMode goldPriceMode = EDailyDealGoldPriceMode::Value;
    std::string dealId;

    // True while the deal can still be bought.
    bool Available() const { return dealsCount < maxDealsCount; }
    std::int32_t Left() const { return maxDealsCount > dealsCount ? maxDealsCount - dealsCount : 0; }
};
POPPET_RECORD(DailyDealData, dealType, dealGameResource, dealsCount, maxDealsCount, dealPriceType, crystalPrice,
              crystalPriceMode, goldPrice, goldPriceMode, dealId)

// The file "DailyDealsData": the deal of every slot by its index, and the
// moments (UTC ticks, 0 for never) of the last full reset and the last
// refresh by ad, with the refreshes by ad used in the current period.
struct DailyDealsData {
    HashMap<int, DailyDealData> dailyDeals;
    std::int64_t lastResetTimestamp = 0;
    std::int64_t lastManualResetTimestamp = 0;
    std::int32_t manualResetCount = 0;
};
POPPET_RECORD(DailyDealsData, dailyDeals, lastResetTimestamp, lastManualResetTimestamp, manualResetCount)

}  // namespace game
