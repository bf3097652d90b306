#pragma once

#include "engine/core/Vec2.h"
#include "engine/json/Record.h"

namespace game {

// A stored 3-component vector {"x","y","z"}: a room's place in the world.
struct Vector3Data {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3Data() = default;
    Vector3Data(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    explicit Vector3Data(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vec3 ToVec3() const { return {x, y, z}; }
    bool operator==(const Vector3Data&) const = default;
};

POPPET_RECORD(Vector3Data, x, y, z)

}  // namespace game
