/*
 * Finds deals and slots in the daily deals catalogue and checks that its data can be used. The
 * check gathers every problem it meets as text instead of stopping at the first, so one run
 * reports them together, and an empty list means that none was found. It goes through the deals,
 * then the slots with the deals they name, then the slot indexes that are absent.
 */
#include "activities/dailydeals/DailyDealConfig.h"

#include "engine/random/Random.h"

#include <cmath>
#include <set>

namespace game {

// The bounds go to Range as they are; it is CheckCount that demands minCount < maxCount, so data
// should pass the check before it is drawn from.
std::int32_t DailyDealRandomCountBox::GetValue(engine::IRandom& random) const {
    return isRandom ? random.Range(minCount, maxCount) : count;
}

// With a repeated id the first deal wins. The pointer leads into the catalogue's own list and
// lasts only as long as that list is unchanged.
const DailyDeal* DailyDealsCatalogue::TryGetGetDailyDeal(const std::string& id) const {
    for (const DailyDeal& deal : deals) {
        if (deal.idConfig.id == id) return &deal;
    }
    return nullptr;
}

// Matches the slot's own slotIndex, not its position, so the slots may be listed in any order.
const DailyDealSlot* DailyDealsCatalogue::TryGetGetDailyDealSlotByIndex(int index) const {
    for (const DailyDealSlot& slot : slots) {
        if (slot.slotIndex == index) return &slot;
    }
    return nullptr;
}

namespace {

// Only the fields in use are checked: the bounds of a random count, or the fixed count otherwise.
// With a least of 1, random bounds 1 and 2 pass, 1 and 1 are refused for having no spread, and a
// fixed 0 is refused.
void CheckCount(std::vector<std::string>& problems, const std::string& where, const DailyDealRandomCountBox& box,
                int least) {
    if (box.isRandom) {
        if (box.minCount < least || box.maxCount <= box.minCount) {
            problems.push_back(where + ": a random count needs " + std::to_string(least) +
                               " <= minCount < maxCount, not " + std::to_string(box.minCount) + " and " +
                               std::to_string(box.maxCount));
        }
    } else if (box.count < least) {
        problems.push_back(where + ": the count " + std::to_string(box.count) + " is below " + std::to_string(least));
    }
}

// Checks one deal by itself. Many fields matter only for certain types or modes, so most tests
// first ask whether the deal uses the field; one left unused may hold any value without a
// complaint.
void CheckDeal(std::vector<std::string>& problems, const DailyDeal& deal) {
    const std::string where = "deal \"" + deal.idConfig.id + "\"";
    const DailyDealGoodConfig& good = deal.goodConfig;
    const DailyDealPriceConfig& price = deal.priceConfig;
    if (!EnumUtils<EDailyDealType>::IsValidEnumValue(good.dealType)) {
        problems.push_back(where + ": dealType " + std::to_string(static_cast<int>(good.dealType)) + " is unknown");
    }
    if (!EnumUtils<EDailyDealPriceType>::IsValidEnumValue(price.priceType)) {
        problems.push_back(where + ": priceType " + std::to_string(static_cast<int>(price.priceType)) +
                           " is unknown");
    }
    if (!EnumUtils<EDailyDealCrystalPriceMode>::IsValidEnumValue(price.crystalPriceMode) ||
        !EnumUtils<EDailyDealGoldPriceMode>::IsValidEnumValue(price.goldPriceMode)) {
        problems.push_back(where + ": a price mode is unknown");
    }
    if (good.unitLevel < 0) problems.push_back(where + ": unitLevel " + std::to_string(good.unitLevel) + " is negative");
    // For the other types the amount is not checked. Energy leaves this list when it is set by a
    // percentage of the store, which has its own test below.
    const bool amountShown = good.dealType == EDailyDealType::Crystal || good.dealType == EDailyDealType::Skulls ||
                             good.dealType == EDailyDealType::SkillPoint ||
                             (good.dealType == EDailyDealType::Energy && !good.isEnergyStoreAmountMode);
    if (amountShown) CheckCount(problems, where + " amount", good.amount, 1);
    // Written as a negation so that NaN, for which each comparison is false, is reported as well.
    if (good.isEnergyStoreAmountMode && !(good.energyStoreAmountPercent > 0.0f)) {
        problems.push_back(where + ": energyStoreAmountPercent must be above 0");
    }
    // NaN fails here too. Exactly 100 passes this range, but the tests below refuse it for gold
    // and crystal prices.
    if (!(price.discount >= 0.0f && price.discount <= 100.0f)) {
        problems.push_back(where + ": the discount " + std::to_string(price.discount) + " is not within 0-100");
    }
    if (price.priceType == EDailyDealPriceType::Crystal) {
        if (price.crystalPriceMode == EDailyDealCrystalPriceMode::Value) {
            CheckCount(problems, where + " cystalPrice", price.cystalPrice, 1);
        }
        if (price.crystalPriceMode == EDailyDealCrystalPriceMode::EnergyStoreCrystalPrice &&
            !(price.energyStoreCrystalPricePercent > 0.0f)) {
            problems.push_back(where + ": energyStoreCrystalPricePercent must be above 0");
        }
    }
    if (price.priceType == EDailyDealPriceType::Gold) {
        // A gold deal of price 0 would be free: the data must not do it by accident.
        if (price.goldPriceMode == EDailyDealGoldPriceMode::Value && !(price.goldPrice > engine::LargeNumber(0))) {
            problems.push_back(where + ": a gold price of mode Value must be above 0");
        }
        if (price.goldPriceMode == EDailyDealGoldPriceMode::IncomeOverTime && price.goldPriceIncomeTime.Value() <= 0) {
            problems.push_back(where + ": goldPriceIncomeTime must be above 0");
        }
        // This mode takes its price from a unit, which only a deal of type Unit has.
        if (price.goldPriceMode == EDailyDealGoldPriceMode::UnitPrice && good.dealType != EDailyDealType::Unit) {
            problems.push_back(where + ": gold price mode UnitPrice needs deal type Unit");
        }
        if (price.discount >= 100.0f) problems.push_back(where + ": a gold deal at 100% off would be free");
    }
    if (price.priceType == EDailyDealPriceType::Crystal && price.discount >= 100.0f) {
        problems.push_back(where + ": a crystal deal at 100% off would be free");
    }
}

}  // namespace

// The slots are expected to cover the indexes from 0 to dealsCount - 1, each exactly once. The
// range test, the duplicate test and the final search for gaps prove this together; none of them
// does so alone.
std::vector<std::string> CheckDailyDealsCatalogue(const DailyDealsCatalogue& catalogue, int dealsCount) {
    std::vector<std::string> problems;
    std::set<std::string> ids;
    for (const DailyDeal& deal : catalogue.deals) {
        if (deal.idConfig.id.empty()) {
            problems.push_back("a deal has no id");
            // The messages of CheckDeal name the deal by its id, so a deal without one is reported
            // once and its other fields are left unchecked.
            continue;
        }
        // insert reports false for an id already present. The second deal is still checked, so its
        // own problems show up in the same run.
        if (!ids.insert(deal.idConfig.id).second) {
            problems.push_back("deal \"" + deal.idConfig.id + "\": the id is used twice");
        }
        CheckDeal(problems, deal);
    }
    std::set<int> indexes;
    for (const DailyDealSlot& slot : catalogue.slots) {
        const std::string where = "slot " + std::to_string(slot.slotIndex);
        if (slot.slotIndex < 0 || slot.slotIndex >= dealsCount) {
            problems.push_back(where + ": the index is not within 0-" + std::to_string(dealsCount - 1));
        }
        if (!indexes.insert(slot.slotIndex).second) problems.push_back(where + ": the index is used twice");
        CheckCount(problems, where + " amount", slot.amount, 1);
        bool drawableEarly = false;
        // The chances are weights and their sum is not tested: 1 and 3 pass just as 25 and 75 do.
        for (const DailyDealChancePair& pair : slot.dealsConfig.dealChancePairs) {
            const DailyDeal* deal = catalogue.TryGetGetDailyDeal(pair.deal);
            if (deal == nullptr) {
                problems.push_back(where + ": the deal \"" + pair.deal + "\" does not exist");
                // Without the deal its type is unknown, so the pair cannot count towards
                // drawableEarly.
                continue;
            }
            // The first test catches negative values and NaN, the second infinity.
            if (!(pair.chance >= 0.0f) || !std::isfinite(pair.chance)) {
                problems.push_back(where + ": the chance of \"" + pair.deal + "\" is not a weight of 0 or more");
            }
            // One such pair is enough. A slot with skill points at 5 and crystals at 0 still
            // fails, because a weight of 0 does not count.
            if (deal->goodConfig.dealType != EDailyDealType::SkillPoint && pair.chance > 0.0f) drawableEarly = true;
        }
        // Before the altar tutorial skill-point deals are left out: a slot of
        // only those would stay empty.
        if (!drawableEarly) problems.push_back(where + ": it needs a deal that is not skill points, with a chance above 0");
    }
    // With dealsCount 3 and slots 0 and 2, this reports that slot 1 is missing.
    for (int index = 0; index < dealsCount; ++index) {
        if (indexes.count(index) == 0) problems.push_back("slot " + std::to_string(index) + " is missing");
    }
    return problems;
}

}  // namespace game
