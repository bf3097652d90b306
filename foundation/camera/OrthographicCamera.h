#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <string>

namespace game {

// A camera that looks straight down the depth axis at the 2D world: its
// position is the world point at the centre of the screen, and it shows
// twice its orthographic size of world height. Screen points are pixels with
// the origin at the top-left corner and y downwards, as pointer input and the
// UI canvases count them; the world's y points up.
class OrthographicCamera : public engine::Object {
public:
    explicit OrthographicCamera(std::string name = "Camera") : Object(std::move(name)) {}

    // Half the height of the world the screen shows.
    float orthographicSize = 5.0f;
    // The size of the screen it renders to, in pixels.
    engine::Vec2 pixelSize{1080.0f, 1920.0f};

    // World units per screen pixel.
    float UnitsPerPixel() const;
    // The world point under a screen point; z is the camera's depth plus the
    // screen point's z (the distance in front of the camera).
    engine::Vec3 ScreenToWorldPoint(engine::Vec3 screenPoint) const;
    // The screen point of a world point; z is its distance in front of the camera.
    engine::Vec3 WorldToScreenPoint(engine::Vec3 worldPoint) const;
};

}  // namespace game
