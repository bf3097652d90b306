#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"
#include "foundation/camera/OrthographicCamera.h"

namespace game {

// Slides the field camera to the current room whenever the room changes.
class FieldCameraDirector : public engine::Object {
public:
    static constexpr float kSlideSeconds = 0.35f;

    explicit FieldCameraDirector(std::string name = "FieldCameraDirector");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, OrthographicCamera* camera);

protected:
    void OnDestroy() override;

private:
    engine::Handle<OrthographicCamera> camera_;
    engine::Connection roomChanged_;
};

}  // namespace game
