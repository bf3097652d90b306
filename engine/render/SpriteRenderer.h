#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenTargets.h"

#include <memory>

namespace engine {
class Engine;
}

namespace engine::render {

// How the world is seen: the world point at the centre of the canvas and
// the canvas pixels of one world unit. World y grows upwards.
struct WorldView {
    Vec2 center{};
    float pixelsPerUnit = 100.0f;

    Vec2 ToCanvas(Vec2 world) const;
    Vec2 ToWorld(Vec2 canvas) const;
};

// The world units of a sprite pixel when a sprite renderer is given no size.
inline constexpr float kSpritePixelsPerUnit = 100.0f;

// A sprite drawn in the world at its object's position, scale and rotation,
// under the UI. Renderers draw in sorting order, then from far (high z) to
// near, then in hierarchy order.
class SpriteRenderer : public Object, public IColorTarget {
public:
    explicit SpriteRenderer(std::string name = "SpriteRenderer") : Object(std::move(name)) {
        SetKind(Kind::SpriteRenderer);
    }

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    void SetFlip(bool x, bool y) { flipX_ = x; flipY_ = y; }
    // The size in world units (zero: the sprite's pixels at 100 a unit).
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Size() const;

    // The material shared with other renderers (null: none).
    void SetSharedMaterial(MaterialRef material);
    const MaterialRef& SharedMaterial() const { return shared_; }
    // This renderer's own copy of its material, made on first use; null
    // when it has no material.
    std::shared_ptr<Material> MaterialInstance();

    // Submits the sprite through a view.
    void Draw(IRenderer& renderer, const WorldView& view) const;

private:
    SpriteRef sprite_;
    Color color_{};
    int sortingOrder_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    Vec2 size_{};
    MaterialRef shared_;
    std::shared_ptr<Material> instance_;
};

// Draws every active sprite renderer of the engine's scenes; nothing for a
// renderer that takes no draws.
void DrawSpriteRenderers(Engine& engine, IRenderer& renderer, const WorldView& view);

}  // namespace engine::render
