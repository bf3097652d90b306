#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A UI element that draws something in a colour, optionally with a
// material, and that raycasts stop at unless told otherwise.
class Graphic : public RectTransform, public IColorTarget {
public:
    explicit Graphic(std::string name = "Graphic") : RectTransform(std::move(name)) {}

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool IsRaycastTarget() const override { return raycastTarget_; }
    // The drawing effect; null draws the plain picture.
    const render::MaterialRef& GetMaterial() const { return material_; }
    void SetMaterial(render::MaterialRef material) { material_ = std::move(material); }

protected:
    // The colour to draw with: the element's colour, its tint, and the
    // alpha of the canvas groups above.
    Color DrawColor(const DrawContext& context) const;
    // A colour the element itself multiplies in (buttons use it for their
    // pressed and disabled looks).
    void SetTint(Color tint) { tint_ = tint; }

private:
    Color color_{};
    Color tint_{};
    bool raycastTarget_ = true;
    render::MaterialRef material_;
};

}  // namespace engine::ui
