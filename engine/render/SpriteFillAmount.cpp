/*
 * Keeps a fill amount within 0 to 1 and passes it to a sprite renderer's own material, which Awake
 * fetches before it applies the starting amount; until then a new amount is stored, but the
 * warning is logged.
 */
#include "engine/render/SpriteFillAmount.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine::render {

SpriteFillAmount::SpriteFillAmount(Handle<SpriteRenderer> spriteRenderer, float fillAmount)
    : Object("SpriteFillAmount"), spriteRenderer_(std::move(spriteRenderer)), fillAmount_(fillAmount) {}

void SpriteFillAmount::Awake() {
    // The renderer's own copy, so that other renderers sharing the material keep their amount.
    if (SpriteRenderer* renderer = spriteRenderer_.Get()) fillAmountMaterial_ = renderer->MaterialInstance();
    SetFillAmount(fillAmount_);
}

void SpriteFillAmount::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    if (!fillAmountMaterial_ || !fillAmountMaterial_->SetFloat("_FillAmount", fillAmount_)) {
        log::Warning("Fill amount material not found");
    }
}

}  // namespace engine::render
