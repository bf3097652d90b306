/*
 * Builds the room records of a new world and lines up those of a loaded one with the tables. Bind
 * must come first, since the other methods use its pointers unchecked. BuildNew chains Create
 * calls together, each placed after the last record added, while Repair passes the saved chain ids
 * through PlanWorldRooms into RepairWorldRooms.
 */
#include "field/world/WorldRoomRecords.h"

#include <string>
#include <vector>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/RoomNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/log/Log.h"
#include "field/core/FieldSettings.h"
#include "field/progress/ProgressManager.h"
#include "field/world/WorldData.h"
#include "field/world/WorldRepair.h"
#include "shell/settings/MergeSettings.h"

namespace game {

void WorldRoomRecords::Bind(const RoomNodeDatabase& roomNodes, const UnitDatabase& units,
                            const MergeChainDatabase& mergeChains, ProgressManager& progress,
                            const MergeSettings* mergeSettings) {
    // Only addresses are kept, so the bound objects must outlive this one.
    roomNodes_ = &roomNodes;
    units_ = &units;
    mergeChains_ = &mergeChains;
    progress_ = &progress;
    mergeSettings_ = mergeSettings;
}

float WorldRoomRecords::RoomPositionShift() const {
    return static_cast<float>(FieldSettings::Rooms(FieldSettings::Or(mergeSettings_)).roomPositionShift);
}

void WorldRoomRecords::Repair(WorldData& world) const {
    std::vector<std::string> savedChains;
    // The world must already have a room list here; null records in it are skipped.
    for (const std::shared_ptr<RoomData>& room : world.rooms->Items()) {
        if (room) savedChains.push_back(room->chainId);
    }
    RepairWorldRooms(world, PlanWorldRooms(world.node, *mergeChains_, savedChains), *mergeChains_, *roomNodes_,
                     RoomPositionShift());
}

void WorldRoomRecords::OpenFirstUnitOf(const std::string& chainId) const {
    const MergeChainVo* chain = mergeChains_->GetChainById(chainId);
    if (chain == nullptr || chain->nodes.empty()) return;
    if (const UnitVo* unit = units_->GetNodeByMergeId(chain->nodes.front())) progress_->OpenUnit(unit->id);
}

// The record is returned but not added. The caller must add it before creating the next, or both
// get the same position. A chain without a room row is logged and still yields a record.
std::shared_ptr<RoomData> WorldRoomRecords::Create(const WorldData& world, int startLevel, const std::string& chainId,
                                                   bool haveSpawn) const {
    auto room = std::make_shared<RoomData>();
    if (const RoomNodeVo* node = roomNodes_->GetRoomByChain(chainId)) {
        room->node = *node;
    } else {
        engine::log::Error("[WorldController] No room plays the chain \"" + chainId + "\"");
    }
    Vector3Data position;
    if (world.rooms && !world.rooms->Empty()) {
        position = world.rooms->Items().back()->position;
        position.x += RoomPositionShift();
    }
    room->position = position;
    room->currentLevel = 6;
    room->startLevel = startLevel;
    room->chainId = chainId;
    room->haveSpawn = haveSpawn;
    return room;
}

void WorldRoomRecords::BuildNew(WorldData& world) const {
    // Set before the first-chain check, so a world without chains ends up with an empty list
    // instead of none.
    world.rooms.emplace();
    const WorldNodeVo& node = world.node;
    if (node.firstChainId.empty()) {
        engine::log::Error("[WorldController][Init] The world \"" + node.id + "\" has no first chain; it has no rooms");
        return;
    }
    const auto chainLength = [this](const std::string& chainId) {
        const MergeChainVo* chain = mergeChains_->GetChainById(chainId);
        // A chain the tables lack counts as no levels, so the next room starts at the same level.
        return chain != nullptr ? static_cast<int>(chain->nodes.size()) : 0;
    };
    auto first = Create(world, 0, node.firstChainId, true);
    world.rooms->Add(first);
    world.currentRoom.Reset(first);
    OpenFirstUnitOf(node.firstChainId);
    if (node.secondChainId.empty()) return;
    OpenFirstUnitOf(node.secondChainId);
    // Start levels add up the chains before, as in PlanWorldRooms: with lengths 10 and 8 the
    // second room starts at 10 and the third at 18.
    const int a = chainLength(node.firstChainId);
    world.rooms->Add(Create(world, a, node.secondChainId, true));
    if (node.thirdChainId.empty()) return;
    OpenFirstUnitOf(node.thirdChainId);
    world.rooms->Add(Create(world, a + chainLength(node.secondChainId), node.thirdChainId, true));
}

}  // namespace game
