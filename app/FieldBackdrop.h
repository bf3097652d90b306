#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/camera/OrthographicCamera.h"

namespace app {

// The soft background behind the field's rooms: a world sprite under every
// other one that always fills the field camera's view.
class FieldBackdrop final : public engine::Object {
public:
    explicit FieldBackdrop(const engine::art::SpriteLibrary& art);

    POPPET_INJECTABLE()
    void Construct(game::OrthographicCamera* camera);

protected:
    void Awake() override;
    void LateUpdate(const engine::FrameTime& time) override;

private:
    const engine::art::SpriteLibrary* art_;
    engine::Handle<game::OrthographicCamera> camera_;
    engine::Handle<engine::render::SpriteRenderer> picture_;
};

}  // namespace app
