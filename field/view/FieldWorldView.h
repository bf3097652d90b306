#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/camera/OrthographicCamera.h"

namespace game {

// How the field camera shows the world on the canvas: centred on the
// camera, with the camera's height of world filling the canvas's height.
inline engine::render::WorldView FieldWorldView(const OrthographicCamera& camera) {
    engine::render::WorldView view;
    view.center = camera.Position().XY();
    const float height = camera.orthographicSize * 2.0f;
    view.pixelsPerUnit = height > 0.0f ? camera.pixelSize.y / height : engine::render::kSpritePixelsPerUnit;
    return view;
}

}  // namespace game
