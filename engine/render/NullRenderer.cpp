/*
 * Stands in for a real back end by keeping texture sizes and, in Record mode, one DrawRecord per
 * draw call. Each record takes the clip in force at that moment from the clip stack. In Discard
 * mode draws return at once, yet textures, clips and the frame count are still tracked.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine::render {

TextureId NullRenderer::CreateTexture(const PixelBuffer& image) {
    // Ids only count up, so the id of a destroyed texture is not handed to a later one.
    const TextureId id = next_++;
    textures_[id] = Vec2{static_cast<float>(image.width), static_cast<float>(image.height)};
    return id;
}

TextureId NullRenderer::CreateBlankTexture(int width, int height) {
    if (width <= 0 || height <= 0) return kNoTexture;
    const TextureId id = next_++;
    textures_[id] = Vec2{static_cast<float>(width), static_cast<float>(height)};
    return id;
}

void NullRenderer::DestroyTexture(TextureId texture) { textures_.erase(texture); }

Vec2 NullRenderer::TextureSize(TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? Vec2{} : it->second;
}

RectF NullRenderer::CurrentClip() const {
    return clips_.empty() ? RectF{0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)}
                          : clips_.back();
}

void NullRenderer::BeginFrame(Color) {
    // Records are dropped here rather than in EndFrame, so a finished frame can be inspected until
    // the next begins. Clips left unpopped are dropped too.
    records_.clear();
    clips_.clear();
}

void NullRenderer::DrawSprite(const SpriteDraw& draw) {
    if (mode_ == Mode::Discard) return;
    DrawRecord record;
    record.kind = DrawRecord::Kind::Sprite;
    record.texture = draw.texture;
    record.dest = draw.dest;
    record.color = draw.tint;
    // The name is copied, so the record does not depend on the material staying alive.
    if (draw.material != nullptr) record.shader = draw.material->ShaderName();
    record.clip = CurrentClip();
    records_.push_back(std::move(record));
}

void NullRenderer::FillRect(const RectF& rect, Color color) {
    if (mode_ == Mode::Discard) return;
    DrawRecord record;
    record.kind = DrawRecord::Kind::Rect;
    record.dest = rect;
    record.color = color;
    record.clip = CurrentClip();
    records_.push_back(std::move(record));
}

void NullRenderer::DrawGeometry(TextureId texture, std::span<const Vertex> vertices, std::span<const int>,
                                const Material* material) {
    if (mode_ == Mode::Discard) return;
    DrawRecord record;
    record.kind = DrawRecord::Kind::Geometry;
    record.texture = texture;
    if (!vertices.empty()) {
        // Bounds start from the first vertex, not from zero, which would stretch them to the
        // origin. Points (10,20), (30,5) and (20,40) give x 10, y 5, w 20, h 35. Indices are
        // ignored, so unreferenced vertices count as well.
        Vec2 lo = vertices.front().position;
        Vec2 hi = lo;
        for (const Vertex& v : vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        record.dest = RectF::FromMinMax(lo, hi);
        record.color = vertices.front().color;
    }
    if (material != nullptr) record.shader = material->ShaderName();
    record.clip = CurrentClip();
    records_.push_back(std::move(record));
}

void NullRenderer::DrawText(const TextDraw& draw) {
    if (mode_ == Mode::Discard) return;
    DrawRecord record;
    record.kind = DrawRecord::Kind::Text;
    // Text is not measured here, so the width stays 0 and the height is the font size.
    record.dest = RectF{draw.position.x, draw.position.y, 0.0f, draw.size};
    record.color = draw.color;
    record.text = std::string(draw.text);
    record.textSize = draw.size;
    record.clip = CurrentClip();
    records_.push_back(std::move(record));
}

// Storing the intersection already made lets CurrentClip read just the top entry: a 100x100 clip
// at (0,0), then one at (50,50), leaves 50x50 at (50,50).
void NullRenderer::PushClip(const RectF& rect) { clips_.push_back(RectF::Intersect(CurrentClip(), rect)); }

void NullRenderer::PopClip() {
    // A pop without a matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
}

void NullRenderer::EndFrame() { ++framesEnded_; }

}  // namespace engine::render
