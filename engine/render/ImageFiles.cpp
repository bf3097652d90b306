/*
 * Moves images between PixelBuffer and image files through the SDL2_image functions that
 * LoadImageLibrary supplies. Saving wraps the buffer in a temporary SDL surface and encodes it;
 * loading decodes to a surface, converts that to RGBA bytes and copies it into a new buffer. Each
 * failure is logged where it happens and ends the call with false or an empty image.
 */
#include "engine/render/ImageFiles.h"

#include "engine/log/Log.h"
#include "engine/render/ImageLibrary.h"

#include <SDL.h>

namespace engine::render {

bool SavePng(const PixelBuffer& image, const std::string& path) {
    if (image.Empty()) {
        log::Error("No frame to write to \"" + path + "\"");
        return false;
    }
    std::string error;
    const ImageLibrary* images = LoadImageLibrary(error);
    if (images == nullptr) {
        log::Error("The frame cannot be written to \"" + path + "\": " + error);
        return false;
    }
    // The surface borrows the buffer's bytes rather than copying them, so the image must outlive
    // it. Rows are packed, hence a pitch of width * 4.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes.data()),
                                                              image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        log::Error(std::string("The frame cannot be written: ") + SDL_GetError());
        return false;
    }
    const bool ok = images->SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) log::Error("The frame cannot be written to \"" + path + "\": " + SDL_GetError());
    return ok;
}

PixelBuffer LoadImage(const std::string& path) {
    std::string error;
    const ImageLibrary* images = LoadImageLibrary(error);
    if (images == nullptr) {
        log::Error("The image \"" + path + "\" cannot be read: " + error);
        return {};
    }
    SDL_Surface* loaded = images->Load(path.c_str());
    if (loaded == nullptr) {
        log::Error("The image \"" + path + "\" cannot be read: " + SDL_GetError());
        return {};
    }
    // Files decode to various pixel layouts; converting first guarantees the four bytes per pixel
    // that the row copy relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        log::Error("The image \"" + path + "\" cannot be converted: " + SDL_GetError());
        return {};
    }
    PixelBuffer image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may carry padding, so rows are stepped by pitch while only w * 4 bytes are
        // copied.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(row, static_cast<std::size_t>(rgba->w) * 4, image.Pixel(0, y));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::render
