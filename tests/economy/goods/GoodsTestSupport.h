#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/goods/GameResourceService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IAdsRewarded.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/links/IEvilSpiritService.h"
#include "economy/links/IInterstitialAdsLaunchCondition.h"
#include "economy/links/ILootInventory.h"
#include "economy/links/ILootList.h"
#include "loot/LootInventory.h"
#include "economy/links/IMetaGameService.h"
#include "economy/links/IRitualAltarService.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {

// Gods that keep skill points per god and write down the other calls.
class TestGods final : public IMetaGameService {
public:
    bool CanSubtractSkillPoints(int number, int god) const override {
        const auto found = points.find(god);
        return number >= 0 && found != points.end() && found->second >= number;
    }
    bool TryAddSkillPoints(int number, int god) override {
        if (number < 0) return false;
        points[god] += number;
        return true;
    }
    bool TrySubtractSkillPoints(int number, int god) override {
        if (!CanSubtractSkillPoints(number, god)) return false;
        points[god] -= number;
        return true;
    }
    void AddLevelForCharacter(int god, int count) override {
        calls.push_back(engine::text::Format("AddLevel {0} {1}", god, count));
    }
    void OpenCharacter(int god) override { calls.push_back(engine::text::Format("Open {0}", god)); }
    void SetLevelForCharacter(int god, int level) override {
        calls.push_back(engine::text::Format("SetLevel {0} {1}", god, level));
    }
    float AdditionalCharacterLevelsPercents() const override { return percents; }

    std::map<int, int> points;
    std::vector<std::string> calls;
    float percents = 0.0f;
};

// An altar whose current goddess the test sets.
class TestAltar final : public IRitualAltarService {
public:
    int IndexCurrentGodness() const override { return index; }
    int index = 1;
};

// Spirits whose base damage the test sets.
class TestSpirits final : public IEvilSpiritService {
public:
    float BaseDamageToSpirit() const override { return damage; }
    float damage = 10.0f;
};

class TestAds final : public IAdsRewarded {
public:
    void DisableAds() override { disabled = true; }
    bool disabled = false;
};

class TestInterstitials final : public IInterstitialAdsLaunchCondition {
public:
    void DisableInterstitialsAds() override { disabled = true; }
    bool disabled = false;
};

// The game scene as the game wires it, with the generated art, and with the
// services that are not built yet replaced by the test's own.
class GoodsTest : public GameSessionTest {
protected:
    GameSession& StartGoods() {
        session.reset();
        dataFolder.Clear();
        gods = TestGods{};
        ads = TestAds{};
        interstitials = TestInterstitials{};
        session = std::make_unique<GameSession>(
            clock, random, remote,
            [this](engine::Scene& scene) {
                engine::di::Container& c = scene.Container();
                c.Override<IMetaGameService>(gods);
                c.Override<IRitualAltarService>(altar);
                c.Override<IEvilSpiritService>(spirits);
                c.Override<IAdsRewarded>(ads);
                c.Override<IInterstitialAdsLaunchCondition>(interstitials);
            },
            true);
        // The pack records are the game's own pack service's.
        offers = session->engine.Scenes().ActiveScene()->Container().TryResolve<IIAPOfferService>();
        EXPECT_NE(offers, nullptr);
        return *session;
    }

    GameResourceService& Goods() const { return *session->goods; }
    // The count of a loot id in the game's loot inventory.
    std::uint32_t HeldLoot(std::string_view id) const {
        const auto* inventory = session->engine.Scenes().ActiveScene()->Container().TryResolve<LootInventory>();
        return inventory != nullptr ? inventory->GetLootNum(id) : 0;
    }
    WalletService& Wallet() const { return *session->wallet; }
    GridRoomController& Room() const { return session->CurrentRoom(); }

    // A doll of the world level in a free cell of the room on screen.
    UnitController& Put(int level, EBoxType box = EBoxType::None) {
        const engine::Handle<UnitController> unit = Room().SpawnUnit(SpawnUnitContext(level, {}, box, false));
        EXPECT_TRUE(unit.Alive());
        return *unit.Get();
    }
    // The open dolls of the world level in the room on screen.
    int IdleDolls(int level) const {
        int count = 0;
        for (const UnitController* unit : Room().UnitsOnFiled()) {
            if (unit->GetLevel() == level && unit->IsState(ECharacterState::Idle)) ++count;
        }
        return count;
    }
    int Dolls(int level) const {
        int count = 0;
        for (const UnitController* unit : Room().UnitsOnFiled()) count += unit->GetLevel() == level ? 1 : 0;
        return count;
    }
    // Sets the crystals and the skulls.
    void SetBalances(std::int32_t crystals, std::int32_t skulls) {
        Wallet().TrySubtractCrystal(Wallet().Crystal());
        Wallet().TryAddCrystal(crystals);
        session->skulls->TrySpendSkulls(session->skulls->GetSkullsNumber());
        session->skulls->AddSkulls(skulls, true);
    }
    // The live boosters of a kind.
    // The boosters of the kind that goods added: the gods' skill boosters ("MetaSkill…") are left out.
    std::size_t Boosters(EBoosterType type) const {
        std::size_t count = 0;
        for (const Booster* booster : session->boosters->GetBoostersBy(type, false)) {
            // The gods' skills and the artifacts keep boosters of their own.
            const std::string& id = booster->Id();
            if (id.rfind("MetaSkill", 0) != 0 && id.rfind("TableUpgradeBooster", 0) != 0) ++count;
        }
        return count;
    }
    // The picture's name, or "none".
    static std::string SpriteName(const engine::render::SpriteRef& sprite) { return sprite ? sprite->name : "none"; }

    TestGods gods;
    TestAltar altar;
    TestSpirits spirits;
    IIAPOfferService* offers = nullptr;
    TestAds ads;
    TestInterstitials interstitials;
};

// An operation that the good does not support: a development build stops
// with UnsupportedGoodOperation, a release build logs and answers false.
inline void ExpectUnsupported(const std::function<bool()>& operation) {
#ifdef NDEBUG
    engine::log::Capture log;
    EXPECT_FALSE(operation());
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "does not implement"));
#else
    EXPECT_THROW(operation(), UnsupportedGoodOperation);
#endif
}

}  // namespace game::testing
