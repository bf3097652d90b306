#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::render {

// What one draw call of a frame asked for, as the null renderer keeps it.
struct DrawRecord {
    enum class Kind { Sprite, Rect, Geometry, Text };
    Kind kind = Kind::Sprite;
    TextureId texture = kNoTexture;
    RectF dest;  // for geometry: the bounds of its vertices
    Color color{};
    std::string text;
    float textSize = 0.0f;
    std::string shader;  // the material's shader name, empty without one
    RectF clip;          // the clip in force (the whole canvas when none)
};

// The renderer of headless runs and tests: it draws nothing. Made to keep
// records (tests of drawing), it records every call of the current frame;
// otherwise (headless runs) it takes no draws, so the frame's draw passes
// are skipped.
class NullRenderer : public IRenderer {
public:
    enum class Mode { Discard, Record };
    explicit NullRenderer(Mode mode = Mode::Discard) : mode_(mode) {}

    bool ShowsPixels() const override { return false; }
    bool TakesDraws() const override { return mode_ == Mode::Record; }
    TextureId CreateTexture(const PixelBuffer& image) override;
    // Only the size is kept: no image is made.
    TextureId CreateBlankTexture(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Material* material) override;
    void DrawText(const TextDraw& draw) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    void EndFrame() override;
    void RequestCapture() override {}
    bool ReadFrame(PixelBuffer&) override { return false; }

    // The calls of the frame being drawn, or of the last one once it ended.
    const std::vector<DrawRecord>& Records() const { return records_; }
    std::int64_t FramesEnded() const { return framesEnded_; }
    std::size_t LiveTextures() const { return textures_.size(); }
    // The size of a texture made here, or zero.
    Vec2 TextureSize(TextureId texture) const;

private:
    RectF CurrentClip() const;

    Mode mode_;
    std::vector<DrawRecord> records_;
    std::vector<RectF> clips_;
    std::unordered_map<TextureId, Vec2> textures_;
    TextureId next_ = 1;
    std::int64_t framesEnded_ = 0;
};

}  // namespace engine::render
