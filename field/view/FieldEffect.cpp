/*
 * Builds a sprite child, then runs two tweens of equal length: one scales this object, the other
 * fades the sprite. The end of the fade destroys the object.
 */
#include "field/view/FieldEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {

FieldEffect::FieldEffect(Look look) : Object("Effect"), look_(std::move(look)) {}

void FieldEffect::Awake() {
    auto& picture = AddChild<engine::render::SpriteRenderer>("EffectSprite");
    picture.SetSprite(look_.sprite);
    picture.SetColor(look_.color);
    picture.SetSize({1.0f, 1.0f});
    picture.SetSortingOrder(look_.sortingOrder);
    SetLocalScale({look_.fromScale, look_.fromScale});
    engine::TweenManager* manager = engine::TweenManager::Of(*this);
    // Without a manager no tween could ever end the effect, so it goes at once.
    if (manager == nullptr) {
        Destroy();
        return;
    }
    // The callbacks run later, when the sprite or the effect may be gone, so they hold handles and
    // test them.
    const engine::Handle<engine::render::SpriteRenderer> sprite = picture.GetHandle<engine::render::SpriteRenderer>();
    const engine::Color start = look_.color;
    const engine::Handle<FieldEffect> self = GetHandle<FieldEffect>();
    engine::Tweens::Scale(*this, look_.toScale, look_.seconds);
    engine::Tweens::Float(*manager, 1.0f, 0.0f, look_.seconds,
                          [sprite, start](float alpha) {
                              // The fade multiplies the look's own alpha: 0.9 at a fade value of
                              // 0.5 gives 0.45.
                              if (auto* live = sprite.Get()) live->SetColor({start.r, start.g, start.b, start.a * alpha});
                          })
        .SetTarget(*this)
        .OnKill([self] {
            if (FieldEffect* effect = self.Get()) effect->Destroy();
        });
}

}  // namespace game
