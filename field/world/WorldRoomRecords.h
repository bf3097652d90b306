#pragma once

#include <memory>
#include <string>

namespace game {

class MergeChainDatabase;
class ProgressManager;
class RoomNodeDatabase;
class UnitDatabase;
struct MergeSettings;
struct RoomData;
struct WorldData;

// The saved records of the world's rooms: the rooms of a new world (one per
// chain of the world's node, the first doll of each chain opened), the
// record of a room opened at the end of a chain, and the repair of a loaded
// world's rooms against the game's data.
class WorldRoomRecords {
public:
    // Takes the tables, the progress and the settings (may be none).
    void Bind(const RoomNodeDatabase& roomNodes, const UnitDatabase& units, const MergeChainDatabase& mergeChains,
              ProgressManager& progress, const MergeSettings* mergeSettings);

    // Gives a world with no rooms the rooms of its node; the first is current.
    void BuildNew(WorldData& world) const;
    // Brings saved rooms in line with the world's data (see RepairWorldRooms).
    void Repair(WorldData& world) const;
    // The record of a room for a chain, placed after the world's last room.
    std::shared_ptr<RoomData> Create(const WorldData& world, int startLevel, const std::string& chainId,
                                     bool haveSpawn) const;

private:
    void OpenFirstUnitOf(const std::string& chainId) const;
    float RoomPositionShift() const;

    const RoomNodeDatabase* roomNodes_ = nullptr;
    const UnitDatabase* units_ = nullptr;
    const MergeChainDatabase* mergeChains_ = nullptr;
    ProgressManager* progress_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
};

}  // namespace game
