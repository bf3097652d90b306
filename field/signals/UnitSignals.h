#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "foundation/geometry/Int2.h"
#include "foundation/signals/SignalBase.h"

// Signals about one doll, owned by its UnitController. Only the room filters
// them by owner (for the dolls it holds); every other listener hears every firing.
namespace game {

class UnitController;
struct MergedData;

// What a UnitSignal reports.
enum class EUnitSignalType : std::int32_t {
    Moved = 0,         // a move finished
    Dragged = 1,       // a drag step
    StartDragged = 2,  // a drag began
};

struct UnitSignalData {
    EUnitSignalType type = EUnitSignalType::Moved;
    engine::Handle<UnitController> unitRef;

    UnitSignalData() = default;
    UnitSignalData(EUnitSignalType signalType, engine::Handle<UnitController> unit)
        : type(signalType), unitRef(std::move(unit)) {}
};

struct UnitTappedData {
    int level = 0;
    engine::Vec2 position{};
    Int2 cellPosition{};
    bool isAuto = false;
    bool isBox = false;

    UnitTappedData() = default;
    // The two flags come in the reverse of their field order: isBox, then isAuto.
    UnitTappedData(int levelValue, engine::Vec2 worldPosition, Int2 cell, bool box, bool automatic)
        : level(levelValue), position(worldPosition), cellPosition(cell), isAuto(automatic), isBox(box) {}
};

struct UnitUnboxedData {
    int level = 0;

    UnitUnboxedData() = default;
    explicit UnitUnboxedData(int levelValue) : level(levelValue) {}
};

struct UnitDisappearedData {
    int level = 0;
    Int2 cellPosition{};
    bool isDisappearedByTimer = false;

    UnitDisappearedData() = default;
    UnitDisappearedData(int levelValue, Int2 cell, bool byTimer)
        : level(levelValue), cellPosition(cell), isDisappearedByTimer(byTimer) {}
};

// A doll has merged: the merge record, and the level and world position of that doll.
class MergedSignal : public SignalBase<MergedData, UnitController> {
public:
    template <class TValue>
    MergedSignal(TValue&& value, engine::Handle<UnitController> owner, int levelValue, engine::Vec2 worldPosition)
        : SignalBase(std::forward<TValue>(value), std::move(owner)), level(levelValue), position(worldPosition) {}

    int level = 0;
    engine::Vec2 position{};
};

// A merge reached the end of its merge chain.
class MergeChainEndedSignal : public SignalBase<MergedData, UnitController> {
public:
    using SignalBase::SignalBase;
};

// A doll starts being dragged, is dragged, or finishes a move.
class UnitSignal : public SignalBase<UnitSignalData, UnitController> {
public:
    using SignalBase::SignalBase;
};

// A doll (or its box) was tapped, by the player or automatically.
class UnitTappedSignal : public SignalBase<UnitTappedData, UnitController> {
public:
    using SignalBase::SignalBase;
};

// A doll's box was opened.
class UnitUnboxedSignal : public SignalBase<UnitUnboxedData, UnitController> {
public:
    using SignalBase::SignalBase;
};

// A doll left the field.
class UnitDisappearedSignal : public SignalBase<UnitDisappearedData, UnitController> {
public:
    using SignalBase::SignalBase;
};

}  // namespace game
