#pragma once

#include "activities/dailydeals/DailyDealTypes.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "shell/settings/TimeData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class IRandom;
}

namespace game {

// A count set by the designer: a fixed `count`, or a random whole number
// from `minCount` (included) to `maxCount` (excluded) when `isRandom`.
struct DailyDealRandomCountBox {
    std::int32_t count = 1;
    std::int32_t minCount = 1;
    std::int32_t maxCount = 2;
    bool isRandom = false;

    // The count: fixed, or drawn from the random source.
    std::int32_t GetValue(engine::IRandom& random) const;
};
POPPET_RECORD(DailyDealRandomCountBox, count, minCount, maxCount, isRandom)

struct DailyDealIdConfig {
    std::string id;
    bool isCustomId = false;
};
POPPET_RECORD(DailyDealIdConfig, id, isCustomId)

// What a deal gives.
struct DailyDealGoodConfig {
    EDailyDealType dealType = EDailyDealType::RandomLoot;
    // A doll level counted from 0, or in offset mode the levels below the
    // highest doll the room has opened.
    std::int32_t unitLevel = 0;
    bool isUnitLevelOffsetMode = false;
    bool isEnergyStoreAmountMode = false;
    float energyStoreAmountPercent = 100.0f;
    bool isSkullsOverLimit = false;
    DailyDealRandomCountBox amount;
};
POPPET_RECORD(DailyDealGoodConfig, dealType, unitLevel, isUnitLevelOffsetMode, isEnergyStoreAmountMode,
              energyStoreAmountPercent, isSkullsOverLimit, amount)

// What a deal costs.
struct DailyDealPriceConfig {
    EDailyDealPriceType priceType = EDailyDealPriceType::Crystal;
    EDailyDealCrystalPriceMode crystalPriceMode = EDailyDealCrystalPriceMode::Value;
    DailyDealRandomCountBox cystalPrice;
    float energyStoreCrystalPricePercent = 100.0f;
    EDailyDealGoldPriceMode goldPriceMode = EDailyDealGoldPriceMode::Value;
    engine::LargeNumber goldPrice;
    TimeData goldPriceIncomeTime;
    // Percent off the base price, 0 to 100.
    float discount = 0.0f;
};
POPPET_RECORD(DailyDealPriceConfig, priceType, crystalPriceMode, cystalPrice, energyStoreCrystalPricePercent,
              goldPriceMode, goldPrice, goldPriceIncomeTime, discount)

// One deal the shop can offer.
struct DailyDeal {
    DailyDealIdConfig idConfig;
    DailyDealGoodConfig goodConfig;
    DailyDealPriceConfig priceConfig;
};
POPPET_RECORD(DailyDeal, idConfig, goodConfig, priceConfig)

// A deal of a slot, by its id, and its weight in the slot's draw.
struct DailyDealChancePair {
    std::string deal;
    float chance = 0.0f;
};
POPPET_RECORD(DailyDealChancePair, deal, chance)

struct DailyDealSlotDealsConfig {
    std::vector<DailyDealChancePair> dealChancePairs;
};
POPPET_RECORD(DailyDealSlotDealsConfig, dealChancePairs)

// One slot of the shop: the deals it draws from and how often a drawn deal
// can be bought.
struct DailyDealSlot {
    DailyDealIdConfig idConfig;
    std::int32_t slotIndex = 0;
    DailyDealRandomCountBox amount;
    DailyDealSlotDealsConfig dealsConfig;
};
POPPET_RECORD(DailyDealSlot, idConfig, slotIndex, amount, dealsConfig)

// Every deal and slot the game ships ("config/daily_deals.json").
struct DailyDealsCatalogue {
    std::vector<DailyDeal> deals;
    std::vector<DailyDealSlot> slots;

    // The first deal of the id; null when there is none.
    const DailyDeal* TryGetGetDailyDeal(const std::string& id) const;
    // The first slot of the index; null when there is none.
    const DailyDealSlot* TryGetGetDailyDealSlotByIndex(int index) const;
};
POPPET_RECORD(DailyDealsCatalogue, deals, slots)

// The problems of a catalogue, each one finished line naming the record:
// every slot 0 .. dealsCount - 1 present once with at least one deal that
// is not skill points, deal ids unique and known, chances and counts not
// negative, discounts within 0-100, prices that fit their mode.
std::vector<std::string> CheckDailyDealsCatalogue(const DailyDealsCatalogue& catalogue, int dealsCount);

}  // namespace game
