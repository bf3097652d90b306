#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenTargets.h"

namespace engine::render {

// Fills a sprite renderer radially by an amount (a countdown
// ring), through the "_FillAmount" property of the renderer's own material.
class SpriteFillAmount : public Object, public IFillTarget {
public:
    SpriteFillAmount(Handle<SpriteRenderer> spriteRenderer, float fillAmount = 1.0f);

    float FillAmount() const { return fillAmount_; }
    float GetFillAmount() const override { return fillAmount_; }
    // Stores the amount clamped to 0..1 and hands it to the material; a
    // missing material or property is warned about.
    void SetFillAmount(float amount) override;

protected:
    void Awake() override;

private:
    Handle<SpriteRenderer> spriteRenderer_;
    std::shared_ptr<Material> fillAmountMaterial_;
    float fillAmount_;
};

}  // namespace engine::render
