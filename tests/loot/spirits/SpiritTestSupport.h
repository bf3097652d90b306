#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "economy/links/IAdsShow.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "field/spawning/SpawnService.h"
#include <typeinfo>
#include "app/GameSignals.h"
#include "field/merge/MergedData.h"
#include "field/signals/UnitSignals.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"
#include "loot/spirits/ISpiritConditions.h"
#include "loot/spirits/ISpiritLoot.h"
#include "tests/economy/EconomyTestSupport.h"

#include <gtest/gtest.h>

namespace game::testing {

class FakeConditions final : public ISpiritConditions {
public:
    bool SomeTutorialIsLaunched() const override { return tutorial; }
    bool IsUpgradeTableOpened() const override { return stripOpened; }
    bool IsAltarTutorialCompleted() const override { return altarTutorialDone; }
    bool HasAltarOrderDoll() const override { return hasOrderDoll; }
    int InAppBoughtCount() const override { return purchases; }

    bool tutorial = false;
    bool stripOpened = true;
    bool altarTutorialDone = true;
    bool hasOrderDoll = false;
    int purchases = 0;
};

// A catalogue of "Bone" (ordinary) and "Eye" (rare); every draw gives the first item of the kind.
class FakeLoot final : public ISpiritLoot {
public:
    bool IsLootInCatalogue(std::string_view id) const override { return id == "Bone" || id == "Eye"; }
    std::vector<std::string> GenerateRandomLoot(ELootType type, int count) override {
        draws.push_back(type);
        return std::vector<std::string>(static_cast<std::size_t>(count), type == ELootType::Rare ? "Eye" : "Bone");
    }
    std::vector<ELootType> draws;
};

// Rewarded ads that answer when the test says so.
class FakeAds final : public IAdsShow {
public:
    bool IsAdReady() const override { return ready; }
    bool AdsEnabled() const override { return enabled; }
    void Show(const std::string& placement, std::function<void()> onRewarded,
              std::function<void()> onFailed) override {
        placements.push_back(placement);
        if (!enabled) {
            onRewarded();
            return;
        }
        rewarded = std::move(onRewarded);
        failed = std::move(onFailed);
    }
    engine::Event<bool>& ReadyChanged() override { return readyChanged; }

    bool ready = true;
    bool enabled = true;
    std::vector<std::string> placements;
    std::function<void()> rewarded;
    std::function<void()> failed;
    engine::Event<bool> readyChanged;
};

// The spirit service built by hand: two types "Imp" (a boss at 50 %) and
// "Wisp", the spawn timers, the boosters and the reward popup, with fakes
// for the gates, the loot and the ads.
class SpiritTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The spawn service is built without the energy it may be given: the
        // static libraries are told here to keep the energy's classes.
        linkedTypes = {&typeid(EnergyService), &typeid(PlayerEnergyMechanicSwitcher)};
        DeclareGameSignals(bus);
        remote.longs["evil_spirit_merges_for_spawn"] = 20;
        remote.longs["evil_spirit_safe_time"] = 10;
        remote.longs["evil_spirit_more_loot"] = 1;
        table.SetRows({{1, 0, "Imp", true, 50.0f}, {2, 0, "Wisp", false, 0.0f}});
        // The two types with nothing but their ids: no picture, sound or boss look.
        const auto typed = [](std::string id) {
            EvilSpiritResource resource;
            resource.typeId = std::move(id);
            return resource;
        };
        resources = EvilSpiritResources({typed("Imp"), typed("Wisp")});
        Build();
    }

    // New services over the same settings, tables and fakes, none loaded yet.
    void Build() {
        spirits.reset();
        popup.reset();
        spawn.reset();
        boosters.reset();
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        spawn = std::make_shared<SpawnService>();
        spawn->Construct(nullptr, nullptr, bus, nullptr, nullptr, boosters.get(), nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, random, clock, &remote);
        popup = std::make_shared<EvilSpiritPopup>();
        popup->Construct(nullptr, nullptr, spawn.get(), &ads, nullptr, nullptr);
        spirits = std::make_shared<EvilSpiritService>();
        spirits->Construct(bus, &settings, &table, &resources, random, clock, spawn.get(), nullptr, popup.get(),
                           boosters.get(), nullptr, nullptr, nullptr, &conditions, &loot, &remote, nullptr);
    }

    // Loads the section (none: a new game) and lets the safe time pass.
    void Load(std::optional<EvilSpiritData> data = std::nullopt) {
        spirits->Load(std::move(data));
        clock.Advance(11.0);
    }
    void Merge(int times = 1) {
        for (int i = 0; i < times; ++i) bus.Fire(MergedSignal(MergedData{}, {}, 1, {}));
    }
    // Taps until the spirit is gone; the taps it took.
    int TapToDeath(int limit = 1000) {
        int taps = 0;
        while (spirits->IsSpiritSpawned() && taps < limit) {
            spirits->EvilSpiritButtonTaped({});
            ++taps;
        }
        return taps;
    }
    // The section as the main save would keep it, read back.
    EvilSpiritData Saved() const {
        EvilSpiritData copy;
        engine::json::FromJson(engine::json::ToJson(spirits->GetSectionData()), copy);
        return copy;
    }

    std::vector<const std::type_info*> linkedTypes;
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::ScriptedRandom random{std::make_shared<engine::SystemRandom>(5)};
    engine::SignalBus bus;
    FakeRemote remote;
    EvilSpiritSettings settings;
    EvilSpiritDatabase table;
    EvilSpiritResources resources;
    FakeConditions conditions;
    FakeLoot loot;
    FakeAds ads;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<SpawnService> spawn;
    std::shared_ptr<EvilSpiritPopup> popup;
    std::shared_ptr<EvilSpiritService> spirits;
};

}  // namespace game::testing
