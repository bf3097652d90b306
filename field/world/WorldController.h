#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "field/core/FieldRect.h"
#include "field/units/EBoxType.h"
#include "field/world/WorldData.h"
#include "foundation/signals/SignalBase.h"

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
class WorldController : public engine::Object {
public:
    // View margins, in percent of the camera's view. Top and bottom keep
    // the field clear of the counters' strip and of the bottom bar.
    static constexpr float topPadding = 16.0f;
    static constexpr float bottomPadding = 17.0f;
    static constexpr float leftPadding = 5.0f;
    static constexpr float rightPadding = 5.0f;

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
    GridRoomController* FindRoomForLevel(int level) const;
    bool IsAlreadyMax(int level) const;
    bool IsAlreadyMax() const;
    int GetMaxUnitUnlockedLevel() const;
    int GetMaxAvailableUnitLevel() const;
    int GetLevelForNewUnit(int level, EBoxType boxType);
    EBoxType GetBoxType(EBoxType boxType);
    std::string GetUnitIdByLevel(int level) const;
    bool IsUnitExist(int level) const;
    std::vector<UnitController*> GetTopUnits(int minLevel, int maxCount) const;
    int GetLevelOfUnitByMergedData(const MergedData& merged) const;

    // Makes the room current. Refused (false) while a doll is dragged.
    bool SetCurrentRoom(GridRoomController& room);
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
    struct RoomEntry {
        engine::Handle<GridRoomController> room;
        std::shared_ptr<RoomData> data;
    };

    void ComputeViewRect();
    void InitRoomData();
    // Brings saved rooms in line with the world's data (see RepairWorldRooms).
    void RepairRooms();
    std::shared_ptr<RoomData> CreateRoomData(int startLevel, const std::string& chainId, bool haveSpawn) const;
    void OpenFirstUnitOf(const std::string& chainId);
    GridRoomController* InstantiateRoom(const std::shared_ptr<RoomData>& data);
    void CreateRoom(int startLevel, const std::string& chainId);
    void MakeCurrent(GridRoomController& room, bool announce);
    engine::Routine IdleIncomeRoutine();
    void OnUnitCreated(const UnitCreatedData& created);
    void OnMergeChainEnded(const ChainEndedData& ended);
    bool AnyUnitDragged() const;
    int IndexOfCurrent() const;

    engine::SignalBus* bus_ = nullptr;
    const RoomNodeDatabase* roomNodes_ = nullptr;
    const UnitDatabase* units_ = nullptr;
    const MergeChainDatabase* mergeChains_ = nullptr;
    ProgressManager* progress_ = nullptr;
    ISpawnTimers* spawnTimers_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<OrthographicCamera> camera_;
    GameSounds* sounds_ = nullptr;

    std::shared_ptr<WorldData> data_;
    std::vector<RoomEntry> rooms_;
    std::set<engine::Handle<GridRoomController>, HandleOwnerLess> roomSet_;
    engine::Handle<GridRoomController> currentRoom_;
    engine::Handle<WorldController> self_;
    FieldRect viewRect_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
