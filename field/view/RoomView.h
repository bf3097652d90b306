#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GridRoomController;

// The floor of a room: a panel behind its grid, sized to the grid.
class RoomView : public engine::Object {
public:
    explicit RoomView(const engine::art::SpriteLibrary& art);

protected:
    void Awake() override;
    void LateUpdate(const engine::FrameTime& time) override;

private:
    const engine::art::SpriteLibrary* art_;
    engine::Handle<engine::render::SpriteRenderer> floor_;
    // The room shown: the parent, looked up by type only when it changes.
    const engine::Object* roomParent_ = nullptr;
    const GridRoomController* room_ = nullptr;
};

}  // namespace game
