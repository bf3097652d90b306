/*
 * Both effects work on a copy and return it, leaving the source image untouched. Grayscale mixes
 * the channels with integer weights. Dissolve compares each pixel's noise, read from the red
 * channel, with the level and clears its alpha, tints it or leaves it.
 */
#include "engine/render/TextureEffects.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

PixelBuffer Grayscale(const PixelBuffer& image) {
    PixelBuffer out = image;
    const std::size_t count = static_cast<std::size_t>(out.width) * out.height;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = &out.bytes[i * 4];
        // The weights add up to 256, so the shift by 8 brings the sum back to a byte: white stays
        // 255.
        const int y = (p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8;
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(y);
    }
    return out;
}

PixelBuffer Dissolve(const PixelBuffer& image, const PixelBuffer& noise, float level, Color edge) {
    PixelBuffer out = image;
    if (noise.Empty() || image.Empty()) return out;
    constexpr float kBand = 0.07f;
    for (int y = 0; y < out.height; ++y) {
        const int ny = std::min(noise.height - 1, y * noise.height / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int nx = std::min(noise.width - 1, x * noise.width / out.width);
            const float n = noise.Pixel(nx, ny)[0] / 255.0f;
            std::uint8_t* p = out.Pixel(x, y);
            if (n < level || level > 1.0f) {
                p[3] = 0;
            } else if (level > 0.0f && n < level + kBand) {
                // Falls from 1 at the level to 0 at the band's end: level 0.5 and noise 0.535 give
                // an even mix of image and edge. Alpha is kept.
                const float t = 1.0f - (n - level) / kBand;
                p[0] = static_cast<std::uint8_t>(std::lround(std::lerp(p[0] / 255.0f, edge.r, t) * 255.0f));
                p[1] = static_cast<std::uint8_t>(std::lround(std::lerp(p[1] / 255.0f, edge.g, t) * 255.0f));
                p[2] = static_cast<std::uint8_t>(std::lround(std::lerp(p[2] / 255.0f, edge.b, t) * 255.0f));
            }
        }
    }
    return out;
}

}  // namespace engine::render
