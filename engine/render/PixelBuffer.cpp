/*
 * Converts between float colours and stored bytes, and copies pixel regions with bounds checks on
 * both images. Crop is a Blit into a new buffer of the region's size.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// Clamping comes first so that 1.2 gives 255 instead of wrapping; 0.5 gives 127.5, rounded to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// The byte count uses the clamped members, which are declared before bytes and so are initialised
// first. New pixels are transparent black.
PixelBuffer::PixelBuffer(int w, int h)
    : width(std::max(0, w)), height(std::max(0, h)), bytes(static_cast<std::size_t>(width) * height * 4, 0) {}

Color PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = Pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void PixelBuffer::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* p = Pixel(x, y);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void PixelBuffer::Blit(const PixelBuffer& source, RectI from, int x, int y) {
    for (int row = 0; row < from.h; ++row) {
        const int sy = from.y + row;
        const int dy = y + row;
        if (sy < 0 || sy >= source.height || dy < 0 || dy >= height) continue;
        for (int col = 0; col < from.w; ++col) {
            // Skipped columns keep their place: copying from x = -1 to 0 puts source column 0 at
            // column 1.
            const int sx = from.x + col;
            const int dx = x + col;
            if (sx < 0 || sx >= source.width || dx < 0 || dx >= width) continue;
            std::copy_n(source.Pixel(sx, sy), 4, Pixel(dx, dy));
        }
    }
}

PixelBuffer PixelBuffer::Crop(RectI region) const {
    // Parts of the region outside this image stay transparent.
    PixelBuffer out(region.w, region.h);
    out.Blit(*this, region, 0, 0);
    return out;
}

}  // namespace engine::render
