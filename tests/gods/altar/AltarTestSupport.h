#pragma once

#include "economy/goods/GameResourceService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "gods/MetaGameService.h"
#include "gods/altar/IAltarField.h"
#include "gods/altar/IAltarLoot.h"
#include "gods/altar/IAltarPlatform.h"
#include "gods/altar/RitualAltarService.h"
#include "tests/support/GameSessionTest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A field whose income and spawner level the test sets.
class FakeAltarField final : public IAltarField {
public:
    engine::LargeNumber IncomePerSecond() const override { return income; }
    int SpawnLevel() const override { return spawnLevel; }
    int MaxUnitLevel() const override { return maxLevel; }
    engine::LargeNumber income = 10;
    int spawnLevel = 0;
    int maxLevel = 45;
};

// Loot with fixed ids, owned counts and artifact needs set by the test.
class FakeAltarLoot final : public IAltarLoot {
public:
    std::string RandomLootId(EAltarLootKind kind) override { return kind == EAltarLootKind::Rare ? "Rare" : "Common"; }
    int OwnedLoot(const std::string& id) const override {
        const auto found = owned.find(id);
        return found == owned.end() ? 0 : found->second;
    }
    std::vector<std::pair<std::string, int>> ArtifactNeeds() const override { return needs; }
    std::map<std::string, int> owned;
    std::vector<std::pair<std::string, int>> needs;
};

// Ads whose success the test delivers by hand; a purchase count it sets.
class FakeAltarPlatform final : public IAltarPlatform {
public:
    void ShowRewarded(const std::string& placement, std::function<void()> onSuccess) override {
        placements.push_back(placement);
        pending = std::move(onSuccess);
    }
    bool IsRewardedReady() const override { return ready; }
    bool RewardedAdsEnabled() const override { return true; }
    int PurchaseCount() const override { return purchases; }
    engine::Connection SubscribePurchased(std::function<void()> listener) override {
        return purchased.Subscribe(std::move(listener));
    }
    // The ad pays.
    void Pay() {
        auto pay = std::move(pending);
        pending = nullptr;
        if (pay) pay();
    }
    std::vector<std::string> placements;
    std::function<void()> pending;
    bool ready = true;
    int purchases = 0;
    engine::Event<> purchased;
};

// The altar over the game scene's gods, wallet, skulls and goods, with the
// field, loot and ads of the test; built by hand, loaded by the test.
class AltarTest : public GameSessionTest {
protected:
    void SetUp() override {
        Restart();
        ASSERT_NE(gods, nullptr);
        ASSERT_GT(gods->CharacterCount(), 0);
        settings = RitualAltarSettings::Shipped();
        remote.texts.erase("altar_ritual_skip_mode");
    }

    // A new game scene (the field emptied) for the next case of a table.
    void Restart() {
        altar.reset();
        FreshStart();
        gods = session->engine.Scenes().ActiveScene()->FindObjectOfType<MetaGameService>();
    }

    // A new altar (saved section or none), loaded.
    RitualAltarService& NewAltar(std::optional<RitualAltarData> saved = std::nullopt) {
        altar = std::make_shared<RitualAltarService>();
        altar->Construct(clock, random, settings, *gods, *session->wallet, *session->goods, loot, field, &platform,
                         &remote, nullptr, nullptr, nullptr, session->signals);
        altar->Load(std::move(saved));
        return *altar;
    }

    // The section as the main save keeps it, read back.
    RitualAltarData Saved() const {
        RitualAltarData copy;
        engine::json::FromJson(engine::json::ToJson(altar->GetSectionData()), copy);
        return copy;
    }

    // Everything an order asks: its doll on the field, its skulls and its gold.
    void Afford(const RitualAltarOrder& order) {
        const int level = order.AskedUnitLevel();
        if (level > 0) {
            session->CurrentRoom().SpawnUnit(SpawnUnitContext(level - 1, {}, EBoxType::None, false));
        }
        session->skulls->AddSkulls(order.AskedSkulls(), true);
        session->wallet->TryAddGold(order.GetCost());
    }
    void SetCrystals(int crystals) {
        session->wallet->TrySubtractCrystal(session->wallet->Crystal());
        session->wallet->TryAddCrystal(crystals);
    }
    int Dolls(int level) const {
        int count = 0;
        for (const UnitController* unit : session->CurrentRoom().UnitsOnFiled()) {
            count += unit->GetLevel() == level - 1 ? 1 : 0;
        }
        return count;
    }
    void Seconds(double seconds) {
        clock.Advance(seconds);
        altar->Tick();
    }

    MetaGameService* gods = nullptr;
    RitualAltarSettings settings;
    FakeAltarField field;
    FakeAltarLoot loot;
    FakeAltarPlatform platform;
    std::shared_ptr<RitualAltarService> altar;
};

}  // namespace game::testing
