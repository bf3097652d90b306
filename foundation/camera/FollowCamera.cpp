/*
 * Moves the rig in x and y towards its target plus offset, then copies that position to the
 * camera; rig and camera each keep their own z. Without a target the rig stays put but still
 * drives the camera.
 */
#include "foundation/camera/FollowCamera.h"

#include <cmath>

namespace game {

void FollowCamera::SnapToTarget() {
    if (engine::Object* target = follow_.Get()) {
        const engine::Vec3 goal = target->Position();
        SetPosition({goal.x + offset.x, goal.y + offset.y, Position().z});
    }
    DriveCamera();
}

void FollowCamera::LateUpdate(const engine::FrameTime& time) {
    engine::Object* target = follow_.Get();
    if (target != nullptr) {
        const engine::Vec3 here = Position();
        const engine::Vec3 goal = target->Position();
        const engine::Vec2 wanted{goal.x + offset.x, goal.y + offset.y};
        engine::Vec2 next = wanted;
        if (damping > 0.0f) {
            // Share of the gap left after this frame: 0.1 s at damping 0.2 keeps exp(-0.5), about
            // 0.61. Shares multiply, so frame rate doesn't change the speed.
            const float keep = static_cast<float>(std::exp(-time.unscaledDeltaTime / damping));
            next = engine::Vec2::Lerp(wanted, here.XY(), keep);
        }
        SetPosition({next.x, next.y, here.z});
    }
    DriveCamera();
}

void FollowCamera::DriveCamera() {
    OrthographicCamera* camera = camera_.Get();
    if (camera == nullptr) return;
    const engine::Vec3 here = Position();
    camera->SetPosition({here.x, here.y, camera->Position().z});
}

}  // namespace game
