#pragma once

#include "engine/render/FontMetrics.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

namespace engine::ui {

// What the layout pass hands every element: the font metrics texts are
// measured with and the sprite asset texts fall back to.
struct LayoutContext {
    const render::IFontMetrics& metrics;
    const render::SpriteAsset* defaultSprites = nullptr;
    // What the pass met, for the canvas system: the rectangle of an element
    // that clips its children changed; an element's size changed.
    mutable bool clipMoved = false;
    mutable bool sizeChanged = false;
};

// What the draw pass hands every element.
struct DrawContext {
    render::IRenderer& renderer;
    const LayoutContext& layout;
    float alpha = 1.0f;  // the product of the alphas of the canvas groups above
};

}  // namespace engine::ui
