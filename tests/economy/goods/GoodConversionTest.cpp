/*
 * Checks how a Good record becomes a grantable resource. GoodFactory has two entries:
 * ConvertGoodToResource builds single goods and gives null for the pack kinds, while
 * CreateResourceByRemoteData takes a record wrapped in PaidOfferRemoteData and builds the packs.
 * In the larger tests a Fill writes the fields of a fresh record, the factory runs, and a Check
 * reads the concrete class through As. Log entries are collected by a Capture on the stack, which
 * has to exist before the conversion. The last test pins the layout of GameResourceLinks.
 */
#include "economy/goods/ChargingStation.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/DisableAdsPack.h"
#include "economy/goods/FullAdditionalPack.h"
#include "economy/goods/GoldAlmanac.h"
#include "economy/goods/GoldByTimeResource.h"
#include "economy/goods/GoodFactory.h"
#include "economy/goods/LevelOfCurrentGoddessResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/MagicSword.h"
#include "economy/goods/MinUnitLevelResource.h"
#include "economy/goods/OpenTheGoddessResource.h"
#include "economy/goods/ReceiveEnergyAmount.h"
#include "economy/goods/SkillPointResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

using Fill = std::function<void(Good&)>;
using Check = std::function<void(const IGameResource&)>;

// The good as its class (a good of another class throws std::bad_cast).
template <class T>
const T& As(const IGameResource& good) {
    return dynamic_cast<const T&>(good);
}

// Every kind of good record, the good it gives and the fields it keeps.
struct ConversionCase {
    EGoodName kind;
    Fill fill;
    std::string good;  // empty: none
    // Run only when a good is expected, after its presence and name are confirmed, so it may cast
    // without a null test.
    Check check;
};

// Stands in rows that expect no good, where it is not called, and in the MinUnitLevelResource row,
// where the name alone is compared.
void Skip(const IGameResource&) {}

// One row per EGoodName member; the test compares the row count with the enum, so a new member
// needs a row here.
std::vector<ConversionCase> Conversions() {
    return {
        {EGoodName::ReceiveCrystals, [](Good& g) { g.receiveCrystalsAmount = 40; }, "CrystalResource",
         [](const IGameResource& r) { EXPECT_EQ(As<CrystalResource>(r).Number, 40); }},
        {EGoodName::ReceiveGoldByTime,
         [](Good& g) {
             // Both spans add up: 2 * 60 + 30 = 150 seconds.
             g.receiveGoldByTimeSpanInSeconds = 30;
             g.receiveGoldByTimeSpanInMinutes = 2;
         },
         "GoldByTimeResource", [](const IGameResource& r) { EXPECT_EQ(As<GoldByTimeResource>(r).NumberOfSec, 150); }},
        {EGoodName::IncreaseMinUnitLevel, [](Good&) {}, "MinUnitLevelResource", Skip},
        {EGoodName::OpenTheGoddess,
         [](Good& g) {
             // The record counts gods from 1 and the resource from 0, so 1 becomes index 0. A 0
             // here is refused, as the test of bad amounts shows.
             g.openTheGoddessNumberOfGod = 1;
             g.openTheGoddessLevel = 100;
         },
         "OpenTheGoddessResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<OpenTheGoddessResource>(r).IndexOfGoddess, 0);
             EXPECT_EQ(As<OpenTheGoddessResource>(r).GoddessLevel, 100);
         }},
        {EGoodName::Loot,
         [](Good& g) {
             g.id = "Candle";
             g.lootQuantity = 7;
         },
         "LootResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<LootResource>(r).Id, "Candle");
             EXPECT_EQ(As<LootResource>(r).Number, 7);
         }},
        {EGoodName::ReceiveUnit,
         [](Good& g) {
             // Both level fields are set, to different numbers, so the check shows which one this
             // kind reads: receiveUnitLevel, 4, and not unitLevel, 9.
             g.receiveUnitLevel = 4;
             g.unitLevel = 9;
             g.isUnitUpgradeMode = true;
         },
         "UnitResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<UnitResource>(r).Level, 4);
             EXPECT_TRUE(As<UnitResource>(r).IsUnitUpgradeMode);
         }},
        {EGoodName::AddLevelCurrentGodness, [](Good& g) { g.addingLevelsNumber = 3; }, "LevelOfCurrentGoddessResource",
         [](const IGameResource& r) { EXPECT_EQ(As<LevelOfCurrentGoddessResource>(r).Number, 3); }},
        {EGoodName::Skulls,
         [](Good& g) {
             g.skullsNumber = 12;
             g.isSkullsOverLimit = true;
         },
         "SkullsResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<SkullsResource>(r).Number, 12);
             EXPECT_TRUE(As<SkullsResource>(r).IsOverLimit);
         }},
        {EGoodName::Unit,
         [](Good& g) {
             // The same two levels as for ReceiveUnit, but this kind reads unitLevel and gets 9.
             // The upgrade flag is left alone and must come out false.
             g.receiveUnitLevel = 4;
             g.unitLevel = 9;
         },
         "UnitResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<UnitResource>(r).Level, 9);
             EXPECT_FALSE(As<UnitResource>(r).IsUnitUpgradeMode);
         }},
        {EGoodName::ChargingStation, [](Good& g) { g.additionalMaxPlayerEnergyPercents = 100; }, "", Skip},
        {EGoodName::MagicSword, [](Good& g) { g.additionalDamageToSpiritPercent = 50; }, "", Skip},
        {EGoodName::GoldAlmanac, [](Good& g) { g.additionalCharacterLevelsPercents = 50; }, "", Skip},
        {EGoodName::FullAdditionalPack, [](Good& g) { g.receiveCrystalsAmount = 500; }, "", Skip},
        {EGoodName::ReceiveEnergyAmount, [](Good& g) { g.receiveEnergyAmount = 25; }, "ReceiveEnergyAmount",
         [](const IGameResource& r) { EXPECT_EQ(As<ReceiveEnergyAmount>(r).Amount, 25); }},
        {EGoodName::DisableAdsPack, [](Good& g) { g.receiveCrystalsAmount = 150; }, "", Skip},
        {EGoodName::SkillPoints,
         [](Good& g) {
             g.numberSkillPoints = 6;
             // Taken over unchanged as CharacterIndex, unlike the god number of OpenTheGoddess,
             // which is lowered by 1.
             g.goddessIndex = 2;
         },
         "SkillPointResource",
         [](const IGameResource& r) {
             EXPECT_EQ(As<SkillPointResource>(r).Number, 6);
             EXPECT_EQ(As<SkillPointResource>(r).CharacterIndex, 2);
         }},
    };
}

TEST(GoodConversionTest, EveryKindOfRecordGivesItsGood) {
    const std::vector<ConversionCase> cases = Conversions();
    // Only the counts are compared, so each kind must be listed once for this to mean full
    // coverage.
    ASSERT_EQ(cases.size(), EnumUtils<EGoodName>::Members().size());
    // One capture spans the whole loop: valid records convert without a single log entry, and so
    // do the packs that give null here.
    engine::log::Capture log;
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(EnumUtils<EGoodName>::NameOf(c.kind)));
        Good record(c.kind);
        c.fill(record);
        const GameResource good = GoodFactory::ConvertGoodToResource(record);
        // Null is the expected answer for packs; continue keeps the lines below from reading
        // through it.
        if (c.good.empty()) {
            EXPECT_EQ(good, nullptr);
            continue;
        }
        ASSERT_NE(good, nullptr);
        ASSERT_EQ(good->Name(), c.good);
        c.check(*good);
    }
    EXPECT_TRUE(log.Entries().empty());
}

// The caller pushes whatever the factory returns, so a null holds its place and later goods keep
// their index.
TEST(GoodConversionTest, AListKeepsItsLengthWithANoneForEachPack) {
    Good crystals(EGoodName::ReceiveCrystals);
    crystals.receiveCrystalsAmount = 10;
    Good almanac(EGoodName::GoldAlmanac);
    Good outside;
    outside.goodName = static_cast<EGoodName>(99);
    GameResources goods;
    for (const Good& record : {crystals, almanac, outside, crystals}) {
        goods.push_back(GoodFactory::ConvertGoodToResource(record));
    }
    ASSERT_EQ(goods.size(), 4u);
    EXPECT_NE(goods[0], nullptr);
    EXPECT_EQ(goods[1], nullptr);
    EXPECT_EQ(goods[2], nullptr);
    EXPECT_NE(goods[3], nullptr);
}

// The five kinds for which ConvertGoodToResource gives null become goods on this path.
TEST(GoodConversionTest, PackRecordsGiveTheirPacks) {
    struct Case {
        EGoodName kind;
        std::string good;
        Check check;
    };
    const std::vector<Case> cases = {
        {EGoodName::ChargingStation, "ChargingStation",
         [](const IGameResource& r) {
             EXPECT_EQ(As<ChargingStation>(r).AdditionalMaxPlayerEnergyPercents, 100.0f);
             EXPECT_EQ(As<ChargingStation>(r).ReceiveCrystalsAmount, 150);
         }},
        {EGoodName::MagicSword, "MagicSword",
         [](const IGameResource& r) { EXPECT_EQ(As<MagicSword>(r).AdditionalDamageToSpiritPercent, 60.0f); }},
        {EGoodName::GoldAlmanac, "GoldAlmanac",
         [](const IGameResource& r) { EXPECT_EQ(As<GoldAlmanac>(r).AdditionalCharacterLevelsPercents, 50.0f); }},
        {EGoodName::FullAdditionalPack, "FullAdditionalPack",
         [](const IGameResource& r) { EXPECT_EQ(As<FullAdditionalPack>(r).ReceiveCrystalsAmount, 150); }},
        {EGoodName::DisableAdsPack, "DisableAdsPack",
         [](const IGameResource& r) { EXPECT_EQ(As<DisableAdsPack>(r).ReceiveCrystalsAmount, 150); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.good);
        Good good(c.kind);
        // Every kind gets the same four amounts, so a pack that read a wrong field would show
        // another number: the sword must report 60, not 100 or 50.
        good.receiveCrystalsAmount = 150;
        good.additionalMaxPlayerEnergyPercents = 100;
        good.additionalDamageToSpiritPercent = 60;
        good.additionalCharacterLevelsPercents = 50;
        const GameResource pack = GoodFactory::CreateResourceByRemoteData(PaidOfferRemoteData(true, "", "", good));
        ASSERT_NE(pack, nullptr);
        ASSERT_EQ(pack->Name(), c.good);
        c.check(*pack);
    }
}

// Skulls convert well through ConvertGoodToResource, and an amount of 5 is valid, so it is the
// kind that this path turns down. The entry is Info, not Error.
TEST(GoodConversionTest, APackRecordOfAnotherKindIsLoggedAndGivesNone) {
    engine::log::Capture log;
    Good skulls(EGoodName::Skulls);
    skulls.skullsNumber = 5;
    EXPECT_EQ(GoodFactory::CreateResourceByRemoteData(PaidOfferRemoteData(true, "", "", skulls)), nullptr);
    EXPECT_TRUE(log.Contains(engine::log::Level::Info, "Unknown good name of the remote data: \"Skulls\""));
}

TEST(GoodConversionTest, NegativeOrAbsurdAmountsAreRefusedAndGrantNothing) {
    struct Case {
        std::string name;
        EGoodName kind;
        Fill fill;
    };
    // The largest int of minutes times 60 is 128849018820 seconds, and 3000000000 loot fits 32
    // unsigned bits but not a signed int, whose top is 2147483647. God number 0 and doll level 0
    // are refused because both count from 1.
    const std::vector<Case> cases = {
        {"negative crystals", EGoodName::ReceiveCrystals, [](Good& g) { g.receiveCrystalsAmount = -5; }},
        {"negative seconds", EGoodName::ReceiveGoldByTime, [](Good& g) { g.receiveGoldByTimeSpanInSeconds = -1; }},
        {"minutes past an int of seconds", EGoodName::ReceiveGoldByTime,
         [](Good& g) { g.receiveGoldByTimeSpanInMinutes = std::numeric_limits<int>::max(); }},
        {"god number 0", EGoodName::OpenTheGoddess, [](Good& g) { g.openTheGoddessNumberOfGod = 0; }},
        {"a loot count past an int", EGoodName::Loot, [](Good& g) { g.lootQuantity = 3'000'000'000u; }},
        {"doll level 0", EGoodName::ReceiveUnit, [](Good& g) { g.receiveUnitLevel = 0; }},
        {"negative god levels", EGoodName::AddLevelCurrentGodness, [](Good& g) { g.addingLevelsNumber = -2; }},
        {"negative skulls", EGoodName::Skulls, [](Good& g) { g.skullsNumber = -1; }},
        {"doll level -3", EGoodName::Unit, [](Good& g) { g.unitLevel = -3; }},
        {"negative energy", EGoodName::ReceiveEnergyAmount, [](Good& g) { g.receiveEnergyAmount = -10; }},
        {"negative skill points", EGoodName::SkillPoints, [](Good& g) { g.numberSkillPoints = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture per case, so the error of an earlier row cannot satisfy the check of a
        // later one.
        engine::log::Capture log;
        Good record(c.kind);
        c.fill(record);
        EXPECT_EQ(GoodFactory::ConvertGoodToResource(record), nullptr);
        EXPECT_TRUE(log.Contains(engine::log::Level::Error, "grants nothing"));
    }
    // All three percentages go negative, whichever one the pack reads, and the crystals are not
    // touched, so the refusal comes from the percentage.
    for (EGoodName pack : {EGoodName::ChargingStation, EGoodName::MagicSword, EGoodName::GoldAlmanac}) {
        Good record(pack);
        record.additionalMaxPlayerEnergyPercents = -50;
        record.additionalDamageToSpiritPercent = -50;
        record.additionalCharacterLevelsPercents = -50;
        EXPECT_EQ(GoodFactory::CreateResourceByRemoteData(PaidOfferRemoteData(true, "", "", record)), nullptr);
    }
    Good crystals(EGoodName::DisableAdsPack);
    crystals.receiveCrystalsAmount = -1;
    EXPECT_EQ(GoodFactory::CreateResourceByRemoteData(PaidOfferRemoteData(true, "", "", crystals)), nullptr);
}

// Naming each member in offsetof makes a rename or removal fail to compile. A member added to or
// moved within GameResourceLinks needs the same change in this list.
TEST(GoodConversionTest, TheLinksHoldTheirSeventeenMembersInOrder) {
    const std::vector<std::size_t> offsets = {
        offsetof(GameResourceLinks, gameResourceService),
        offsetof(GameResourceLinks, walletService),
        offsetof(GameResourceLinks, iapOfferGoodResources),
        offsetof(GameResourceLinks, metaGameService),
        offsetof(GameResourceLinks, lootList),
        offsetof(GameResourceLinks, lootInventory),
        offsetof(GameResourceLinks, resourceDatabase),
        offsetof(GameResourceLinks, rootController),
        offsetof(GameResourceLinks, skullsService),
        offsetof(GameResourceLinks, ritualAltarService),
        offsetof(GameResourceLinks, boosterService),
        offsetof(GameResourceLinks, playerEnergy),
        offsetof(GameResourceLinks, evilSpiritService),
        offsetof(GameResourceLinks, iapOfferService),
        offsetof(GameResourceLinks, tableUpgradeService),
        offsetof(GameResourceLinks, interstitialAdsLaunchCondition),
        offsetof(GameResourceLinks, adsRewarded),
    };
    // 17 members of pointer size: 136 bytes where a pointer takes 8. An extra member or padding
    // breaks the equality.
    EXPECT_EQ(sizeof(GameResourceLinks), offsets.size() * sizeof(void*));
    // Offsets listed in the expected order must not decrease; swapping two members in the struct
    // makes one step go down.
    EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
}

}  // namespace
}  // namespace game
