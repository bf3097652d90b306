/*
 * Checks that a saved world is brought back in line with the world's definition in the game's
 * tables. A test builds a sound saved world, damages it where needed, and lets the repair compare
 * it with the plan of rooms worked out from the world's node, the merge chains and the saved chain
 * ids. It then looks at the number of repairs returned, the log, and the rooms with their dolls. A
 * world that needs no repair must give 0, log nothing and keep its records.
 */
#include "engine/log/Log.h"
#include "field/world/WorldRepair.h"
#include "tests/support/GameTestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

const GameTables& Tables() { return TestGameData().tables; }

// A saved room of the chain, with one doll of each of the given nodes.
std::shared_ptr<RoomData> SavedRoom(const std::string& chainId, int startLevel,
                                    const std::vector<std::string>& dolls = {}) {
    auto room = std::make_shared<RoomData>();
    room->chainId = chainId;
    room->startLevel = startLevel;
    room->currentLevel = 6;
    room->haveSpawn = true;
    // A chain without a row leaves the node at its default; the case of Chain-99 depends on this
    // to build a room the tables do not know.
    if (const RoomNodeVo* row = Tables().roomNodes.GetRoomByChain(chainId)) room->node = *row;
    int x = 0;
    for (const std::string& node : dolls) {
        auto doll = std::make_shared<UnitData>();
        doll->data.id = node;
        doll->data.mergeNodeId = node;
        // The dolls stand side by side from (0, 0) on, so no two of one saved room share a cell.
        doll->gridPosition = {x++, 0};
        room->units.Add(doll);
    }
    return room;
}

// The shipped world with its three rooms as a game of this version saves them.
WorldData SavedWorld() {
    WorldData world;
    world.node = *Tables().worldNodes.GetNodeById("World-01");
    // The list of rooms has to be created before any room can be added to it.
    world.rooms.emplace();
    const char* chains[] = {"Chain-01", "Chain-02", "Chain-03"};
    for (int i = 0; i < 3; ++i) {
        auto room = SavedRoom(chains[i], 15 * i);
        room->position.x = 10.0f * static_cast<float>(i);
        world.rooms->Add(room);
    }
    return world;
}

// The saved chain ids are gathered in world order before the repair starts changing the list. The
// last argument is the distance between rooms, the same 10 that SavedWorld uses to place them at
// 0, 10 and 20.
int Repair(WorldData& world) {
    std::vector<std::string> saved;
    for (const auto& room : world.rooms->Items()) saved.push_back(room->chainId);
    return RepairWorldRooms(world, PlanWorldRooms(world.node, Tables().mergeChains, saved), Tables().mergeChains,
                            Tables().roomNodes, 10.0f);
}

// The ids of the dolls of each room, in world order.
std::vector<std::vector<std::string>> DollsByRoom(const WorldData& world) {
    std::vector<std::vector<std::string>> rooms;
    for (const auto& room : world.rooms->Items()) {
        std::vector<std::string> dolls;
        for (const auto& doll : room->units.Items()) dolls.push_back(doll->data.id);
        rooms.push_back(dolls);
    }
    return rooms;
}

TEST(WorldRepair, TheShippedWorldPlansItsThreeChainsOneAfterAnother) {
    const std::vector<PlannedRoom> plan =
        PlanWorldRooms(*Tables().worldNodes.GetNodeById("World-01"), Tables().mergeChains, {});
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].chainId, "Chain-01");
    EXPECT_EQ(plan[1].chainId, "Chain-02");
    EXPECT_EQ(plan[2].chainId, "Chain-03");
    EXPECT_EQ(plan[1].startLevel, 15);
    EXPECT_EQ(plan[2].startLevel, 30);
    for (const PlannedRoom& room : plan) EXPECT_TRUE(room.haveSpawn);

    // The second chain here is known, yet the plan is empty: planning stops at the first unknown
    // chain instead of skipping it.
    WorldNodeVo unknownChains{"World-01", "Chain-99", "Chain-02", ""};
    EXPECT_TRUE(PlanWorldRooms(unknownChains, Tables().mergeChains, {}).empty())
        << "a chain the data lacks ends the plan";
}

// Saved worlds that do not match the game's data come back as its three
// rooms, in order, each with its chain's levels; every doll whose chain a
// room plays is kept, in that room.
TEST(WorldRepair, RoomsAreRebuiltFromTheWorldsDefinitionKeepingTheDollsThatFit) {
    // The expected dolls are listed by room after the repair, in order. Each chain covers 15
    // levels, so Doll-16 and Doll-17 belong to the second room and Doll-33 to the third, whatever
    // room held them before. In the case of 150 rooms, the 147 extra ones fold into the first room
    // with one doll each.
    const struct {
        const char* name;
        std::function<void(WorldData&)> damage;
        std::vector<std::vector<std::string>> dolls;  // after the repair
    } cases[] = {
        {"rooms out of order",
         [](WorldData& w) {
             auto rooms = w.rooms->Items();
             rooms[0]->units.Add(SavedRoom("Chain-01", 0, {"Doll-02"})->units.Items()[0]);
             w.rooms->Clear();
             for (int i : {2, 0, 1}) w.rooms->Add(rooms[static_cast<std::size_t>(i)]);
         },
         {{"Doll-02"}, {}, {}}},
        {"a room of an unknown chain holding dolls of the second",
         [](WorldData& w) { w.rooms->Add(SavedRoom("Chain-99", 45, {"Doll-16", "Doll-17"})); },
         {{}, {"Doll-16", "Doll-17"}, {}}},
        {"150 rooms",
         [](WorldData& w) {
             for (int i = 0; i < 147; ++i) w.rooms->Add(SavedRoom("Chain-01", 0, {"Doll-03"}));
         },
         // The room finds cells for as many as it can hold and drops the rest.
         {std::vector<std::string>(147, "Doll-03"), {}, {}}},
        {"a missing room", [](WorldData& w) { w.rooms->Remove(w.rooms->Items()[1].get()); }, {{}, {}, {}}},
        {"a doll of the third chain in the first room",
         [](WorldData& w) { w.rooms->Items()[0]->units.Add(SavedRoom("Chain-03", 30, {"Doll-33"})->units.Items()[0]); },
         {{}, {}, {"Doll-33"}}},
        {"start levels at the ends of int",
         [](WorldData& w) {
             w.rooms->Items()[0]->startLevel = 2147483647;
             w.rooms->Items()[1]->startLevel = -2147483647 - 1;
         },
         {{}, {}, {}}},
        {"a room row and a place that are not its own",
         [](WorldData& w) {
             w.rooms->Items()[2]->node.id = "Room-01";
             w.rooms->Items()[2]->position.x = 1e30f;
         },
         {{}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldData world = SavedWorld();
        c.damage(world);
        // The capture starts after the damage is done, so what it holds comes from the repair
        // alone.
        engine::log::Capture capture;
        EXPECT_GT(Repair(world), 0);
        EXPECT_FALSE(capture.Entries().empty()) << "every repair is reported";
        ASSERT_EQ(world.rooms->Size(), 3u);
        const char* chains[] = {"Chain-01", "Chain-02", "Chain-03"};
        const char* rows[] = {"Room-01", "Room-02", "Room-03"};
        for (std::size_t i = 0; i < 3; ++i) {
            const RoomData& room = *world.rooms->Items()[i];
            EXPECT_EQ(room.chainId, chains[i]);
            EXPECT_EQ(room.startLevel, static_cast<int>(15 * i));
            EXPECT_EQ(room.node.id, rows[i]);
            EXPECT_FLOAT_EQ(room.position.x, 10.0f * static_cast<float>(i));
            EXPECT_TRUE(room.haveSpawn);
        }
        EXPECT_EQ(DollsByRoom(world), c.dolls);
    }
}

TEST(WorldRepair, AWorldThatMatchesItsDataIsLeftAsItWas) {
    WorldData world = SavedWorld();
    world.rooms->Items()[1]->units.Add(SavedRoom("Chain-02", 15, {"Doll-20"})->units.Items()[0]);
    // Comparing these vectors compares pointers, not contents, so a room rebuilt with equal values
    // would fail. Holding the old records also keeps them alive, so a new one cannot turn up at
    // the same address.
    const std::vector<std::shared_ptr<RoomData>> before = world.rooms->Items();
    engine::log::Capture capture;
    EXPECT_EQ(Repair(world), 0);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(world.rooms->Items(), before) << "the very records stay";
}

}  // namespace
}  // namespace game::testing
