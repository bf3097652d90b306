/*
 * Room signals reach OnRoomChanged, which hands the room to ChangeFollowTarget, and that passes it
 * to the active rig as both follow and look-at target. The subscription exists only between
 * OnEnable and OnDisable, and Listen needs both the bus from Construct and a subscriber from
 * FollowRoomsOf.
 */
#include "foundation/camera/CameraRtView.h"

#include "engine/log/Log.h"

namespace game {

CameraRtView::CameraRtView(engine::Handle<FollowCamera> follow, engine::Handle<engine::Object> target,
                           engine::Handle<OrthographicCamera> camera, std::string name)
    : Object(std::move(name)),
      followCamera(std::move(follow)),
      followTarget(std::move(target)),
      mainCamera(std::move(camera)) {}

void CameraRtView::Construct(engine::SignalBus& signalBus) { signalBus_ = &signalBus; }

void CameraRtView::Awake() {
    // Must come first: ChangeFollowTarget reaches the rig through activeCamera_.
    activeCamera_ = followCamera;
    ChangeFollowTarget(followTarget.Get());
}

void CameraRtView::OnEnable() {
    enabled_ = true;
    Listen();
}

void CameraRtView::OnDisable() {
    enabled_ = false;
    roomChanged_.Disconnect();
}

void CameraRtView::Listen() {
    // Dropping the old connection first keeps repeated calls from leaving two subscriptions.
    roomChanged_.Disconnect();
    if (signalBus_ == nullptr || !subscribe_) return;
    roomChanged_ = subscribe_(*signalBus_);
}

void CameraRtView::ChangeFollowTarget(engine::Object* target) {
    cameraFollow_ = target != nullptr ? target->GetHandle() : engine::Handle<engine::Object>();
    cameraLookAt_ = cameraFollow_;
    if (FollowCamera* rig = activeCamera_.Get()) {
        rig->SetFollow(cameraFollow_);
        rig->SetLookAt(cameraLookAt_);
    }
}

void CameraRtView::OnRoomChanged(engine::Object* room) {
    // A null room keeps the present target, whereas ChangeFollowTarget(nullptr) would clear it.
    if (room == nullptr) return;
    ChangeFollowTarget(room);
}

engine::Vec3 CameraRtView::ScreenToWorld(engine::Vec3 screenPoint) const {
    const OrthographicCamera* camera = mainCamera.Get();
    if (camera == nullptr) {
        engine::log::Error("Camera view: no main camera to convert a screen point with");
        return {};
    }
    return camera->ScreenToWorldPoint(screenPoint);
}

}  // namespace game
