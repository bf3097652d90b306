/*
 * Keeps one sprite stretched over the camera's view: Awake makes the picture, and LateUpdate sizes
 * and centres it anew each frame. Both ends are handles, so a lost camera only stops the updates.
 */
#include "app/FieldBackdrop.h"

#include "shell/art/ArtIds.h"

namespace app {
namespace {

constexpr int kBackdropSortingOrder = -1000;

}  // namespace

FieldBackdrop::FieldBackdrop(const engine::art::SpriteLibrary& art) : engine::Object("FieldBackdrop"), art_(&art) {}

void FieldBackdrop::Construct(game::OrthographicCamera* camera) {
    if (camera != nullptr) camera_ = camera->GetHandle<game::OrthographicCamera>();
}

void FieldBackdrop::Awake() {
    auto& picture = AddChild<engine::render::SpriteRenderer>("Backdrop");
    picture.SetSprite(art_->Get(game::art::kBackground));
    picture.SetColor({0.93f, 0.84f, 1.0f, 1.0f});
    picture.SetSortingOrder(kBackdropSortingOrder);
    picture_ = picture.GetHandle<engine::render::SpriteRenderer>();
}

void FieldBackdrop::LateUpdate(const engine::FrameTime&) {
    const game::OrthographicCamera* camera = camera_.Get();
    engine::render::SpriteRenderer* picture = picture_.Get();
    // The height divides below, so a camera without one leaves the last size in place.
    if (camera == nullptr || picture == nullptr || camera->pixelSize.y <= 0.0f) return;
    const float height = camera->orthographicSize * 2.0f;
    // An orthographicSize of 5 on 1920 by 1080 pixels gives height 10 and width about 17.8.
    const float width = height * camera->pixelSize.x / camera->pixelSize.y;
    picture->SetSize({width, height});
    const engine::Vec3 at = camera->Position();
    picture->SetPosition({at.x, at.y, 0.0f});
}

}  // namespace app
