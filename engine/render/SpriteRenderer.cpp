/*
 * Turns the sprite renderers of the scenes into draws on the canvas. Once a frame
 * DrawSpriteRenderers collects them from the persistent scene and then the active one, sorts them,
 * and has each submit itself through the view. Positions go through WorldView, which flips y
 * because the world's grows upwards and the canvas's downwards.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine::render {

// At 100 pixels a unit, with the view centred on the origin and a 1080x1920 canvas, world (1, 2)
// lands on (540 + 100, 960 - 200) = (640, 760).
Vec2 WorldView::ToCanvas(Vec2 world) const {
    return {static_cast<float>(kCanvasWidth) * 0.5f + (world.x - center.x) * pixelsPerUnit,
            static_cast<float>(kCanvasHeight) * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

Vec2 WorldView::ToWorld(Vec2 canvas) const {
    // Keeps a view with zero pixels a unit from dividing by zero.
    const float ppu = pixelsPerUnit != 0.0f ? pixelsPerUnit : 1.0f;
    return {center.x + (canvas.x - static_cast<float>(kCanvasWidth) * 0.5f) / ppu,
            center.y - (canvas.y - static_cast<float>(kCanvasHeight) * 0.5f) / ppu};
}

Vec2 SpriteRenderer::Size() const {
    // One positive side is enough for the set size to be used whole: (2, 0) gives a height of
    // zero, not the sprite's own.
    if (size_.x > 0.0f || size_.y > 0.0f || !sprite_) return size_;
    return sprite_->Size() / kSpritePixelsPerUnit;
}

void SpriteRenderer::SetSharedMaterial(MaterialRef material) {
    shared_ = std::move(material);
    // The own copy came from the former material; the next MaterialInstance call clones the new
    // one.
    instance_.reset();
}

std::shared_ptr<Material> SpriteRenderer::MaterialInstance() {
    if (!instance_ && shared_) instance_ = shared_->Clone();
    return instance_;
}

void SpriteRenderer::Draw(IRenderer& renderer, const WorldView& view) const {
    if (!sprite_ || color_.a <= 0.0f) return;
    const Vec2 scale = LossyScale();
    const Vec2 size = Size();
    // The size stays positive under a negative scale; the mirroring is done by the flips below.
    const float w = std::abs(size.x * scale.x) * view.pixelsPerUnit;
    const float h = std::abs(size.y * scale.y) * view.pixelsPerUnit;
    const Vec2 at = view.ToCanvas(Position().XY());
    SpriteDraw draw;
    draw.texture = sprite_->texture;
    draw.source = {static_cast<float>(sprite_->region.x), static_cast<float>(sprite_->region.y),
                   static_cast<float>(sprite_->region.w), static_cast<float>(sprite_->region.h)};
    draw.dest = {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
    draw.tint = color_;
    // World rotation is anticlockwise; the canvas turns clockwise.
    float rotation = 0.0f;
    for (const Object* o = this; o != nullptr; o = o->Parent()) rotation += o->LocalRotation();
    draw.rotation = -rotation;
    // A flip and a negative scale cancel out, as two mirrorings would.
    draw.flipX = flipX_ != (scale.x < 0.0f);
    draw.flipY = flipY_ != (scale.y < 0.0f);
    draw.material = instance_ ? instance_.get() : shared_.get();
    renderer.DrawSprite(draw);
}

namespace {

// A sprite renderer with what the draw order compares, read once a frame.
struct SortedSprite {
    const SpriteRenderer* sprite;
    int order;
    float z;
    std::size_t sequence;  // hierarchy order, for ties
};

// An inactive or destroyed object hides its whole subtree. Parents are added before their
// children, and the list's length at that moment is the sequence.
void Collect(Object& object, std::vector<SortedSprite>& out) {
    // Subtrees without a sprite renderer (the interface, most of the
    // world's bookkeeping) are not walked.
    if (!object.HoldsSprites() || !object.ActiveSelf() || object.IsDestroyed()) return;
    if (object.GetKind() == Object::Kind::SpriteRenderer) {
        const auto& sprite = static_cast<const SpriteRenderer&>(object);
        out.push_back({&sprite, sprite.SortingOrder(), sprite.Position().z, out.size()});
    }
    for (const auto& child : object.Children()) Collect(*child, out);
}

}  // namespace

void DrawSpriteRenderers(Engine& engine, IRenderer& renderer, const WorldView& view) {
    if (!renderer.TakesDraws()) return;
    // Kept from frame to frame, so a frame's list takes no allocation.
    static thread_local std::vector<SortedSprite> sprites;
    sprites.clear();
    for (const auto& root : engine.PersistentScene().Roots()) Collect(*root, sprites);
    if (Scene* active = engine.Scenes().ActiveScene()) {
        for (const auto& root : active->Roots()) Collect(*root, sprites);
    }
    // std::sort may reorder equal elements, so the sequence settles ties; otherwise overlapping
    // sprites could swap between frames.
    std::sort(sprites.begin(), sprites.end(), [](const SortedSprite& a, const SortedSprite& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    for (const SortedSprite& entry : sprites) entry.sprite->Draw(renderer, view);
}

}  // namespace engine::render
