/*
 * Draws frames of sprites, rectangles and geometry through SDL, into a window or an image in
 * memory. A frame runs from BeginFrame through draws and clip changes to EndFrame, which flushes,
 * reads back a requested capture, presents and trims the caches. A sprite's texture comes from
 * TextureFor, which may swap in a cached copy made for its material, and Copy then batches or
 * draws it. Drawing that bypasses the batch flushes it first, so the order on screen stays the
 * order of the calls. Cached copies are stamped with frame_, which tells TrimCaches how lately
 * they were drawn.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/CachedTextures.h"
#include "engine/render/FillGeometry.h"
#include "engine/render/TextureEffects.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// These bounds are soft: they are checked at the end of a frame, and whatever was drawn in the
// latest frames may hold a cache above them.
constexpr std::size_t kMaxTexts = 1500;
constexpr std::size_t kMaxDissolves = 64;
constexpr std::size_t kMaxGreys = 256;
// The pixels around a greyed region that its copy keeps (the atlas pages'
// padding).
constexpr int kGreyRim = 2;

// Clamped before the cast, as a value beyond a byte would not survive it. 0.5 gives 127.5, which
// lround takes up to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void Tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TtfFonts* fonts) : renderer_(renderer), fonts_(fonts) {
    if (renderer_ != nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The software renderer copies rectangles faster than it fills
    // triangles, and its screenshots stay as they are.
    SDL_RendererInfo info{};
    // When SDL cannot describe the renderer, batching stays off and rectangles are copied one by
    // one.
    batching_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void SdlRenderer::SetBatching(bool batch) {
    // Rectangles gathered under the old setting go out first; otherwise later direct copies would
    // land beneath them.
    Flush();
    batching_ = batch && renderer_ != nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(TtfFonts* fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        log::Error(std::string("An offscreen image cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before the new renderer has any;
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        log::Error(std::string("The software renderer cannot start: ") + SDL_GetError());
        // The software renderer does not own its surface, so a failure here has to free it. On
        // success the SdlRenderer takes both and frees them in its destructor.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto out = std::make_unique<SdlRenderer>(renderer, fonts);
    out->surface_ = surface;
    out->ownsRenderer_ = true;
    return out;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer, because SDL_DestroyRenderer frees those still alive and
    // their pointers would then dangle. With a borrowed renderer nothing here would free them
    // later. The surface goes last, since the software renderer draws into it.
    for (auto& [id, entry] : textures_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
        if (entry.grayscale != nullptr) SDL_DestroyTexture(entry.grayscale);
    }
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    for (auto& [key, entry] : dissolves_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, entry] : greys_) SDL_DestroyTexture(entry.texture);
    if (captureTarget_ != nullptr) SDL_DestroyTexture(captureTarget_);
    if (ownsRenderer_ && renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

std::string SdlRenderer::BackendName() const {
    SDL_RendererInfo info{};
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name != nullptr ? info.name : "unknown";
}

void SdlRenderer::BeginFrame(Color clear) {
    Flush();
    ++frame_;
    clips_.clear();
    if (renderer_ == nullptr) return;
    // The request is taken over at the start, so one made while a frame is being drawn captures
    // the next frame whole rather than the rest of this one.
    capturing_ = captureRequested_;
    captureRequested_ = false;
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The offscreen image already has the canvas size and is read directly, so it needs no
    // separate target.
    if (capturing_ && surface_ == nullptr) {
        // A window: draw this frame into an image of the full canvas, then
        // show that image scaled.
        if (captureTarget_ == nullptr) {
            captureTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               kCanvasWidth, kCanvasHeight);
        }
        if (captureTarget_ == nullptr || SDL_SetRenderTarget(renderer_, captureTarget_) != 0) {
            log::Warning(std::string("The frame cannot be captured at full size: ") + SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    // The clear colour's own alpha is ignored; a frame starts opaque.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Source is both input and output: when a cached copy of a region is returned, source is rewritten
// to that copy's coordinates, so callers must read it after the call. Null means an unknown id or
// a texture that cannot be realized. A material copy that cannot be made falls back to the plain
// texture with source unchanged, so the sprite is still drawn, without its effect.
SDL_Texture* SdlRenderer::TextureFor(TextureId id, const Material* material, RectF& source, bool ofRegion) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return nullptr;
    TextureEntry& entry = it->second;
    if (!Realize(entry)) return nullptr;
    if (material == nullptr) return entry.texture;
    switch (material->Kind()) {
        case ShaderKind::Grayscale: {
            if (!ofRegion) {
                // Geometry reaches over the whole texture: a grey copy of all of it.
                if (entry.grayscale == nullptr) {
                    // A failed copy leaves grayscale null, so the next greyed draw tries again.
                    PixelBuffer image;
                    if (RegionPixels(entry, RectI{0, 0, entry.width, entry.height}, image)) {
                        entry.grayscale = Upload(Grayscale(image));
                    }
                }
                return entry.grayscale != nullptr ? entry.grayscale : entry.texture;
            }
            // A grey copy of the drawn region only (with a rim of its
            // neighbours, so that filtering at its edges reads what it read
            // on the page), not of the whole atlas page.
            const RectI region{static_cast<int>(std::floor(source.x)), static_cast<int>(std::floor(source.y)),
                               static_cast<int>(std::ceil(source.Right())) - static_cast<int>(std::floor(source.x)),
                               static_cast<int>(std::ceil(source.Bottom())) - static_cast<int>(std::floor(source.y))};
            // The region is widened to whole pixels: a source from 10.5 to 14.5 is keyed as x 10,
            // width 5. Sprites whose sources round to the same pixels share one copy.
            const GreyKey key{id, region.x, region.y, region.w, region.h};
            auto found = greys_.find(key);
            if (found == greys_.end()) {
                const int left = std::max(region.x - kGreyRim, 0);
                const int top = std::max(region.y - kGreyRim, 0);
                // The rim stops at the texture's edges. A region at x 100 is cut from 98, while
                // one at x 1 is cut from 0, so the rim can be narrower on one side; this is why
                // left and top are stored with the copy.
                const RectI cut{left, top, std::min(region.x + region.w + kGreyRim, entry.width) - left,
                                std::min(region.y + region.h + kGreyRim, entry.height) - top};
                PixelBuffer image;
                if (cut.w <= 0 || cut.h <= 0 || !RegionPixels(entry, cut, image)) return entry.texture;
                SDL_Texture* made = Upload(Grayscale(image));
                if (made == nullptr) return entry.texture;
                found = greys_.emplace(key, GreyEntry{made, left, top, frame_}).first;
            }
            found->second.lastUsed = frame_;
            // Moves the source from page to copy coordinates: x 100 in a copy cut from 98 becomes
            // 2. Any fraction in the source is kept.
            source.x -= static_cast<float>(found->second.left);
            source.y -= static_cast<float>(found->second.top);
            return found->second.texture;
        }
        case ShaderKind::Dissolve: {
            const auto noise = material->GetTexture("_NoiseTex");
            if (!noise) return entry.texture;
            const float level = material->GetFloat("_Level");
            // Rounding the level to 64ths lets close levels share a copy instead of making a new
            // one for each small change: 0.3 gives step 19, dissolved at about 0.297. The clamp
            // bounds the number of steps, and so of copies, for a region.
            const int step = std::clamp(static_cast<int>(std::lround(level * 64.0f)), -1, 65);
            const RectI region{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                               static_cast<int>(source.h)};
            const DissolveKey key{id, region.x, region.y, region.w, region.h, noise.get(), step};
            auto found = dissolves_.find(key);
            if (found == dissolves_.end()) {
                PixelBuffer cut;
                if (!RegionPixels(entry, region, cut)) return entry.texture;
                SDL_Texture* made = Upload(Dissolve(cut, *noise, static_cast<float>(step) / 64.0f,
                                                    material->GetColor("_EdgeColor")));
                if (made == nullptr) return entry.texture;
                found = dissolves_.emplace(key, DissolveEntry{made, frame_}).first;
            }
            found->second.lastUsed = frame_;
            // This copy holds the region alone, without a rim, so the source starts at its corner.
            source = RectF{0, 0, static_cast<float>(region.w), static_cast<float>(region.h)};
            return found->second.texture;
        }
        default:
            return entry.texture;
    }
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
    if (renderer_ == nullptr || draw.dest.Empty()) return;
    if (draw.material != nullptr && draw.material->Kind() == ShaderKind::FillAmount) {
        auto it = textures_.find(draw.texture);
        if (it == textures_.end() || it->second.width <= 0 || it->second.height <= 0) return;
        // Geometry takes texture coordinates as fractions: source x 64 on a texture 256 wide
        // becomes 0.25. The size comes from the entry, so this works before an on-demand texture
        // is painted; DrawGeometry realizes it through TextureFor.
        const float tw = static_cast<float>(it->second.width);
        const float th = static_cast<float>(it->second.height);
        const RectF uv{draw.source.x / tw, draw.source.y / th, draw.source.w / tw, draw.source.h / th};
        const FillGeometry g =
            RadialFill(draw.dest, uv, draw.material->GetFloat("_FillAmount"), true, draw.tint);
        DrawGeometry(draw.texture, g.vertices, g.indices, nullptr);
        return;
    }
    RectF source = draw.source;
    SDL_Texture* texture = TextureFor(draw.texture, draw.material, source);
    if (texture == nullptr) return;
    // Converted after TextureFor, which may have moved the source into a copy.
    const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                       static_cast<int>(source.h)};
    // The batch holds upright, unflipped rectangles, so the rest go to SDL directly, after a flush
    // that keeps the drawing order.
    if (draw.rotation == 0.0f && !draw.flipX && !draw.flipY) {
        Copy(texture, src, draw.dest, draw.tint);
    } else {
        Flush();
        Tint(texture, draw.tint);
        const SDL_FRect dst{draw.dest.x, draw.dest.y, draw.dest.w, draw.dest.h};
        int flip = SDL_FLIP_NONE;
        if (draw.flipX) flip |= SDL_FLIP_HORIZONTAL;
        if (draw.flipY) flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, draw.rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    if (renderer_ == nullptr || rect.Empty()) return;
    Flush();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawGeometry(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               const Material* material) {
    if (renderer_ == nullptr || vertices.empty()) return;
    Flush();
    SDL_Texture* native = nullptr;
    if (texture != kNoTexture) {
        RectF unused;
        // Grayscale is the one material passed on, because it has a copy of the whole texture.
        // Dissolve works on the source region, and there is none here. Other materials draw the
        // plain texture.
        native = TextureFor(texture, material != nullptr && material->Kind() == ShaderKind::Grayscale ? material : nullptr,
                            unused, false);
        if (native == nullptr) return;
        // Tint may have left a sprite's colour on this texture; the vertices bring their own
        // colours, and both would multiply.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
    }
    // The vertices go through a list kept from one draw to the next.
    std::vector<SDL_Vertex>& out = geometry_;
    out.clear();
    for (const Vertex& v : vertices) {
        out.push_back(SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, ToSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
    }
    // Without indices, SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, native, out.data(), static_cast<int>(out.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect& source, const RectF& dest, Color tint) {
    // A direct copy carries its colour as state on the texture, a batched one in its vertices,
    // which is how rectangles of different tints can share a batch.
    if (!batching_) {
        Tint(texture, tint);
        const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
        SDL_RenderCopyF(renderer_, texture, &source, &dst);
        return;
    }
    batch_.Add(renderer_, texture, source, dest, ToSdl(tint));
}

void SdlRenderer::Flush() { batch_.Flush(renderer_); }

void SdlRenderer::ApplyClip() {
    if (renderer_ == nullptr) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectF& c = clips_.back();
    const int left = static_cast<int>(std::floor(c.x));
    const int top = static_cast<int>(std::floor(c.y));
    // Rounded outward so that partly covered pixels stay visible: a clip from 10.4 to 20.2 becomes
    // x 10, width 11.
    const SDL_Rect r{left, top, std::max(0, static_cast<int>(std::ceil(c.Right())) - left),
                     std::max(0, static_cast<int>(std::ceil(c.Bottom())) - top)};
    if (r.w == 0 || r.h == 0) {
        // SDL reads an empty clip as "no clip"; clip to a pixel off the canvas.
        const SDL_Rect off{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &off);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::PushClip(const RectF& rect) {
    // What was gathered belongs to the old clip and has to be drawn before SDL gets the new one.
    Flush();
    const RectF canvas{0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
    // Each entry is already cut by the one below it, so the top alone is the clip in force, and
    // popping restores the previous one without recomputing.
    clips_.push_back(RectF::Intersect(clips_.empty() ? canvas : clips_.back(), rect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    Flush();
    // A pop without a matching push is tolerated and leaves drawing unclipped.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    if (renderer_ == nullptr) return;
    Flush();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (capturing_) {
        PixelBuffer image(kCanvasWidth, kCanvasHeight);
        // Read before the target is switched back, since SDL reads the current target. A row takes
        // four bytes a pixel.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), image.width * 4) == 0) {
            captured_ = std::move(image);
            hasCapture_ = true;
        } else {
            log::Error(std::string("The frame cannot be read: ") + SDL_GetError());
        }
        // If no capture target could be made, both pointers are null and compare equal, so the
        // null test is needed as well.
        if (surface_ == nullptr && SDL_GetRenderTarget(renderer_) == captureTarget_ && captureTarget_ != nullptr) {
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderCopy(renderer_, captureTarget_, nullptr, nullptr);
        }
        capturing_ = false;
    }
    if (surface_ == nullptr) {
        SDL_RenderPresent(renderer_);
    } else {
        // Nothing presents an image in memory: run the queued drawing now.
        SDL_RenderFlush(renderer_);
    }
    // Trimming comes after the flush, when the batch no longer refers to a texture that may be
    // destroyed here.
    TrimCaches();
}

void SdlRenderer::TrimCaches() {
    if (texts_.size() > kMaxTexts || textBytes_ > kMaxTextBytes) {
        // The texts drawn least lately go first, down to three quarters of
        // either bound, so that trimming is rare; the texts of the last
        // frames stay whatever they hold.
        std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
        byAge.reserve(texts_.size());
        for (const auto& [key, entry] : texts_) {
            // In frame 10 a text last drawn in frame 7 may go, while one from frame 8 stays.
            // Adding to lastUsed avoids frame_ - 2, which would wrap round in the first frames
            // because the counter is unsigned.
            if (entry.lastUsed + 2 < frame_) byAge.emplace_back(entry.lastUsed, &key);
        }
        std::sort(byAge.begin(), byAge.end());
        std::size_t count = texts_.size();
        for (const auto& [lastUsed, key] : byAge) {
            // Both measures must be down before it stops: 1125 texts and 18 MiB. If the old texts
            // run out first, the cache stays above them.
            if (count <= kMaxTexts * 3 / 4 && textBytes_ <= kMaxTextBytes * 3 / 4) break;
            const auto it = texts_.find(*key);
            // Taken off while the entry still exists. The key pointer refers into the map and dies
            // with the erase; pointers to the remaining keys stay valid.
            textBytes_ -= static_cast<std::size_t>(it->second.width) * static_cast<std::size_t>(it->second.height) * 4u;
            SDL_DestroyTexture(it->second.texture);
            texts_.erase(it);
            --count;
        }
    }
    const auto unusedLately = [this](const auto& entry) { return entry.second.lastUsed + 2 < frame_; };
    if (greys_.size() > kMaxGreys) DropCachedTextures(greys_, unusedLately);
    if (dissolves_.size() > kMaxDissolves) DropCachedTextures(dissolves_, unusedLately);
}

bool SdlRenderer::ReadFrame(PixelBuffer& out) {
    if (!hasCapture_) return false;
    // The capture is copied and kept, so it can be read again until a later one replaces it.
    out = captured_;
    return true;
}

}  // namespace engine::render
