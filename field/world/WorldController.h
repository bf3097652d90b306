#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "field/core/FieldRect.h"
#include "field/units/EBoxType.h"
#include "field/world/WorldData.h"
#include "field/world/WorldLevels.h"
#include "field/world/WorldRoomRecords.h"
#include "field/world/WorldRooms.h"
#include "field/world/WorldUnitDiscovery.h"
#include "field/world/WorldViewRect.h"

namespace engine {
class IRandom;
class Routine;
class SignalBus;
}  // namespace engine

namespace game {

class GameSounds;
class GridRoomController;
class ISpawnTimers;
class MergeChainDatabase;
class MoveManager;
class OrthographicCamera;
class ProgressManager;
class ResourceDatabase;
class RoomNodeDatabase;
class UnitController;
class UnitDatabase;
struct ChainEndedData;
struct MergeSettings;
struct MergedData;
struct SwipeInput;
struct UnitCreatedData;

// The world of up to three rooms. Each room holds one merge chain on its own
// grid; the rooms follow one another along the world's levels. The world
// knows the current room (the one on screen), moves between rooms on a
// horizontal swipe, routes every spawn to the room whose levels hold it, and
// records the first doll of each level. Its saved form is WorldData.
//
// The controller builds the rooms' objects and wires its parts: the rooms
// and the current one (WorldRooms), the world by its levels (WorldLevels),
// the rooms' saved records and their repair (WorldRoomRecords), the first
// doll of each kind (WorldUnitDiscovery), the room swipe (WorldSwipe) and
// the rooms' rectangle (WorldViewRect).
class WorldController : public engine::Object {
public:
    // View margins, in percent of the camera's view. Top and bottom keep
    // the field clear of the counters' strip and of the bottom bar.
    static constexpr float topPadding = WorldViewMargins::top;
    static constexpr float bottomPadding = WorldViewMargins::bottom;
    static constexpr float leftPadding = WorldViewMargins::left;
    static constexpr float rightPadding = WorldViewMargins::right;

    explicit WorldController(std::string name = "World");
    ~WorldController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, const RoomNodeDatabase& roomNodes, const UnitDatabase& units,
                   const MergeChainDatabase& mergeChains, ProgressManager& progressManager, ISpawnTimers& spawnTimers,
                   engine::IRandom& random, const MergeSettings* mergeSettings, const ResourceDatabase* resources,
                   OrthographicCamera* camera, MoveManager* moveManager, GameSounds* sounds);

    // Builds the world from its saved record, or a fresh world when the
    // record has no rooms. Saved rooms that do not match the world's data
    // are repaired against it first (see RepairWorldRooms). A current room
    // that matches no room falls back to the first, with a logged error.
    void Init(std::shared_ptr<WorldData> data);

    GridRoomController* CurrentRoom() const;
    // The rooms' records in world order.
    std::vector<std::shared_ptr<RoomData>> Rooms() const;
    // The rooms in world order.
    std::vector<GridRoomController*> RoomControllers() const;
    const FieldRect& ViewRect() const { return viewRect_; }
    ProgressManager& GetProgressManager() const { return *progress_; }
    bool ExistFreeCell() const;
    const WorldData& Data() const { return *data_; }

    // The gift tutorial sets it when it finishes.
    bool CanSpawnSpecial = false;

    // The one entry for new dolls: routes the request to the room whose
    // levels hold it; a level that no room holds is dropped.
    void SpawnUnit(int level, EBoxType boxType);
    // SpawnUnit(spawnLevel, Common).
    void SpawnUnit();
    GridRoomController* FindRoomForLevel(int level) const { return rooms_.FindRoomForLevel(level); }
    bool IsAlreadyMax(int level) const { return levels_.IsAlreadyMax(level); }
    bool IsAlreadyMax() const { return levels_.IsAlreadyMax(data_->spawnLevel); }
    int GetMaxUnitUnlockedLevel() const { return levels_.GetMaxUnitUnlockedLevel(); }
    int GetMaxAvailableUnitLevel() const { return levels_.GetMaxAvailableUnitLevel(); }
    int GetLevelForNewUnit(int level, EBoxType boxType) { return levels_.GetLevelForNewUnit(level, boxType); }
    EBoxType GetBoxType(EBoxType boxType) { return levels_.GetBoxType(boxType, CanSpawnSpecial); }
    std::string GetUnitIdByLevel(int level) const { return levels_.GetUnitIdByLevel(level); }
    bool IsUnitExist(int level) const { return levels_.IsUnitExist(level); }
    std::vector<UnitController*> GetTopUnits(int minLevel, int maxCount) const {
        return levels_.GetTopUnits(minLevel, maxCount);
    }
    int GetLevelOfUnitByMergedData(const MergedData& merged) const {
        return levels_.GetLevelOfUnitByMergedData(merged);
    }

    // Whether the room plays: the first room always, a later one once the
    // last doll of the room before it has been reached (see IsRoomOpen).
    bool IsRoomOpen(const GridRoomController& room) const;

    // Makes the room current. Refused (false) while a doll is dragged and
    // for a room that does not play yet.
    bool SetCurrentRoom(GridRoomController& room);
    // The next or previous room that plays, counting round.
    void GotoNextRoom();
    void GotoPreviousRoom();
    // The swipe of the touch router: a long, level swipe changes the room.
    void OnSwipe(const SwipeInput& swipe);

    void UpgradeGrid();
    void DowngradeGrid();
    void InterruptMove();

protected:
    void OnDestroy() override;

private:
    GridRoomController* InstantiateRoom(const std::shared_ptr<RoomData>& data);
    void CreateRoom(int startLevel, const std::string& chainId);
    void MakeCurrent(GridRoomController& room, bool announce);
    engine::Routine IdleIncomeRoutine();
    void OnMergeChainEnded(const ChainEndedData& ended);
    // A room that opens now takes the spawn its countdown held; reached by
    // the player, it becomes current.
    void OpenRoomsReached();

    engine::SignalBus* bus_ = nullptr;
    ProgressManager* progress_ = nullptr;
    ISpawnTimers* spawnTimers_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<OrthographicCamera> camera_;
    GameSounds* sounds_ = nullptr;

    std::shared_ptr<WorldData> data_;
    WorldRooms rooms_;
    WorldLevels levels_;
    WorldRoomRecords records_;
    WorldUnitDiscovery discovery_;
    engine::Handle<WorldController> self_;
    FieldRect viewRect_;
    // Whether each room, in world order, played when last looked at.
    std::vector<bool> open_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
