#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"
#include "foundation/camera/FollowCamera.h"
#include "foundation/camera/OrthographicCamera.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

// Keeps the field camera on the current room: the rig follows a target, and
// whenever the world switches rooms the rig's target becomes the new room.
class CameraRtView : public engine::Object {
public:
    POPPET_INJECTABLE()

    explicit CameraRtView(engine::Handle<FollowCamera> followCamera = {},
                          engine::Handle<engine::Object> followTarget = {},
                          engine::Handle<OrthographicCamera> mainCamera = {}, std::string name = "CameraRtView");

    // Takes the signal bus the room changes arrive on.
    void Construct(engine::SignalBus& signalBus);

    // Listens, while enabled, to the room-changed signal TSignal; roomOf
    // gives the new room's transform from a signal (null: ignore it).
    template <class TSignal, class RoomOf>
    void FollowRoomsOf(RoomOf roomOf) {
        subscribe_ = [this, roomOf = std::move(roomOf)](engine::SignalBus& bus) {
            return bus.Subscribe<TSignal>(std::function<void(const TSignal&)>(
                [this, roomOf](const TSignal& signal) { OnRoomChanged(roomOf(signal)); }));
        };
        if (enabled_) Listen();
    }

    // Makes the active rig follow and look at a transform.
    void ChangeFollowTarget(engine::Object* target);
    // The world point under a screen point, by the main camera.
    engine::Vec3 ScreenToWorld(engine::Vec3 screenPoint) const;

    engine::Handle<FollowCamera> followCamera;
    engine::Handle<engine::Object> followTarget;
    engine::Handle<OrthographicCamera> mainCamera;

    FollowCamera* ActiveCamera() const { return activeCamera_.Get(); }
    engine::Object* CameraFollow() const { return cameraFollow_.Get(); }
    engine::Object* CameraLookAt() const { return cameraLookAt_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void OnRoomChanged(engine::Object* room);

    engine::Handle<FollowCamera> activeCamera_;
    engine::Handle<engine::Object> cameraFollow_;
    engine::Handle<engine::Object> cameraLookAt_;
    engine::Vec3 previousPosition_{};
    engine::Vec3 previousFollowPosition_{};
    engine::Vec3 followPosition_{};
    engine::SignalBus* signalBus_ = nullptr;

    std::function<engine::Connection(engine::SignalBus&)> subscribe_;
    engine::Connection roomChanged_;
    bool enabled_ = false;
};

}  // namespace game
