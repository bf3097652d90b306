#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace engine::render {

// The size of the portrait canvas the game is laid out on, in logical pixels.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

// One textured rectangle.
struct SpriteDraw {
    TextureId texture = kNoTexture;
    RectF source;           // in texture pixels
    RectF dest;             // in canvas pixels
    Color tint{};           // multiplies the texture's colours
    float rotation = 0.0f;  // degrees clockwise about the centre of dest
    bool flipX = false;
    bool flipY = false;
    const Material* material = nullptr;
};

// A corner of a textured triangle; uv in 0..1 of the whole texture.
struct Vertex {
    Vec2 position;
    Color color{};
    Vec2 uv;
};

// One run of text in one style, placed by the top-left corner of its line box.
struct TextDraw {
    std::string_view text;  // UTF-8
    float size = 32.0f;     // pixels
    bool bold = false;
    Vec2 position;
    Color color{};
};

// Where the game's pictures go. A frame is BeginFrame, draws, EndFrame.
// Coordinates are canvas pixels of the 1080x1920 portrait canvas.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    // False for a back end that never shows pixels: the art is then not painted.
    virtual bool ShowsPixels() const = 0;
    // False for a back end that does nothing with the draw calls of a frame:
    // the sprite and canvas passes then skip building them.
    virtual bool TakesDraws() const { return true; }
    // Makes a texture of an image; kNoTexture when it cannot.
    virtual TextureId CreateTexture(const PixelBuffer& image) = 0;
    // The same for an image its maker keeps: a back end that needs the
    // pixels later (for material effects) shares them instead of copying.
    virtual TextureId CreateSharedTexture(std::shared_ptr<const PixelBuffer> image) {
        return image ? CreateTexture(*image) : kNoTexture;
    }
    // A texture of the given size that the caller does not paint (a back
    // end that shows no pixels needs no image for it); kNoTexture when it cannot.
    virtual TextureId CreateBlankTexture(int width, int height) {
        return width > 0 && height > 0 ? CreateTexture(PixelBuffer(width, height)) : kNoTexture;
    }
    // A texture whose image is painted only when it is first drawn or read:
    // pictures that are never shown cost neither painting nor memory. A back
    // end that cannot wait paints it at once.
    virtual TextureId CreateTextureOnDemand(int width, int height, std::function<PixelBuffer()> paint) {
        if (width <= 0 || height <= 0 || !paint) return kNoTexture;
        return CreateTexture(paint());
    }
    virtual void DestroyTexture(TextureId texture) = 0;
    // Reads a region of a texture's image (clipped to it) into out; false
    // for a back end that keeps no pixels.
    virtual bool ReadTexture(TextureId, RectI, PixelBuffer&) { return false; }

    // Starts a frame cleared to a colour.
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    // A plain rectangle of one colour.
    virtual void FillRect(const RectF& rect, Color color) = 0;
    // Textured triangles (kNoTexture: coloured only), three indices each.
    virtual void DrawGeometry(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              const Material* material = nullptr) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Limits drawing to a rectangle until the matching PopClip; nested
    // clips intersect.
    virtual void PushClip(const RectF& rect) = 0;
    virtual void PopClip() = 0;
    // Ends the frame and shows it.
    virtual void EndFrame() = 0;

    // Asks that the next frame be kept, at the full canvas size, for ReadFrame.
    virtual void RequestCapture() = 0;
    // The last captured frame; false when none was captured.
    virtual bool ReadFrame(PixelBuffer& out) = 0;
};

}  // namespace engine::render
