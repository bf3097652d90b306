/*
 * Subscribes to RoomChangedSignal and moves the camera to the room it carries, by a tween when the
 * camera has a tween manager and in one step otherwise.
 */
#include "field/view/FieldCameraDirector.h"

#include "engine/di/Container.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/RoomSignals.h"

namespace game {

FieldCameraDirector::FieldCameraDirector(std::string name) : Object(std::move(name)) {}

void FieldCameraDirector::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void FieldCameraDirector::Construct(engine::SignalBus& signalBus, OrthographicCamera* camera) {
    if (camera != nullptr) camera_ = camera->GetHandle<OrthographicCamera>();
    roomChanged_ = signalBus.Subscribe<RoomChangedSignal>(std::function<void(const RoomChangedSignal&)>(
        [this](const RoomChangedSignal& signal) {
            OrthographicCamera* camera = camera_.Get();
            const GridRoomController* room = signal.Controller().Get();
            if (camera == nullptr || room == nullptr) return;
            // The camera keeps its own z, so a room change moves it only across the field.
            const engine::Vec3 target{room->Position().x, room->Position().y, camera->Position().z};
            if (engine::TweenManager* manager = engine::TweenManager::Of(*camera)) {
                // A slide still under way must end first, or two tweens would both write the
                // camera's position.
                manager->KillTweensOf(*camera);
                engine::Tweens::Move(*camera, target, kSlideSeconds).SetEase(engine::Ease::OutCubic);
            } else {
                camera->SetPosition(target);
            }
        }));
}

// The handler captures this, so the subscription must not outlive the object.
void FieldCameraDirector::OnDestroy() { roomChanged_.Disconnect(); }

}  // namespace game
