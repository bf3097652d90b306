// The renderer's textures: uploaded from pixel buffers, kept for reading
// back, and destroyed.

#include "engine/render/SdlRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/CachedTextures.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine::render {

// Asks for a render target only when the image must be readable and the driver supports targets,
// and falls back to a static texture when the target cannot be created. A readable request can
// therefore still give a texture that cannot be read back, and Fill has to check which kind it
// got.
SDL_Texture* SdlRenderer::Upload(const PixelBuffer& image, bool readable) {
    if (renderer_ == nullptr || image.Empty()) return nullptr;
    const bool target = readable && SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                          target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr && target) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                    image.height);
    }
    if (texture == nullptr) {
        log::Error(std::string("A texture cannot be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.bytes.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Leaves the entry as it was when the upload fails. The shared pointer spares a copy of the
// pixels: it is kept only for a texture without target access, and without one the image is
// copied.
bool SdlRenderer::Fill(TextureEntry& entry, const PixelBuffer& image, std::shared_ptr<const PixelBuffer> shared) {
    SDL_Texture* texture = Upload(image, true);
    if (texture == nullptr) return false;
    entry.texture = texture;
    entry.width = image.width;
    entry.height = image.height;
    // The access is asked of the texture itself, as Upload may have fallen back to a static one
    // without saying so.
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if (access != SDL_TEXTUREACCESS_TARGET) {
        // Nothing can be read back from this texture: its effects are made
        // from an image kept here.
        entry.pixels = shared ? std::move(shared) : std::make_shared<const PixelBuffer>(image);
    }
    return true;
}

// The id is taken only after the upload succeeded, so a failed one uses up no id and leaves no
// entry behind.
TextureId SdlRenderer::Keep(const PixelBuffer& image, std::shared_ptr<const PixelBuffer> shared) {
    TextureEntry entry;
    if (!Fill(entry, image, std::move(shared))) return kNoTexture;
    const TextureId id = next_++;
    textures_[id] = std::move(entry);
    return id;
}

TextureId SdlRenderer::CreateTexture(const PixelBuffer& image) { return Keep(image, nullptr); }

TextureId SdlRenderer::CreateSharedTexture(std::shared_ptr<const PixelBuffer> image) {
    if (!image) return kNoTexture;
    // The reference is taken before the pointer is moved. Written as one call, the move could come
    // first and the null pointer left behind would be dereferenced.
    const PixelBuffer& pixels = *image;
    return Keep(pixels, std::move(image));
}

// Stores only the size and the painter; Realize paints and uploads when the pixels are first
// needed.
TextureId SdlRenderer::CreateTextureOnDemand(int width, int height, std::function<PixelBuffer()> paint) {
    if (renderer_ == nullptr || width <= 0 || height <= 0 || !paint) return kNoTexture;
    TextureEntry entry;
    entry.width = width;
    entry.height = height;
    entry.paint = std::move(paint);
    const TextureId id = next_++;
    textures_[id] = std::move(entry);
    return id;
}

bool SdlRenderer::Realize(TextureEntry& entry) {
    if (entry.texture != nullptr) return true;
    if (!entry.paint) return false;
    // Painted once: a texture that cannot be made is not painted again.
    const std::function<PixelBuffer()> paint = std::move(entry.paint);
    // A moved-from std::function may still hold something, so it is emptied by hand. With no
    // texture and no painter left after a failure, later calls return false at once.
    entry.paint = nullptr;
    const PixelBuffer image = paint();
    if (image.width != entry.width || image.height != entry.height) {
        log::Error("A texture painted on demand has another size than it was made with");
        return false;
    }
    return Fill(entry, image, nullptr);
}

std::size_t SdlRenderer::UploadedTextures() const {
    std::size_t count = 0;
    for (const auto& [id, entry] : textures_) count += entry.texture != nullptr ? 1 : 0;
    return count;
}

// Counts four bytes a pixel, so a 256x128 texture adds 131072. Entries not painted yet and
// grayscale copies are left out.
std::size_t SdlRenderer::UploadedTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : textures_) {
        if (entry.texture != nullptr) bytes += static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4u;
    }
    return bytes;
}

// An image shared by several entries is counted once for each of them.
std::size_t SdlRenderer::KeptImageBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, entry] : textures_) {
        if (entry.pixels) bytes += entry.pixels->bytes.size();
    }
    return bytes;
}

// Gives an image of the region's size even where the region reaches past the texture on the
// driver's path. Kept pixels are preferred, since they need no change of render target.
bool SdlRenderer::RegionPixels(const TextureEntry& entry, RectI region, PixelBuffer& out) {
    if (region.w <= 0 || region.h <= 0) return false;
    if (entry.pixels) {
        out = entry.pixels->Crop(region);
        return true;
    }
    if (renderer_ == nullptr || entry.texture == nullptr) return false;
    Flush();
    out = PixelBuffer(region.w, region.h);
    // Only the overlap is read. For a region with x -10 and width 50 on a texture 30 wide, left is
    // 0 and right is 30, and the 30 columns are put at column 0 - (-10) = 10 of the result.
    const int left = std::max(region.x, 0);
    const int top = std::max(region.y, 0);
    const int right = std::min(region.x + region.w, entry.width);
    const int bottom = std::min(region.y + region.h, entry.height);
    // A region wholly outside the texture counts as read, not as a failure.
    if (right <= left || bottom <= top) return true;
    // The driver's copy, read through the texture as a render target; the
    // target and clip in force come back after.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, entry.texture) != 0) {
        log::Error(std::string("A texture cannot be read back: ") + SDL_GetError());
        return false;
    }
    PixelBuffer read(right - left, bottom - top);
    const SDL_Rect rect{left, top, read.width, read.height};
    const bool ok = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, read.bytes.data(), read.width * 4) == 0;
    if (!ok) log::Error(std::string("A texture cannot be read back: ") + SDL_GetError());
    // The target is put back before the result is tested, so a failed read does not leave later
    // draws going into this texture.
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    if (!ok) return false;
    out.Blit(read, RectI{0, 0, read.width, read.height}, left - region.x, top - region.y);
    return true;
}

// A texture made on demand is painted here if nothing has needed it yet.
bool SdlRenderer::ReadTexture(TextureId texture, RectI region, PixelBuffer& out) {
    auto it = textures_.find(texture);
    return it != textures_.end() && Realize(it->second) && RegionPixels(it->second, region, out);
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // Comes before the textures are destroyed, so that whatever it still submits finds them alive.
    Flush();
    if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    if (it->second.grayscale != nullptr) SDL_DestroyTexture(it->second.grayscale);
    textures_.erase(it);
    // The keys of both caches begin with the id of the texture they were made from. Ids are not
    // handed out again, so entries left here would not be asked for any more.
    const auto ofThisTexture = [texture](const auto& entry) { return std::get<0>(entry.first) == texture; };
    DropCachedTextures(greys_, ofThisTexture);
    DropCachedTextures(dissolves_, ofThisTexture);
}

}  // namespace engine::render
