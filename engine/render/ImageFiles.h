#pragma once

#include "engine/render/PixelBuffer.h"

#include <string>

namespace engine::render {

// Writes an image as a PNG file; false, with a logged error, when it cannot.
bool SavePng(const PixelBuffer& image, const std::string& path);

// Reads a PNG (or any image SDL_image knows) into memory; an empty image,
// with a logged error, when it cannot.
PixelBuffer LoadImage(const std::string& path);

}  // namespace engine::render
