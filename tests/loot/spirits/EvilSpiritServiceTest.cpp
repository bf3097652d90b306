/*
 * Plays the spirit's whole life through the fixture's hand-built services: merges call a spirit,
 * taps wear its health down, and the defeat puts a reward in the popup, where a free or an ad
 * button takes it. Chance and time are scripted, so a draw is pushed before the call that uses it,
 * and the fixture's load moves the clock past the safe time. A restart is a rebuild followed by a
 * load of section data copied out beforehand. The reward table is checked apart from the services,
 * as it needs only plain input.
 */
#include "tests/loot/spirits/SpiritTestSupport.h"

#include <cmath>
#include <limits>

#include "economy/goods/LootResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "loot/spirits/EvilSpiritRewards.h"

namespace game::testing {
namespace {

// Keys come back in the object's own iteration order. The field-order test relies on this, since
// the order it expects is not alphabetical.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// --- Progression --------------------------------------------------------------

TEST_F(SpiritTest, TheFirstSpiritsHealthFollowsTheProgressionWithinItsSpread) {
    Load();
    EvilSpiritProgressionData first;
    first.lastHealth = settings.healthBase;
    // The figures below fit together: 10 damage times 20 hits times a growth of 1.0061686 gives
    // about 201.23 health.
    EXPECT_NEAR(spirits->GetSpiritGrow(), 1.0061686f, 1e-6f);
    EXPECT_EQ(spirits->GetProgressionDamageAmount(first), 10);
    EXPECT_NEAR(spirits->GetHitsAmount(first), 20.0f, 1e-4f);
    EXPECT_NEAR(spirits->GetHealthAmount(first), 201.23f, 0.01f);

    // The spread's two ends and its middle, for a spirit and for a boss.
    struct Case {
        float spread;
        bool boss;
        float health;
    };
    // Rounding to a whole number comes before the boss factor. A spread of 0.9 takes 201.23 to
    // 181.11, rounded to 181, and a boss then has 181 * 1.3 = 235.3, which is not rounded again.
    for (const Case& c : {Case{0.9f, false, 181.0f}, Case{1.1f, false, 221.0f}, Case{1.0f, false, 201.0f},
                          Case{0.9f, true, 181.0f * 1.3f}, Case{1.1f, true, 221.0f * 1.3f}}) {
        random.PushFloat(c.spread);
        EXPECT_FLOAT_EQ(spirits->GetMaxHealth(c.boss, spirits->GetHealthAmount(first)), c.health)
            << c.spread << (c.boss ? " boss" : "");
    }
}

TEST_F(SpiritTest, ASpawnMovesTheProgressionOnAndABossHasThirtyPercentMore) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    ASSERT_TRUE(spirits->IsSpiritSpawned());
    EXPECT_FLOAT_EQ(spirits->GetData().maxHealth, 201.0f);
    EXPECT_EQ(spirits->GetData().progressionData.spiritIndex, 1);
    // The progression keeps the unrounded 201.23 while the spirit itself gets 201, so rounding
    // does not build up from one spirit to the next.
    EXPECT_NEAR(spirits->GetData().progressionData.lastHealth, 201.23f, 0.01f);
    EXPECT_EQ(spirits->MergesNeeded(), 20) << "the remote count from the second spirit on";

    // The console replaces the spirit up, without reward; the next one is stronger.
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Wisp", true);
    EXPECT_EQ(spirits->GetData().spiritTypeId, "Wisp");
    EXPECT_TRUE(spirits->GetData().isBoss);
    // Read after the second spawn, so this is already the new boss's own base health. With a
    // spread of 1.0 its maximum is that value rounded, then multiplied by 1.3.
    const float start = spirits->GetData().progressionData.lastHealth;
    EXPECT_GT(start, 201.23f);
    EXPECT_FLOAT_EQ(spirits->GetData().maxHealth, std::nearbyint(start) * 1.3f);
    EXPECT_FALSE(popup->HasReward()) << "a replaced spirit pays nothing";
}

// The gates are lifted one at a time, and the counter must still read 0 after each blocked batch.
// Merges made behind a closed gate are therefore lost, not saved up for later.
TEST_F(SpiritTest, MergesCallASpiritAfterTheSafeTimeAndOnlyOnceTheCountIsReached) {
    // The service is loaded directly because the fixture's Load would also advance the clock by 11
    // seconds and so skip the safe time of 10 tested here.
    spirits->Load(std::nullopt);
    // 25 is more than the 20 merges needed, so this batch would call a spirit if the safe time did
    // not hold it back.
    Merge(25);
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 0) << "merges within the safe time do not count";
    clock.Advance(11.0);
    conditions.stripOpened = false;
    Merge(5);
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 0) << "nor before the artifact strip opens";
    conditions.stripOpened = true;
    conditions.tutorial = true;
    Merge(5);
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 0) << "nor during a tutorial";
    conditions.tutorial = false;
    // 19 merges stop one short of the 20 needed. The single merge after them reaches the count,
    // calls the spirit and sets the counter back to 0.
    Merge(19);
    EXPECT_FALSE(spirits->IsSpiritSpawned());
    Merge();
    EXPECT_TRUE(spirits->IsSpiritSpawned());
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 0);
    Merge(3);
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 0) << "the counter stands while a spirit is up";
}

// A saved counter can lie above the number now needed, here 57 against 20. The check has to accept
// any count at or past the mark, because a test for equality would never call a spirit again.
TEST_F(SpiritTest, ACounterPastTheMarkStillCallsASpirit) {
    EvilSpiritData saved;
    saved.currentNumbersOfMerges = 57;
    saved.progressionData.spiritIndex = 3;
    Load(saved);
    Merge();
    EXPECT_TRUE(spirits->IsSpiritSpawned());
}

TEST_F(SpiritTest, TheAltarsOrderDollBringsTheFirstSpiritCloserBeforeTheAltarTutorial) {
    conditions.altarTutorialDone = false;
    conditions.hasOrderDoll = true;
    Load();
    Merge();
    // The doll lifts the counter to 17, three short of the 20 needed, and the merge itself makes
    // it 18.
    EXPECT_EQ(spirits->GetData().currentNumbersOfMerges, 20 - 3 + 1);
}

TEST_F(SpiritTest, TheNextTypeDiffersFromTheLastAndTheBossComesByItsChance) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    for (int i = 0; i < 4; ++i) {
        // Copied before the defeat, because the next spawn writes its own type into the same data.
        const std::string last = spirits->GetData().spiritTypeId;
        TapToDeath();
        popup->ButtonFree();
        spirits->SpawnRandomSpirit();
        ASSERT_TRUE(spirits->IsSpiritSpawned());
        EXPECT_NE(spirits->GetData().spiritTypeId, last);
    }
    // "Imp" is a boss when the draw is at most its chance.
    for (const auto& [draw, boss] : {std::pair{50.0f, true}, std::pair{50.5f, false}}) {
        // Putting "Wisp" up first makes it the last type, which leaves "Imp" as the one candidate
        // for the random spawn.
        spirits->SpawnSpirit("Wisp", false);
        // The integer picks the type and the float is the boss draw. At a chance of 50, a draw of
        // exactly 50 still gives a boss and 50.5 does not. The health spread is left unscripted,
        // as no health is checked here.
        random.PushInt(0).PushFloat(draw);
        spirits->SpawnRandomSpirit();
        EXPECT_EQ(spirits->GetData().spiritTypeId, "Imp");
        EXPECT_EQ(spirits->GetData().isBoss, boss) << draw;
    }
}

// --- Damage -------------------------------------------------------------------

TEST_F(SpiritTest, TapsAndBoostersDealTheDamage) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    spirits->EvilSpiritButtonTaped({});
    EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 201.0f - 10.0f);

    boosters->AddBooster(BoosterInitParams(EBoosterType::EvilSpiritDamage, -1.0f, 2.5f));
    boosters->AddBooster(BoosterInitParams(EBoosterType::EvilSpiritDamage, -1.0f, 2.0f));
    // The flat bonuses are summed before rounding, and a half goes to the even neighbour: 2.5 +
    // 2.0 = 4.5 becomes 4.
    EXPECT_EQ(spirits->DamageAmount(), 4) << "4.5 rounds to the even 4";
    boosters->AddBooster(BoosterInitParams(EBoosterType::EvilSpiritDamageMultiplier, -1.0f, 2.0f));
    boosters->AddBooster(BoosterInitParams(EBoosterType::EvilSpiritDamageMultiplier, -1.0f, 1.5f));
    // Multipliers combine by product, 2.0 * 1.5 = 3, and apply to the base and the bonus together:
    // 3 * (10 + 4) = 42.
    EXPECT_FLOAT_EQ(spirits->GetDamage(), 3.0f * (10.0f + 4.0f));
    spirits->EvilSpiritButtonTaped({});
    EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 191.0f - 42.0f);

    // Health stops at 0: the last tap defeats the spirit.
    EXPECT_EQ(TapToDeath(), 4);
    // From 149 health at 42 a tap, three taps leave 23 and the fourth would go 19 below zero, so
    // the value has to be clamped.
    EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 0.0f);
    EXPECT_FALSE(spirits->IsSpiritSpawned());
}

// A negative amount would heal the spirit, infinity would kill it at once, and a NaN would turn
// the health into NaN, after which no comparison with 0 could end the fight. The same spirit takes
// all three values, so its health must stay at 201 throughout.
TEST_F(SpiritTest, DamageThatIsNotAFiniteNonNegativeNumberIsRefused) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    for (float bad : {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        spirits->DamageTheSpirit(bad);
        EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 201.0f) << bad;
    }
}

// --- Timers -------------------------------------------------------------------

TEST_F(SpiritTest, TheSpawnTimersStandWhileASpiritIsUpAndWhileItsAdPlays) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    EXPECT_TRUE(spawn->IsTimerStopped());
    TapToDeath();
    EXPECT_FALSE(spawn->IsTimerStopped()) << "the timers run again at the defeat";
    ASSERT_TRUE(popup->HasReward());

    // With ads enabled the fake only stores the two callbacks, so the ad counts as playing until
    // the test calls one of them.
    popup->ButtonAd();
    EXPECT_TRUE(spawn->IsAdTimerStopped());
    ASSERT_TRUE(ads.failed);
    ads.failed();
    EXPECT_FALSE(spawn->IsAdTimerStopped()) << "a failed ad starts them again";
    EXPECT_TRUE(popup->HasReward()) << "and the player may still choose";

    // The second press hands over fresh callbacks. The first answer settles the reward, and the
    // late failure must neither bring it back nor disturb the timers.
    popup->ButtonAd();
    ads.rewarded();
    ads.failed();  // a late second answer counts for nothing
    EXPECT_FALSE(spawn->IsAdTimerStopped());
    EXPECT_FALSE(popup->HasReward());
}

// No spawn happens in this run, so the load itself has to stop the timers for the restored spirit.
TEST_F(SpiritTest, ASpiritRestoredFromTheSaveStopsTheTimersAgain) {
    EvilSpiritData saved;
    saved.spiritIsSpawned = true;
    saved.spiritTypeId = "Wisp";
    saved.maxHealth = 300.0f;
    saved.spiritHealth = 120.0f;
    Load(saved);
    EXPECT_TRUE(spawn->IsTimerStopped());
    EXPECT_TRUE(spirits->IsSpiritSpawned());
    EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 120.0f);
}

// --- Saved data ---------------------------------------------------------------

TEST_F(SpiritTest, ASavedSpiritThatCannotBeShownIsDroppedWithoutReward) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::string type;
        float maxHealth;
        float health;
    };
    // The NaN rows matter because every ordered comparison with NaN is false: a check written only
    // as "below zero" would let them through.
    for (const Case& c : {Case{"unknown type", "Ghoul", 100, 50}, Case{"no maximum", "Imp", 0, 0},
                          Case{"negative maximum", "Imp", -10, -10}, Case{"health not a number", "Imp", 100, nan},
                          Case{"negative health", "Imp", 100, -1}, Case{"maximum not a number", "Imp", nan, 5}}) {
        Build();
        EvilSpiritData saved;
        saved.spiritIsSpawned = true;
        saved.spiritTypeId = c.type;
        // Set to true so that the check below shows the flag being cleared along with the type,
        // rather than merely left at false.
        saved.isBoss = true;
        saved.maxHealth = c.maxHealth;
        saved.spiritHealth = c.health;
        Load(saved);
        EXPECT_FALSE(spirits->IsSpiritSpawned()) << c.what;
        EXPECT_TRUE(spirits->GetData().spiritTypeId.empty()) << c.what;
        EXPECT_FALSE(spirits->GetData().isBoss) << c.what;
        EXPECT_FALSE(spawn->IsTimerStopped()) << c.what;
    }
    // A health above the maximum is lowered to it; a low start health rises to the base.
    Build();
    EvilSpiritData saved;
    saved.spiritIsSpawned = true;
    saved.spiritTypeId = "Imp";
    saved.maxHealth = 100.0f;
    saved.spiritHealth = 150.0f;
    // Infinity is not a usable start for the progression either, so it too is replaced by the base
    // health.
    saved.progressionData.lastHealth = std::numeric_limits<float>::infinity();
    Load(saved);
    EXPECT_FLOAT_EQ(spirits->GetData().spiritHealth, 100.0f);
    EXPECT_FLOAT_EQ(spirits->GetData().progressionData.lastHealth, settings.healthBase);
}

TEST_F(SpiritTest, TheSectionKeepsItsFieldsInOrder) {
    Load();
    const Json json = engine::json::ToJson(spirits->GetSectionData());
    EXPECT_EQ(KeysOf(json),
              (std::vector<std::string>{"spiritIsSpawned", "maxHealth", "spiritHealth", "currentNumbersOfMerges",
                                        "spiritTypeId", "isBoss", "progressionData", "lastRareLootDropTimestamp",
                                        "pendingReward"}));
    EXPECT_EQ(json["lastRareLootDropTimestamp"], -1);
    EXPECT_EQ(KeysOf(json["progressionData"]), (std::vector<std::string>{"lastHealth", "spiritIndex"}));
}

// The reward is part of the saved section, so it outlives the services that made it. Loading alone
// does not show it; the popup gets it only when the pending reward is offered.
TEST_F(SpiritTest, ARewardNotTakenIsOfferedAgainAfterARestartAndPaidOnce) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", true);
    TapToDeath();
    ASSERT_TRUE(popup->HasReward());
    const EvilSpiritData saved = Saved();
    ASSERT_TRUE(saved.pendingReward.isPending);

    // The game is closed with the popup open, and started again.
    Build();
    Load(saved);
    EXPECT_FALSE(popup->HasReward());
    spirits->OfferPendingReward();
    ASSERT_TRUE(popup->HasReward());
    ASSERT_EQ(popup->RewardForFree().size(), 3u);
    const auto* skulls = dynamic_cast<const SkullsResource*>(popup->RewardForFree()[2].get());
    ASSERT_NE(skulls, nullptr);
    // An ordinary spirit pays 10 skulls here, so 13 shows that the restored reward still remembers
    // the boss.
    EXPECT_EQ(skulls->Number, 13) << "the boss's reward came back";

    int taken = 0;
    const engine::Connection counting = popup->OnGoodsTaken.Subscribe([&taken](bool, bool) { ++taken; });
    popup->ButtonFree();
    popup->ButtonFree();
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Saved().pendingReward.isPending);
    Build();
    Load(Saved());
    spirits->OfferPendingReward();
    EXPECT_FALSE(popup->HasReward()) << "a taken reward is not offered again";
}

// --- Rewards ------------------------------------------------------------------

TEST(EvilSpiritRewardsTest, TheRewardTableOfFreeAndAdByBossAndPurchase) {
    struct Case {
        bool boss;
        bool purchase;
        int freeUnit;
        int freeSkulls;
        std::size_t freeLoot;
        int adUnit;
        std::size_t adLoot;
    };
    // All four rows use spawn level 2. Being a boss raises the free unit and skulls only, a
    // purchase adds loot to the free side only, and the ad side is the same in each row.
    for (const Case& c : {Case{false, false, 5, 10, 0, 7, 1}, Case{true, false, 6, 13, 0, 7, 1},
                          Case{false, true, 5, 10, 1, 7, 1}, Case{true, true, 6, 13, 1, 7, 1}}) {
        EvilSpiritRewardInput input;
        input.isBoss = c.boss;
        input.spawnLevel = 2;
        input.randomLoot = {"Eye"};
        input.isRareLoot = true;
        input.hasPurchase = c.purchase;
        const EvilSpiritPendingReward reward = EvilSpiritRewards::Build(input);
        const GameResources free = EvilSpiritRewards::FreeGoods(reward);
        const GameResources ad = EvilSpiritRewards::AdGoods(reward);
        const std::string label = std::string(c.boss ? "boss" : "spirit") + (c.purchase ? " after a purchase" : "");
        ASSERT_EQ(free.size(), 3 + c.freeLoot) << label;
        ASSERT_EQ(ad.size(), 3 + c.adLoot) << label;
        // The goods have fixed places: the unit at index 1, the skulls at 2 and loot from 3 on.
        // The size checks come first so that these indexes exist, and a reference cast to the
        // wrong kind throws.
        EXPECT_EQ(dynamic_cast<const UnitResource&>(*free[1]).Level, c.freeUnit) << label;
        EXPECT_EQ(dynamic_cast<const SkullsResource&>(*free[2]).Number, c.freeSkulls) << label;
        EXPECT_EQ(dynamic_cast<const UnitResource&>(*ad[1]).Level, c.adUnit) << label;
        EXPECT_EQ(dynamic_cast<const SkullsResource&>(*ad[2]).Number, 20) << label;
        // The input marks its loot as rare in each row, yet the free flag is set only when the
        // free reward really contains that loot.
        EXPECT_EQ(reward.isFreeRareLoot, c.freeLoot > 0) << label;
        EXPECT_TRUE(reward.isAdRareLoot) << label;
    }
}

TEST_F(SpiritTest, LootDropsEveryNthSpiritButNeverFromTheFirst) {
    settings.lootDropFrequency = 1;
    settings.rareLootDelayTime = TimeData(0, 4, 0, 0);
    // "Nowhere" is not in the fake catalogue and must be filtered out, which leaves three basic
    // goods and "Bone" in the ad reward.
    settings.firstMosterAdLoot = {true, {"Bone", "Nowhere"}};
    Build();
    Load();
    auto defeat = [this] {
        random.PushFloat(1.0f);
        spirits->SpawnSpirit("Imp", false);
        TapToDeath();
    };
    defeat();
    EXPECT_TRUE(loot.draws.empty()) << "the first spirit draws no random loot";
    ASSERT_EQ(popup->RewardForAd().size(), 4u) << "only its fixed loot that the catalogue holds";
    EXPECT_EQ(dynamic_cast<const LootResource&>(*popup->RewardForAd()[3]).Id, "Bone");
    popup->ButtonFree();

    defeat();
    ASSERT_EQ(loot.draws.size(), 1u);
    EXPECT_EQ(loot.draws[0], ELootType::Rare) << "never taken: rare";
    EXPECT_EQ(popup->RewardForFree().size(), 3u) << "no purchase: the free reward holds no loot";
    popup->ButtonFree();
    // The loot was drawn for the ad reward, but the player took the free one. The rare time moves
    // when rare loot is taken, not when it is drawn.
    EXPECT_EQ(Saved().lastRareLootDropTimestamp, -1) << "a free reward without loot leaves the rare time";

    defeat();
    popup->ButtonAd();
    ads.rewarded();
    // Exact equality works because the manual clock stands still between the reward and this
    // check.
    EXPECT_EQ(Saved().lastRareLootDropTimestamp, clock.UtcNowTicks());
    defeat();
    EXPECT_EQ(loot.draws.back(), ELootType::Ordinary) << "within the rare-loot delay";
}

TEST_F(SpiritTest, AfterTheNoAdsPurchaseTheAdButtonGrantsAtOnce) {
    Load();
    random.PushFloat(1.0f);
    spirits->SpawnSpirit("Imp", false);
    TapToDeath();
    // Changed while the popup already holds its reward, so the button checks that follow must read
    // the ad state afresh.
    ads.enabled = false;
    ads.ready = false;
    EXPECT_FALSE(popup->IsFreeButtonShown());
    EXPECT_TRUE(popup->IsAdButtonCentered());
    EXPECT_EQ(popup->AdButtonTextKey(), "EvilSpiritPopupDisableAdsButton");
    bool adReward = false;
    const engine::Connection watching =
        popup->OnGoodsTaken.Subscribe([&adReward](bool isAd, bool) { adReward = isAd; });
    // With ads disabled the fake calls the reward callback inside Show itself. The ad timers must
    // therefore not be stopped after Show returns, or nothing would start them again.
    popup->ButtonAd();
    EXPECT_TRUE(adReward);
    EXPECT_FALSE(spawn->IsAdTimerStopped());
    EXPECT_EQ(ads.placements, (std::vector<std::string>{"EvilSpiritReward"}));
}

}  // namespace
}  // namespace game::testing
