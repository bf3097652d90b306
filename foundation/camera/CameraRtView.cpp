#include "foundation/camera/CameraRtView.h"

#include "engine/log/Log.h"

namespace game {

CameraRtView::CameraRtView(engine::Handle<FollowCamera> follow, engine::Handle<engine::Object> target,
                           engine::Handle<OrthographicCamera> camera, std::string name)
    : Object(std::move(name)),
      followCamera(std::move(follow)),
      followTarget(std::move(target)),
      mainCamera(std::move(camera)) {}

void CameraRtView::Construct(engine::SignalBus& signalBus) { _signalBus = &signalBus; }

void CameraRtView::Awake() {
    _activeCamera = followCamera;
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
    roomChanged_.Disconnect();
    if (_signalBus == nullptr || !subscribe_) return;
    roomChanged_ = subscribe_(*_signalBus);
}

void CameraRtView::ChangeFollowTarget(engine::Object* target) {
    _cameraFollow = target != nullptr ? target->GetHandle() : engine::Handle<engine::Object>();
    _cameraLookAt = _cameraFollow;
    if (FollowCamera* rig = _activeCamera.Get()) {
        rig->SetFollow(_cameraFollow);
        rig->SetLookAt(_cameraLookAt);
    }
}

void CameraRtView::OnRoomChanged(engine::Object* room) {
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
