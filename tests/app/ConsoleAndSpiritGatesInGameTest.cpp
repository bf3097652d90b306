#include "data/remote/packs/Good.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "loot/spirits/ISpiritConditions.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using engine::log::Level;

// What the god commands may change of one god.
struct GodState {
    bool opened = false;
    int level = 0;
    int skillPoints = 0;
    bool operator==(const GodState&) const = default;
};
void PrintTo(const GodState& god, std::ostream* out) {
    *out << (god.opened ? "open" : "closed") << " at level " << god.level << " with " << god.skillPoints << " points";
}

std::vector<GodState> TakeGods(const MetaGameService& gods) {
    std::vector<GodState> states;
    for (int index = 0; index < gods.CharacterCount(); ++index) {
        const MetaCharacterData* god = gods.GetCharacterByIndex(index);
        states.push_back({gods.CharacterIsOpened(index), god != nullptr ? god->level : -1,
                          god != nullptr ? god->skillPoints : -1});
    }
    return states;
}

// The god commands typed into the shipped game's console with a number past
// the god list name no god: they say so and leave every god as it was,
// while the last god's own number still reaches it.
TEST(ConsoleInGameTest, GodCommandsPastTheGodListChangeNoGod) {
    engine::io::testing::TempFolder folder("poppet-god-commands");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* gods = game.Find<MetaGameService>();
    ASSERT_NE(gods, nullptr);
    const int count = gods->CharacterCount();
    ASSERT_GT(count, 1);
    const std::string past = std::to_string(count + 1);

    const std::vector<GodState> before = TakeGods(*gods);
    for (const std::string& line : {"character.open " + past, "character.setLevel " + past + " 7",
                                    "character.setSkillPoints " + past + " 5", "character.reset " + past}) {
        SCOPED_TRACE(line);
        engine::log::Capture capture;
        EXPECT_EQ(game.Console().Execute(line), DebugCommandOutcome::Ran);
        EXPECT_TRUE(capture.Contains(Level::Warning, "Character not found"));
        EXPECT_EQ(TakeGods(*gods), before);
    }

    game.Console().Execute("character.setLevel " + std::to_string(count) + " 7");
    EXPECT_EQ(gods->GetCharacterByIndex(count - 1)->level, 7) << "the last god's own number reaches it";
}

// The spirits' gate asks the altar's regular order: the player holds its
// doll once an open doll of the first level it asks for stands on the
// field.
TEST(SpiritGatesInGameTest, TheAltarOrderDollIsTheRegularOrdersFirstDoll) {
    engine::io::testing::TempFolder folder("poppet-spirit-gates");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    auto* altar = game.Find<RitualAltarService>();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(altar->RegularOrder()) << "the altar has its regular order";
    std::optional<int> level;
    for (const Good& good : altar->RegularOrder()->GetOrder()) {
        if (good.goodName == EGoodName::Unit) {
            level = good.unitLevel;
            break;
        }
    }
    ASSERT_TRUE(level.has_value()) << "the regular order asks for a doll";
    const auto& conditions = game.engine.Scenes().ActiveScene()->Container().Resolve<ISpiritConditions>();

    game.Console().Execute("unit.delete.all");
    game.Frames(2);
    EXPECT_FALSE(conditions.HasAltarOrderDoll()) << "an empty field holds no doll";
    game.Console().Execute("unit.spawnBox 1 None " + std::to_string(*level));
    game.Frames(120);
    EXPECT_TRUE(conditions.HasAltarOrderDoll()) << "a doll of level " << *level << " stands on the field";
}

}  // namespace
}  // namespace game::testing
