#pragma once

#include <utility>

#include "engine/core/Handle.h"
#include "foundation/signals/SignalBase.h"

// Signals about one room, owned by its GridRoomController. Only the world
// filters them by owner (for the rooms it holds). Row pointers point into the
// game's data tables, which live as long as the game.
namespace game {

class GridRoomController;
struct UnitData;
struct MergeChainVo;

struct ChainEndedData {
    const MergeChainVo* chainVo = nullptr;
    engine::Handle<GridRoomController> roomController;

    ChainEndedData() = default;
    ChainEndedData(const MergeChainVo* chain, engine::Handle<GridRoomController> room)
        : chainVo(chain), roomController(std::move(room)) {}
};

struct SpawnMaxReachedData {
    // The level whose spawn found the room full, or 0 when the room's grid shrank.
    int level = 0;

    SpawnMaxReachedData() = default;
    explicit SpawnMaxReachedData(int levelValue) : level(levelValue) {}
};

struct SpawnMaxReleasedData {
    // The room's start level.
    int level = 0;

    SpawnMaxReleasedData() = default;
    explicit SpawnMaxReleasedData(int levelValue) : level(levelValue) {}
};

struct UnitCreatedData {
    // The new doll's saved state, held by the room.
    const UnitData* data = nullptr;
    const MergeChainVo* chainVo = nullptr;
    bool isBox = false;
    // The new doll's level, for listeners that know no saved doll.
    int level = 0;

    UnitCreatedData() = default;
    UnitCreatedData(const UnitData* unitData, const MergeChainVo* chain, bool box, int unitLevel)
        : data(unitData), chainVo(chain), isBox(box), level(unitLevel) {}
};

// A room's merge chain reached its end.
class ChainEndedSignal : public SignalBase<ChainEndedData, GridRoomController> {
public:
    using SignalBase::SignalBase;
};

// A room has no free cell left.
class SpawnMaxReachedSignal : public SignalBase<SpawnMaxReachedData, GridRoomController> {
public:
    using SignalBase::SignalBase;
};

// A room has a free cell again.
class SpawnMaxReleasedSignal : public SignalBase<SpawnMaxReleasedData, GridRoomController> {
public:
    using SignalBase::SignalBase;
};

// A room has spawned a doll.
class UnitCreatedSignal : public SignalBase<UnitCreatedData, GridRoomController> {
public:
    using SignalBase::SignalBase;
};

// The current room changed.
class RoomChangedSignal {
public:
    explicit RoomChangedSignal(engine::Handle<GridRoomController> controller) : controller_(std::move(controller)) {}

    // The new current room.
    [[nodiscard]] const engine::Handle<GridRoomController>& Controller() const { return controller_; }

private:
    engine::Handle<GridRoomController> controller_;
};

}  // namespace game
