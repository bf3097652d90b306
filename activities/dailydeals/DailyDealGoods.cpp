/*
 * Turns a catalogue deal into the concrete good it gives and the price it asks. SetSlotDeal takes
 * the good and both prices once and stores them with the slot, while RefreshSlotDeal asks for the
 * good alone. Random counts are drawn at the call, so two calls for the same deal can give
 * different results. Facts about the room and the shop come from the world interface, and
 * discounts and rounding are left to daily_deal_pricing.
 */
#include "activities/dailydeals/DailyDealsService.h"

#include "activities/dailydeals/DailyDealPricing.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Ticks.h"

#include <algorithm>
#include <cstdint>

// How a drawn deal's good and prices are made from its record.
namespace game {

// The result counts from 0 in both modes. With a highest opened level of 10 and unitLevel 3,
// offset mode gives 7; with a highest level of 2 and unitLevel 5 the difference is -3 and is held
// at 0.
int DailyDealsService::GetDealUnitLevel(const DailyDealGoodConfig& good) const {
    if (!good.isUnitLevelOffsetMode) return std::max(0, good.unitLevel);
    return std::max(0, world_->MaxUnitUnlockedLevel() - good.unitLevel);
}

// Gives nullopt when the loot draw yields nothing or the deal type is not a listed one;
// SetSlotDeal then leaves the slot empty.
std::optional<Good> DailyDealsService::GetDealGameResource(const DailyDeal& deal) {
    const DailyDealGoodConfig& config = deal.goodConfig;
    switch (config.dealType) {
        case EDailyDealType::RandomLoot:
        case EDailyDealType::RandomRareLoot:
            return world_->DrawLoot(config.dealType == EDailyDealType::RandomRareLoot);
        case EDailyDealType::Crystal: {
            Good good(EGoodName::ReceiveCrystals);
            good.receiveCrystalsAmount = std::max(0, config.amount.GetValue(*random_));
            return good;
        }
        case EDailyDealType::Energy: {
            Good good(EGoodName::ReceiveEnergyAmount);
            good.receiveEnergyAmount =
                config.isEnergyStoreAmountMode
                    ? daily_deal_pricing::PercentOf(config.energyStoreAmountPercent, world_->EnergyStoreAmount())
                    : std::max(0, config.amount.GetValue(*random_));
            return good;
        }
        case EDailyDealType::Unit: {
            Good good(EGoodName::Unit);
            // Good counts doll levels from 1 while GetDealUnitLevel counts from 0, so level 7
            // becomes 8 here. The gold price in UnitPrice mode adds the same 1 and so prices the
            // same doll.
            good.unitLevel = GetDealUnitLevel(config) + 1;
            good.isUnitUpgradeMode = true;
            return good;
        }
        case EDailyDealType::Skulls: {
            Good good(EGoodName::Skulls);
            good.skullsNumber = std::max(0, config.amount.GetValue(*random_));
            good.isSkullsOverLimit = config.isSkullsOverLimit;
            return good;
        }
        case EDailyDealType::SkillPoint: {
            Good good(EGoodName::SkillPoints);
            good.numberSkillPoints = std::max(0, config.amount.GetValue(*random_));
            good.goddessIndex = world_->CurrentGoddess();
            return good;
        }
    }
    return std::nullopt;
}

std::int32_t DailyDealsService::GetEnergyStoreCrystalPrice() const { return world_->EnergyStoreCrystalPrice(); }

std::int32_t DailyDealsService::GetDealCrystalPrice(const DailyDeal& deal) const {
    const DailyDealPriceConfig& price = deal.priceConfig;
    // A deal paid another way stores a crystal price of 0.
    if (price.priceType != EDailyDealPriceType::Crystal) return 0;
    std::int32_t base = 0;
    switch (price.crystalPriceMode) {
        case EDailyDealCrystalPriceMode::Value: base = price.cystalPrice.GetValue(*random_); break;
        case EDailyDealCrystalPriceMode::RandomLootValue: base = kLootCrystalPrice; break;
        case EDailyDealCrystalPriceMode::RandomRareLootValue: base = kRareLootCrystalPrice; break;
        case EDailyDealCrystalPriceMode::EnergyStoreCrystalPrice:
            base = daily_deal_pricing::PercentOf(price.energyStoreCrystalPricePercent, GetEnergyStoreCrystalPrice());
            break;
    }
    return daily_deal_pricing::CrystalPrice(base, price.discount, deal.idConfig.id);
}

engine::LargeNumber DailyDealsService::GetDealGoldPrice(const DailyDeal& deal) const {
    const DailyDealPriceConfig& price = deal.priceConfig;
    if (price.priceType != EDailyDealPriceType::Gold) return engine::LargeNumber();
    engine::LargeNumber base;
    switch (price.goldPriceMode) {
        case EDailyDealGoldPriceMode::Value: base = price.goldPrice; break;
        case EDailyDealGoldPriceMode::IncomeOverTime: {
            // Whole seconds only: a fraction of a second is dropped. The clamp keeps the value
            // within what the cast to int can hold, and a negative time counts as 0.
            const std::int64_t seconds = price.goldPriceIncomeTime.Value() / engine::TicksPerSecond;
            base = world_->IncomeOverTime(static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT32_MAX)));
            break;
        }
        case EDailyDealGoldPriceMode::UnitPrice:
            if (deal.goodConfig.dealType == EDailyDealType::Unit) {
                base = world_->UnitGoldPrice(GetDealUnitLevel(deal.goodConfig) + 1);
            } else {
                engine::log::Warning("[DailyDeals] Deal " + deal.idConfig.id +
                                     " has gold price mode UnitPrice and should have deal type Unit");
                // A base of 1 keeps a misconfigured deal at a small price instead of the zero that
                // base starts with.
                base = engine::LargeNumber(1);
            }
            break;
    }
    return daily_deal_pricing::GoldPrice(base, price.discount, deal.idConfig.id);
}

}  // namespace game
