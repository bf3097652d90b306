/*
 * Makes a translucent floor panel once, then fits its size and centre to the room's grid in each
 * late update.
 */
#include "field/view/RoomView.h"

#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "shell/art/ArtIds.h"

namespace game {

RoomView::RoomView(const engine::art::SpriteLibrary& art) : Object("RoomView"), art_(&art) {}

void RoomView::Awake() {
    auto& floor = AddChild<engine::render::SpriteRenderer>("Floor");
    floor.SetSprite(art_->Get(game::art::kPanelDark));
    floor.SetColor({1.0f, 1.0f, 1.0f, 0.55f});
    // Below the cell tiles (0) and the dolls (10 and up).
    floor.SetSortingOrder(-10);
    floor_ = floor.GetHandle<engine::render::SpriteRenderer>();
}

void RoomView::LateUpdate(const engine::FrameTime&) {
    if (Parent() != roomParent_) {
        roomParent_ = Parent();
        room_ = dynamic_cast<const GridRoomController*>(Parent());
    }
    const GridRoomController* room = room_;
    engine::render::SpriteRenderer* floor = floor_.Get();
    // A room without a grid leaves the floor as it is until a later frame finds one.
    if (room == nullptr || floor == nullptr || room->GetGridController() == nullptr) return;
    const GridController& grid = *room->GetGridController();
    const engine::Vec2 size = grid.GridSize();
    // A pitch of 1 adds 0.25 in all, 0.125 on each side.
    const float margin = grid.Layout().pitch * 0.25f;
    floor->SetSize({size.x + margin, size.y + margin});
    const engine::Vec3 origin = grid.Position();
    // The grid's position is its low corner: from (0, 0), a 4 by 6 grid centres the floor at (2,
    // 3).
    floor->SetPosition({origin.x + size.x / 2.0f, origin.y + size.y / 2.0f, 0.0f});
}

}  // namespace game
