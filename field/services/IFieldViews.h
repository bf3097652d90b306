#pragma once

namespace game {

class CellController;
class GridRoomController;
class SwipeTrailController;
class UnitController;

// Puts the pictures on the field's objects as they are made. The field's
// logic never draws; without views bound it runs the same, unseen.
class IFieldViews {
public:
    virtual ~IFieldViews() = default;
    virtual void AttachRoomView(GridRoomController& room) = 0;
    virtual void AttachCellView(CellController& cell) = 0;
    virtual void AttachUnitView(UnitController& unit) = 0;
    virtual void AttachTrailView(SwipeTrailController& trail) = 0;
};

}  // namespace game
