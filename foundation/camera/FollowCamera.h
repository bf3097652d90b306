#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "foundation/camera/OrthographicCamera.h"

#include <string>

namespace game {

// A camera rig: it follows a target in the plane and drives a camera to its
// own position after every frame's updates. With damping it closes the gap
// gradually (about 63% per damping time); without, it snaps onto the target.
class FollowCamera : public engine::Object {
public:
    explicit FollowCamera(std::string name = "FollowCamera") : Object(std::move(name)) {}

    // The transform the rig follows, and the one it looks at.
    void SetFollow(engine::Handle<engine::Object> target) { follow_ = std::move(target); }
    void SetLookAt(engine::Handle<engine::Object> target) { lookAt_ = std::move(target); }
    engine::Object* Follow() const { return follow_.Get(); }
    engine::Object* LookAt() const { return lookAt_.Get(); }

    // The camera the rig drives.
    void SetCamera(engine::Handle<OrthographicCamera> camera) { camera_ = std::move(camera); }
    OrthographicCamera* Camera() const { return camera_.Get(); }

    // Added to the target's position in the plane.
    engine::Vec2 offset{};
    // Seconds to close about 63% of the gap; 0 snaps.
    float damping = 0.0f;

    // Moves the rig onto its target at once and drives the camera there.
    void SnapToTarget();

protected:
    void LateUpdate(const engine::FrameTime& time) override;

private:
    void DriveCamera();

    engine::Handle<engine::Object> follow_;
    engine::Handle<engine::Object> lookAt_;
    engine::Handle<OrthographicCamera> camera_;
};

}  // namespace game
