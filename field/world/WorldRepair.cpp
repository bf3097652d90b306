/*
 * Works out which rooms a world should hold and bends a saved room list to that plan.
 * PlanWorldRooms turns the node's chains, and the chains they end with, into an ordered list with
 * running start levels. RepairWorldRooms then matches saved records to the list, corrects their
 * fields in place, rehomes dolls from surplus rooms and finally those lying in a room of the wrong
 * chain. The plan must come from the same chain tables as the repair, because both look chains up
 * by id. The world's own list is rewritten last, and only if something was reported.
 */
#include "field/world/WorldRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"

namespace game {
namespace {

using engine::log::Level;

// Start levels stay far from the end of int, whatever the chains' lengths.
constexpr std::int64_t kLastStartLevel = std::numeric_limits<int>::max() / 2;

void Repaired(Level level, const std::string& message) {
    engine::json::ReportRepair(level, "[WorldController][Init] " + message);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool ChainHoldsNode(const MergeChainVo& chain, const std::string& nodeId) {
    return std::find(chain.nodes.begin(), chain.nodes.end(), nodeId) != chain.nodes.end();
}

// The room that takes a doll of another room: the first planned room whose
// chain holds the doll's node.
RoomData* RoomForDoll(const std::vector<std::shared_ptr<RoomData>>& rooms, const MergeChainDatabase& chains,
                      const UnitData& doll) {
    // The earliest planned room wins when several chains hold the node. The rooms are dereferenced
    // unchecked, so the list must hold no null.
    for (const std::shared_ptr<RoomData>& room : rooms) {
        const MergeChainVo* chain = chains.GetChainById(room->chainId);
        if (chain != nullptr && ChainHoldsNode(*chain, doll.data.mergeNodeId)) return room.get();
    }
    // Callers treat null differently: a doll from a dropped room is lost with it, while a doll in
    // a kept room stays where it is.
    return nullptr;
}

}  // namespace

// With chains of 10, 8 and 12 nodes the rooms start at levels 0, 10 and 18, and a room opened at
// the end of the third chain starts at 30.
std::vector<PlannedRoom> PlanWorldRooms(const WorldNodeVo& node, const MergeChainDatabase& chains,
                                        const std::vector<std::string>& savedChainIds) {
    std::vector<PlannedRoom> plan;
    std::set<std::string> planned;
    std::int64_t startLevel = 0;
    const auto add = [&](const std::string& chainId, bool haveSpawn) {
        const MergeChainVo* chain = chains.GetChainById(chainId);
        // Refusing a chain already planned keeps one room per chain and also ends the loop below
        // when chains end with each other in a circle.
        if (chain == nullptr || planned.contains(chainId) || startLevel > kLastStartLevel) return false;
        plan.push_back({chainId, static_cast<int>(startLevel), haveSpawn});
        planned.insert(chainId);
        // The sum is 64-bit, so adding a long chain cannot overflow; the limit checked above keeps
        // the later cast to int in range.
        startLevel += static_cast<std::int64_t>(chain->nodes.size());
        return true;
    };
    // The first empty or refused id stops the walk, so the ids after it are not looked at.
    for (const std::string* chainId : {&node.firstChainId, &node.secondChainId, &node.thirdChainId}) {
        if (chainId->empty() || !add(*chainId, true)) break;
    }
    // Rooms opened when a chain ended, as far as the save holds them.
    while (!plan.empty()) {
        const MergeChainVo* last = chains.GetChainById(plan.back().chainId);
        if (last == nullptr || last->endWith.empty()) break;
        const std::string& next = last->endWith.front();
        // Such a room exists only once play has opened it, so a next chain missing from the save
        // ends the plan without counting as an error.
        if (std::find(savedChainIds.begin(), savedChainIds.end(), next) == savedChainIds.end()) break;
        if (!add(next, false)) break;
    }
    return plan;
}

int RepairWorldRooms(WorldData& world, const std::vector<PlannedRoom>& plan, const MergeChainDatabase& chains,
                     const RoomNodeDatabase& roomNodes, float roomPositionShift) {
    // Without a plan the game's data is at fault, not the save: nothing is dropped.
    if (!world.rooms || plan.empty()) return 0;
    // A copy of the pointers, not of the rooms: indices stay fixed and records stay alive through
    // the repair, but a field written below changes the saved record itself.
    const std::vector<std::shared_ptr<RoomData>> saved = world.rooms->Items();
    int repairs = 0;
    const auto report = [&repairs](Level level, const std::string& message) {
        Repaired(level, message);
        ++repairs;
    };

    std::vector<std::shared_ptr<RoomData>> rooms;
    // Marks the saved rooms a planned room has claimed; what stays unmarked is dropped further
    // down.
    std::vector<bool> used(saved.size(), false);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        const PlannedRoom& planned = plan[index];
        std::shared_ptr<RoomData> room;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            // The first unclaimed record of the chain is taken, so a second room of the same chain
            // is left over. With A, B planned and B, A saved, A is found at 1 and B at 0, which
            // makes two repairs.
            if (!used[i] && saved[i] && saved[i]->chainId == planned.chainId) {
                used[i] = true;
                room = saved[i];
                if (i != index) {
                    report(Level::Warning, "The saved room of the chain " + Quoted(planned.chainId) +
                                               " is field rooms[" + std::to_string(i) + "]; it is room " +
                                               std::to_string(index) + " of the world");
                }
                break;
            }
        }
        if (!room) {
            report(Level::Error, "The saved world has no room of the chain " + Quoted(planned.chainId) +
                                     " (field rooms); it is built anew");
            // Only the chain and the current level are set here. The checks below fill in the
            // rest, and each field that differs from the record's defaults counts as a further
            // repair. The level matches the one WorldRoomRecords::Create gives, so change both
            // together.
            room = std::make_shared<RoomData>();
            room->chainId = planned.chainId;
            room->currentLevel = 6;
        }
        const std::string name = "The saved room of the chain " + Quoted(planned.chainId);
        if (room->startLevel != planned.startLevel) {
            report(Level::Warning, name + " has the field startLevel " + std::to_string(room->startLevel) +
                                       "; its chain starts at level " + std::to_string(planned.startLevel));
            room->startLevel = planned.startLevel;
        }
        if (room->haveSpawn != planned.haveSpawn) {
            report(Level::Warning, name + " has the field haveSpawn " + (room->haveSpawn ? "true" : "false") +
                                       "; the world's data gives " + (planned.haveSpawn ? "true" : "false"));
            room->haveSpawn = planned.haveSpawn;
        }
        // A chain without a room row keeps whatever node the record has. Id and chains decide
        // whether it is stale, and then the whole row is copied.
        if (const RoomNodeVo* row = roomNodes.GetRoomByChain(planned.chainId)) {
            if (room->node.id != row->id || room->node.mergeChains != row->mergeChains) {
                report(Level::Warning, name + " has the field node " + Quoted(room->node.id) +
                                           "; the room row of its chain is " + Quoted(row->id));
                room->node = *row;
            }
        }
        // Rooms stand in a line along x: with a shift of 20, room 2 belongs at x 40.
        const Vector3Data position(static_cast<float>(index) * roomPositionShift, 0.0f, 0.0f);
        if (!(room->position == position)) {
            report(Level::Warning, name + " has the field position (" + std::to_string(room->position.x) + ", " +
                                       std::to_string(room->position.y) + ", " + std::to_string(room->position.z) +
                                       "); its place in the world is x " + std::to_string(position.x));
            room->position = position;
        }
        rooms.push_back(std::move(room));
    }

    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (used[i] || !saved[i]) continue;
        RoomData& dropped = *saved[i];
        report(Level::Error, "The saved room rooms[" + std::to_string(i) + "] of the chain " +
                                 Quoted(dropped.chainId) + " is not a room of the world " + Quoted(world.node.id) +
                                 "; it is dropped, and its " + std::to_string(dropped.units.Size()) +
                                 " dolls go to the rooms of their chains");
        for (const std::shared_ptr<UnitData>& doll : dropped.units.Items()) {
            if (!doll) continue;
            // A doll whose node no planned chain holds finds no home and goes with the dropped
            // room.
            if (RoomData* home = RoomForDoll(rooms, chains, *doll)) {
                home->units.Add(doll);
            }
        }
    }

    // A doll of another room's chain moves to that room.
    for (const std::shared_ptr<RoomData>& room : rooms) {
        const MergeChainVo* chain = chains.GetChainById(room->chainId);
        if (chain == nullptr) continue;
        // Collected before anything moves, so the list being read is not changed during the walk.
        // Dolls just taken from dropped rooms pass this test, since their new room was chosen by
        // the same chain check.
        std::vector<std::shared_ptr<UnitData>> strangers;
        for (const std::shared_ptr<UnitData>& doll : room->units.Items()) {
            if (doll && !ChainHoldsNode(*chain, doll->data.mergeNodeId)) strangers.push_back(doll);
        }
        std::set<const UnitData*> moved;
        for (const std::shared_ptr<UnitData>& doll : strangers) {
            RoomData* home = RoomForDoll(rooms, chains, *doll);
            // A doll no chain claims is not reported and stays in its room.
            if (home == nullptr || home == room.get()) continue;
            report(Level::Warning, "The saved doll " + Quoted(doll->data.id) + " of the room of the chain " +
                                       Quoted(room->chainId) + " (field units) belongs to the chain " +
                                       Quoted(home->chainId) + "; it moves to that room");
            moved.insert(doll.get());
            home->units.Add(doll);
        }
        // Compares addresses, not ids, so two dolls with the same id are told apart. Removal comes
        // after the doll was added to its new home.
        if (!moved.empty()) room->units.KeepIf([&moved](const UnitData& doll) { return !moved.contains(&doll); });
    }

    if (repairs == 0) return 0;
    // Cleared first, since the kept rooms are added again from the start in planned order.
    world.rooms->Clear();
    for (std::shared_ptr<RoomData>& room : rooms) world.rooms->Add(std::move(room));
    return repairs;
}

}  // namespace game
