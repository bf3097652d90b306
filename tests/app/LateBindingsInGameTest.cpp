#include "data/tables/merge/UnitDatabase.h"
#include "gods/altar/IAltarField.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The game scene's tables are bound after its objects are made: what an
// object reads of them reaches it all the same. The altar knows the top
// doll of the chain, so no order it makes asks for a doll past it.
TEST(LateBindingsInGameTest, TheAltarKnowsTheTopOfTheDollChain) {
    engine::io::testing::TempFolder folder("poppet-late-bindings");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    const auto* units = game.Scene().Container().TryResolve<UnitDatabase>();
    const auto* field = game.Scene().Container().TryResolve<IAltarField>();
    ASSERT_NE(units, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_GT(units->GetData().size(), 10u);
    EXPECT_EQ(field->MaxUnitLevel(), static_cast<int>(units->GetData().size()));
}

}  // namespace
}  // namespace game::testing
