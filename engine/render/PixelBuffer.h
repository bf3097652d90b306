#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <vector>

namespace engine::render {

// An image in memory: width x height pixels of 8-bit red, green, blue and
// alpha in that byte order, rows from the top, alpha not premultiplied.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    PixelBuffer() = default;
    PixelBuffer(int w, int h);

    bool Empty() const { return width <= 0 || height <= 0; }
    // The colour at a pixel; transparent black outside the image.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    const std::uint8_t* Pixel(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
    std::uint8_t* Pixel(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Copies a region of another image to (x, y), clipped to this image.
    void Blit(const PixelBuffer& source, RectI from, int x, int y);
    // The region as an image of its own.
    PixelBuffer Crop(RectI region) const;
};

}  // namespace engine::render
