/*
 * Checks the three ways a Good gets its contents: its name matched to a kind, JSON read over the
 * defaults, and the constructor for loot. Underscores in a name are ignored, but its letter case
 * has to match.
 */
#include "data/remote/packs/Good.h"

#include "engine/json/Json.h"
#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(GoodRecord, NamesNormaliseWithoutUnderscoresAndOnlyInTheirOwnCase) {
    struct Case {
        std::string name;
        bool parses;
        EGoodName kind;
    };
    const std::vector<Case> cases = {
        {"ReceiveCrystals", true, EGoodName::ReceiveCrystals},
        {"Receive_Crystals", true, EGoodName::ReceiveCrystals},
        {"Skill_Points", true, EGoodName::SkillPoints},
        {"receivecrystals", false, EGoodName::Loot},
        {"RECEIVE_CRYSTALS", false, EGoodName::Loot},
        {"", false, EGoodName::Loot},
    };
    for (const Case& c : cases) {
        Good good;
        // The kind is set beforehand, so the failing rows show that a name that does not match
        // leaves it as it was.
        good.goodName = EGoodName::Loot;
        good.name = c.name;
        EXPECT_EQ(good.TryNormalizeData(), c.parses) << c.name;
        EXPECT_EQ(good.goodName, c.kind) << c.name;
    }
}

TEST(GoodRecord, AbsentFieldsKeepTheirDefaultsAndTheLootConstructorNamesTheKind) {
    Good read;
    engine::json::FromJson(engine::json::Json::parse(R"({"name": "ReceiveCrystals", "receiveCrystalsAmount": 50})"),
                           read);
    EXPECT_EQ(read.receiveCrystalsAmount, 50);
    EXPECT_EQ(read.id, "");
    EXPECT_EQ(read.lootQuantity, 0u);
    EXPECT_FALSE(read.isSkullsOverLimit);
    EXPECT_EQ(read.numberSkillPoints, 0);

    // The first argument does not become the name, which is "Loot" whatever the item.
    const Good loot("Loot-Feather", 3);
    EXPECT_EQ(loot.goodName, EGoodName::Loot);
    EXPECT_EQ(loot.name, "Loot");
    EXPECT_EQ(loot.lootQuantity, 3u);
}

}  // namespace
}  // namespace game
