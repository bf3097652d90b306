#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SdlQuadBatch.h"
#include "engine/render/TextAtlas.h"
#include "engine/render/TtfFonts.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Vertex;

namespace engine::render {

// The renderer that draws through SDL2: into a window's SDL renderer, or
// into an image in memory with SDL's software renderer (headless
// screenshots, benchmarks). Text is drawn with SDL_ttf into slots of a few
// text pages made once (a text too large for a slot gets a texture of its
// own); materials are applied to copies of the textures. Through a graphics
// driver, the sprites and texts drawn one after another from one texture (an
// atlas page, a page of texts) go to SDL as one list of triangles; the
// software renderer copies each rectangle on its own.
class SdlRenderer : public IRenderer {
public:
    // Draws with a renderer it does not own (a window's). Fonts may be null:
    // text is then not drawn.
    SdlRenderer(SDL_Renderer* renderer, TtfFonts* fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A software renderer drawing into an image of the canvas size; null
    // (with a logged error) when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(TtfFonts* fonts);

    bool ShowsPixels() const override { return true; }
    TextureId CreateTexture(const PixelBuffer& image) override;
    TextureId CreateSharedTexture(std::shared_ptr<const PixelBuffer> image) override;
    // Paints and uploads the image the first time the texture is drawn or read.
    TextureId CreateTextureOnDemand(int width, int height, std::function<PixelBuffer()> paint) override;
    void DestroyTexture(TextureId texture) override;
    // Reads a region of a texture back from the driver (the textures keep
    // no copy in memory where SDL can render into them).
    bool ReadTexture(TextureId texture, RectI region, PixelBuffer& out) override;
    // The bytes of texture images kept in memory beside the driver's copies.
    std::size_t KeptImageBytes() const;
    // The textures made so far whose image the driver holds (those made on
    // demand count once they are painted), and their bytes of pixels.
    std::size_t UploadedTextures() const;
    std::size_t UploadedTextureBytes() const;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void FillRect(const RectF& rect, Color color) override;
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const Material* material) override;
    void DrawText(const TextDraw& draw) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    void EndFrame() override;
    void RequestCapture() override { captureRequested_ = true; }
    bool ReadFrame(PixelBuffer& out) override;

    // Whether the draws from one texture in a row go to SDL as one list of
    // triangles: on through a graphics driver, off on the software renderer
    // (whose copies keep the headless screenshots as they are). Tests turn it
    // on to check that a batched frame keeps the order of its draws.
    void SetBatching(bool batch);

    SDL_Renderer* Native() const { return renderer_; }
    // The name SDL gives its back end ("software", "opengl", ...).
    std::string BackendName() const;

private:
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The image, kept for material effects only where SDL cannot render
        // into textures (elsewhere the driver's copy is read back).
        std::shared_ptr<const PixelBuffer> pixels;
        // A grey copy of the whole texture, for geometry drawn greyed.
        SDL_Texture* grayscale = nullptr;
        // Paints the image of a texture made on demand, until it is painted.
        std::function<PixelBuffer()> paint;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

public:
    // The most the textures of drawn texts may hold, in bytes of pixels;
    // the texts drawn least lately go first beyond it.
    static constexpr std::size_t kMaxTextBytes = 24u * 1024u * 1024u;
    // The bytes of pixels the textures of drawn texts hold now: the text
    // pages and the texts of their own.
    std::size_t TextBytes() const { return textBytes_ + TextPageBytes(); }
    // The bytes of the text pages made so far.
    std::size_t TextPageBytes() const;
    // The textures made for drawn texts so far: the text pages, and every
    // text too large for a page.
    std::size_t TextTexturesMade() const { return textTexturesMade_; }

private:
    struct DissolveEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    using DissolveKey = std::tuple<TextureId, int, int, int, int, const void*, int>;
    // A grey copy of a region of a texture (and a rim around it), made for
    // the greyed buttons; left and top are where the copy starts.
    struct GreyEntry {
        SDL_Texture* texture = nullptr;
        int left = 0;
        int top = 0;
        std::uint64_t lastUsed = 0;
    };
    using GreyKey = std::tuple<TextureId, int, int, int, int>;

    // A texture of the image; one SDL can render into (and so read back)
    // when readable and the back end allows it.
    SDL_Texture* Upload(const PixelBuffer& image, bool readable = false);
    TextureId Keep(const PixelBuffer& image, std::shared_ptr<const PixelBuffer> shared);
    // Uploads an image into an entry (and keeps it where nothing can be read
    // back); false when no texture can be made.
    bool Fill(TextureEntry& entry, const PixelBuffer& image, std::shared_ptr<const PixelBuffer> shared);
    // Paints a texture made on demand that is not painted yet; false when it
    // has no texture.
    bool Realize(TextureEntry& entry);
    // The pixels of a region of a texture: its kept image, or the driver's copy.
    bool RegionPixels(const TextureEntry& entry, RectI region, PixelBuffer& out);
    // The texture to draw a region with under a material, and the region
    // within it; ofRegion false for a draw that reaches over the whole
    // texture (geometry).
    SDL_Texture* TextureFor(TextureId id, const Material* material, RectF& source, bool ofRegion = true);
    void ApplyClip();
    void TrimCaches();
    // The texture and region a text is drawn from: its slot on a text page,
    // or a texture of its own; null when it cannot be drawn.
    SDL_Texture* TextTexture(const TextDraw& draw, int pixelSize, SDL_Rect& region);
    // Uploads a rendered text into its slot with a rim of its edge pixels;
    // false when the page cannot be made.
    bool UploadToSlot(SDL_Surface* surface, const TextAtlas::Place& place);
    // Draws a region of a texture into a rectangle, tinted: added to the
    // batch of its texture (the batch of another texture is drawn first), or
    // copied at once without batching.
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const RectF& dest, Color tint);
    // Draws the batch gathered so far; everything that changes what SDL
    // draws with (clip, target, another kind of draw) calls it first.
    void Flush();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the offscreen image, owned
    bool ownsRenderer_ = false;
    TtfFonts* fonts_ = nullptr;
    std::unordered_map<TextureId, TextureEntry> textures_;
    TextureId next_ = 1;
    // The texts too large for a slot of the text pages.
    std::unordered_map<std::string, TextEntry> texts_;
    TextAtlas atlas_;
    std::vector<SDL_Texture*> pages_;
    // A text with its rim, as it goes up to its slot; made once.
    std::vector<std::uint32_t> slotPixels_;
    std::size_t textTexturesMade_ = 0;
    // The key of the latest text drawn, the text itself ended by a zero, and
    // the vertices of the latest geometry; their room is kept between draws.
    std::string textKey_;
    std::string terminatedText_;
    std::vector<SDL_Vertex> geometry_;
    std::size_t textBytes_ = 0;
    std::map<DissolveKey, DissolveEntry> dissolves_;
    std::map<GreyKey, GreyEntry> greys_;
    std::vector<RectF> clips_;
    bool batching_ = false;
    SdlQuadBatch batch_;
    std::uint64_t frame_ = 0;
    bool captureRequested_ = false;
    bool capturing_ = false;
    SDL_Texture* captureTarget_ = nullptr;
    PixelBuffer captured_;
    bool hasCapture_ = false;
};

}  // namespace engine::render
