/*
 * Adds a view as a child of each field object; room, cell and doll views then find what they show
 * through their parent.
 */
#include "field/view/FieldViews.h"

#include "field/grid/CellController.h"
#include "field/input/SwipeTrailController.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/view/CellView.h"
#include "field/view/RoomView.h"
#include "field/view/TrailView.h"
#include "field/view/UnitView.h"

namespace game {

// Only pointers are kept, so the art and the registry must outlive this object.
FieldViews::FieldViews(const engine::art::SpriteLibrary& art, const ResourceDatabase* resources)
    : art_(&art), resources_(resources) {}

void FieldViews::AttachRoomView(GridRoomController& room) { room.AddChild<RoomView>(*art_); }

void FieldViews::AttachCellView(CellController& cell) { cell.AddChild<CellView>(*art_); }

void FieldViews::AttachUnitView(UnitController& unit) {
    // Stays 0.8 without a registry or a matching row; UnitView also turns a scale of zero or less
    // into 0.8.
    float scale = 0.8f;
    if (resources_ != nullptr) {
        for (const auto& entry : resources_->unitTemplates) {
            if (entry.id == unit.GetUnitId()) {
                scale = entry.data.scale;
                break;
            }
        }
    }
    unit.AddChild<UnitView>(*art_, scale);
}

void FieldViews::AttachTrailView(SwipeTrailController& trail) { trail.AddChild<TrailView>(*art_); }

}  // namespace game
