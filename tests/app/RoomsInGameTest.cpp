#include "economy/shop/UnitShop.h"
#include "economy/wallet/WalletService.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

const engine::Vec2 kFieldRight{900.0f, 1000.0f};
const engine::Vec2 kFieldLeft{150.0f, 1000.0f};

std::size_t DollsIn(ShippedGame& game, int room) {
    return game.World().RoomControllers().at(static_cast<std::size_t>(room))->UnitsOnFiled().size();
}

// A later room plays only once the last doll of the room before it has
// been reached: until then no doll spawns there, a swipe does not turn to
// it and the automatic play cannot reach it. Reaching that doll opens the
// room and shows it; its countdown's doll arrives and the player's tap
// opens the box.
TEST(RoomsInGameTest, ALaterRoomPlaysOnlyOnceTheLastDollOfTheRoomBeforeIsReached) {
    engine::io::testing::TempFolder folder("poppet-rooms");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.ReachField());
    const std::vector<GridRoomController*> rooms = game.World().RoomControllers();
    ASSERT_EQ(rooms.size(), 3u);

    game.Frames(2100);
    EXPECT_GT(DollsIn(game, 0), 0u) << "the first room plays";
    EXPECT_EQ(DollsIn(game, 1), 0u) << "no doll spawns in a room not reached";
    EXPECT_EQ(DollsIn(game, 2), 0u);

    for (const auto& [from, to] : {std::pair{kFieldRight, kFieldLeft}, std::pair{kFieldLeft, kFieldRight}}) {
        game.Drag(from, to);
        game.Frames(30);
        EXPECT_EQ(game.World().CurrentRoom(), rooms[0]) << "a swipe does not turn to a room not reached";
    }
    // The last doll of the first room is reached.
    ASSERT_EQ(game.Console().Execute("unit.delete.all"), DebugCommandOutcome::Ran);
    ASSERT_EQ(game.Console().Execute("unit.spawnBox 1 None 15"), DebugCommandOutcome::Ran);
    game.Frames(30);
    EXPECT_EQ(game.World().CurrentRoom(), rooms[1]) << "the room reached is shown";
    // The new dolls' panels, one after the other.
    game.Frames(120);
    for (int i = 0; i < 4; ++i) game.CloseWindows();
    ASSERT_FALSE(game.Windows().IsAnyWindowOpened());
    ASSERT_GT(DollsIn(game, 1), 0u) << "the countdown that waited spawns into the room";

    UnitController* box = nullptr;
    for (UnitController* unit : rooms[1]->UnitsOnFiled()) {
        if (unit->IsState(ECharacterState::InBox) && !unit->IsInFlight()) box = unit;
    }
    ASSERT_NE(box, nullptr);
    const engine::Handle<UnitController> handle = box->GetHandle<UnitController>();
    // A finger held on the box for a moment, as a player taps.
    const engine::Vec2 at = game.camera->WorldToScreenPoint(box->Position()).XY();
    game.Drag(at, at, 2);
    game.Frames(10);
    ASSERT_TRUE(handle.Alive());
    EXPECT_FALSE(handle.Get()->IsState(ECharacterState::InBox)) << "the player's tap opens a box of the room";

    // The automatic play acts on the rooms that play and nowhere else.
    ASSERT_EQ(game.Console().Execute("autoGame"), DebugCommandOutcome::Ran);
    game.Frames(1200);
    EXPECT_EQ(DollsIn(game, 2), 0u);
    EXPECT_NE(game.World().CurrentRoom(), rooms[2]);
}

// The doll shop sells the room on screen at that room's levels: in the
// second room its first row is the room's first doll, bought for its gold
// price and made at that level in that room.
TEST(RoomsInGameTest, TheDollShopOfTheSecondRoomSellsThatRoomsDollsAtTheirPrice) {
    engine::io::testing::TempFolder folder("poppet-rooms-shop");
    ShippedGame game(folder.Path(), ShippedGameClock());
    ASSERT_TRUE(game.ReachField());
    GridRoomController* second = game.World().RoomControllers().at(1);
    // The last doll of the first room is reached; the second room is shown.
    ASSERT_EQ(game.Console().Execute("unit.delete.all"), DebugCommandOutcome::Ran);
    ASSERT_EQ(game.Console().Execute("unit.spawnBox 1 None 15"), DebugCommandOutcome::Ran);
    ASSERT_EQ(game.Console().Execute("gold.add 1000000000"), DebugCommandOutcome::Ran);
    game.Frames(30);
    game.CloseWindows();
    ASSERT_EQ(game.World().CurrentRoom(), second);

    ASSERT_TRUE(game.TapControl("Shop"));
    game.Frames(30);
    auto* shop = game.Find<UnitShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->ItemParams().empty());
    const UnitShopItemParams first = shop->ItemParams().front();
    EXPECT_EQ(first.level, second->StartLevel());
    ASSERT_EQ(first.state, UnitShopItemState::BuyForGold) << "the room's first doll is sold for gold";
    const engine::LargeNumber before = game.Find<WalletService>()->Gold();
    const std::size_t dolls = second->UnitsOnFiled().size();

    ASSERT_TRUE(game.TapControl("Buy"));
    ASSERT_EQ(second->UnitsOnFiled().size(), dolls + 1);
    EXPECT_EQ(second->UnitsOnFiled().back()->GetLevel(), second->StartLevel());
    EXPECT_EQ((before - game.Find<WalletService>()->Gold()).ToNaturalString(), first.goldPrice.ToNaturalString());
}

}  // namespace
}  // namespace game::testing
