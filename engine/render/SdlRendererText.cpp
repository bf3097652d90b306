// The renderer's texts: rendered by SDL_ttf once per text, size and style,
// kept in slots of the text pages (or, when too large for a slot, in a
// texture of their own) and drawn from there.

#include "engine/render/SdlRenderer.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine::render {

std::size_t SdlRenderer::TextPageBytes() const {
    const TextAtlas::Limits& limits = atlas_.GetLimits();
    return pages_.size() * static_cast<std::size_t>(limits.pageWidth) * static_cast<std::size_t>(limits.pageHeight) *
           4u;
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    if (renderer_ == nullptr || fonts_ == nullptr || draw.text.empty() || draw.color.a <= 0.0f) return;
    const int px = TtfFonts::PixelSize(draw.size);
    SDL_Rect region{};
    SDL_Texture* texture = TextTexture(draw, px, region);
    if (texture == nullptr) return;
    const float scale = draw.size / static_cast<float>(px);
    const RectF dest{draw.position.x, draw.position.y, static_cast<float>(region.w) * scale,
                     static_cast<float>(region.h) * scale};
    Copy(texture, region, dest, draw.color);
}

SDL_Texture* SdlRenderer::TextTexture(const TextDraw& draw, int pixelSize, SDL_Rect& region) {
    // A text drawn before is found without allocating.
    TtfFonts::TextKey(textKey_, pixelSize, draw.bold, draw.text);
    if (const auto slot = atlas_.Find(textKey_, frame_)) {
        const TextAtlas::Place& place = atlas_.PlaceOf(*slot);
        region = SDL_Rect{place.x, place.y, place.width, place.height};
        return pages_[static_cast<std::size_t>(place.page)];
    }
    if (const auto it = texts_.find(textKey_); it != texts_.end()) {
        it->second.lastUsed = frame_;
        region = SDL_Rect{0, 0, it->second.width, it->second.height};
        return it->second.texture;
    }
    TTF_Font* font = fonts_->Get(pixelSize, draw.bold);
    if (font == nullptr) return nullptr;
    terminatedText_.assign(draw.text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, terminatedText_.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    SDL_Texture* out = nullptr;
    if (const auto slot = atlas_.Insert(textKey_, surface->w, surface->h, frame_)) {
        const TextAtlas::Place& place = atlas_.PlaceOf(*slot);
        if (UploadToSlot(surface, place)) {
            region = SDL_Rect{place.x, place.y, place.width, place.height};
            out = pages_[static_cast<std::size_t>(place.page)];
        } else {
            atlas_.Remove(*slot);
        }
    }
    if (out == nullptr) {
        // Too large for a slot, or no page: a texture of its own.
        out = SDL_CreateTextureFromSurface(renderer_, surface);
        if (out != nullptr) {
            ++textTexturesMade_;
            SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
            texts_.emplace(textKey_, TextEntry{out, surface->w, surface->h, frame_});
            textBytes_ += static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4u;
            region = SDL_Rect{0, 0, surface->w, surface->h};
        }
    }
    SDL_FreeSurface(surface);
    return out;
}

bool SdlRenderer::UploadToSlot(SDL_Surface* surface, const TextAtlas::Place& place) {
    const TextAtlas::Limits& limits = atlas_.GetLimits();
    while (pages_.size() <= static_cast<std::size_t>(place.page)) {
        if (pages_.capacity() == 0) pages_.reserve(static_cast<std::size_t>(limits.maxPages));
        // The pixel format SDL_ttf renders blended text in, so that a text
        // goes up as it is.
        SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              limits.pageWidth, limits.pageHeight);
        if (page == nullptr) {
            log::Error(std::string("A page of texts cannot be made: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        pages_.push_back(page);
        ++textTexturesMade_;
    }
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w != place.width ||
        surface->h != place.height || SDL_MUSTLOCK(surface)) {
        return false;
    }
    // The text and a rim of its edge pixels around it: filtering at the
    // text's edge then reads what it reads on a texture of the text alone.
    const int rim = TextAtlas::kRim;
    const int w = place.width + 2 * rim;
    const int h = place.height + 2 * rim;
    if (slotPixels_.capacity() == 0) {
        slotPixels_.reserve(static_cast<std::size_t>(limits.pageWidth) *
                            static_cast<std::size_t>(limits.pageHeight / 2));
    }
    slotPixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        const int from = std::clamp(y - rim, 0, place.height - 1);
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(from) * surface->pitch);
        std::uint32_t* row = slotPixels_.data() + static_cast<std::ptrdiff_t>(y) * w;
        std::memcpy(row + rim, source, static_cast<std::size_t>(place.width) * 4u);
        for (int x = 0; x < rim; ++x) {
            row[x] = source[0];
            row[w - 1 - x] = source[place.width - 1];
        }
    }
    const SDL_Rect area{place.x - rim, place.y - rim, w, h};
    return SDL_UpdateTexture(pages_[static_cast<std::size_t>(place.page)], &area, slotPixels_.data(), w * 4) == 0;
}

}  // namespace engine::render
