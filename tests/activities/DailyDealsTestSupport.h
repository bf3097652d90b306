#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "activities/dailydeals/DailyDealConfig.h"
#include "activities/dailydeals/DailyDealsService.h"
#include "engine/json/Json.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "tests/support/TempDataFolder.h"

namespace game::testing {

// The game's facts as the test sets them.
class TestDealsWorld final : public IDailyDealsWorld {
public:
    int MaxUnitUnlockedLevel() const override { return maxLevel; }
    std::int32_t EnergyStoreAmount() const override { return energyAmount; }
    std::int32_t EnergyStoreCrystalPrice() const override { return energyPrice; }
    // Two gold per second, so an hour gives 7200.
    engine::LargeNumber IncomeOverTime(int seconds) const override { return engine::LargeNumber(2 * seconds); }
    engine::LargeNumber UnitGoldPrice(int level) const override { return engine::LargeNumber(100 * level); }
    std::optional<Good> DrawLoot(bool rare) override { return Good(rare ? "loot_eye" : "loot_candle", 1); }
    int CurrentGoddess() const override { return goddess; }

    int maxLevel = 4;
    std::int32_t energyAmount = 50;
    std::int32_t energyPrice = 5;
    int goddess = 0;
};

// A purse of crystals and gold that writes down what it grants.
class TestPurse final : public IDealsPurse {
public:
    // Counts the attempt even when it is refused. Both balances are compared before either is
    // touched, so a refusal leaves the purse as it was.
    bool Charge(const DealPrice& price) override {
        ++charges;
        if (price.crystals > crystals || price.gold > gold) return false;
        crystals -= price.crystals;
        gold = gold - price.gold;
        return true;
    }
    // Gives back exactly what Charge took for the same price.
    void Refund(const DealPrice& price) override {
        ++refunds;
        crystals += price.crystals;
        gold = gold + price.gold;
    }
    // Only units need a place in the room; other goods can be received at any time.
    bool CanReceive(const Good& good) const override { return good.goodName != EGoodName::Unit || roomHasPlace; }
    bool Receive(const Good& good) override {
        // A failed grant leaves no entry in the list, so the list's size is the number of goods
        // really given.
        if (!grantWorks) return false;
        granted.push_back(good);
        return true;
    }
    std::int32_t CrystalBalance() const override { return crystals; }

    std::int32_t crystals = 100;
    engine::LargeNumber gold = engine::LargeNumber(10000);
    bool roomHasPlace = true;
    bool grantWorks = true;
    int charges = 0;
    int refunds = 0;
    std::vector<Good> granted;
};

class TestTutorials final : public IDealsTutorials {
public:
    bool IsAltarTutorialCompleted() const override { return altarDone; }
    bool altarDone = true;
};

// A deal record of the test's own.
inline DailyDeal MakeDeal(const std::string& id, EDailyDealType type, EDailyDealPriceType priceType,
                          std::int32_t crystals = 10) {
    // Both a crystal and a gold price are filled in, and the price type says which one applies.
    DailyDeal deal;
    deal.idConfig.id = id;
    deal.goodConfig.dealType = type;
    deal.goodConfig.amount.count = 3;
    deal.priceConfig.priceType = priceType;
    deal.priceConfig.cystalPrice.count = crystals;
    deal.priceConfig.goldPrice = engine::LargeNumber(500);
    return deal;
}

inline DailyDealSlot MakeSlot(int index, std::vector<DailyDealChancePair> pairs, std::int32_t purchases = 1) {
    DailyDealSlot slot;
    slot.slotIndex = index;
    // The purchases are how often the slot's deal can be bought before it is sold out.
    slot.amount.count = purchases;
    slot.dealsConfig.dealChancePairs = std::move(pairs);
    return slot;
}

// The service over the test's deals, facts, purse, clock and random
// script, in a data folder of its own; Start plays the load and the
// load-complete start, Restart a later start over the same file.
class DailyDealsTest : public ::testing::Test {
protected:
    // One slot, a full reset after one day, and one manual refresh whose allowance returns after
    // four hours. A test that needs other limits changes the settings before Start.
    DailyDealsTest() {
        settings.dealsCount = 1;
        settings.dealsResetDelayTime = TimeData(1, 0, 0, 0);
        settings.maxDealsManualResets = 1;
        settings.dealsManualResetDelayTime = TimeData(0, 4, 0, 0);
        random = std::make_shared<engine::ScriptedRandom>();
    }

    // The order matters: Load brings in the saved state, and Initialize then decides what has to
    // be drawn. Any draw takes its number from the script, so the numbers are pushed before this
    // call.
    DailyDealsService& Start() {
        service = std::make_shared<DailyDealsService>();
        service->Construct(&settings, &catalogue, world, purse, tutorials, clock, *random, nullptr, nullptr);
        service->Load();
        service->Initialize();
        return *service;
    }
    // Writes the file as the save service would, then starts again.
    DailyDealsService& Restart() {
        // Reads the state of the running service, so Start must have been called before.
        WriteFile(service->GetData());
        return Start();
    }
    void WriteFile(const DailyDealsData& data) const {
        engine::json::Json json = engine::json::ToJson(data);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the next Load opens it.
        std::ofstream(folder.Path() / "DailyDealsData.json") << json.dump();
    }
    // Moves the clock only; a running service notices the new time when it is next asked or its
    // timers are updated.
    void Hours(double hours) { clock.Advance(hours * 3600.0); }

    TempDataFolder folder;
    DailyDealsSettings settings;
    DailyDealsCatalogue catalogue;
    TestDealsWorld world;
    TestPurse purse;
    TestTutorials tutorials;
    engine::ManualClock clock;
    std::shared_ptr<engine::ScriptedRandom> random;
    // Declared last and so released first, before the settings, purse and clock it was constructed
    // with.
    std::shared_ptr<DailyDealsService> service;
};

}  // namespace game::testing
