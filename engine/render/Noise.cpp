/*
 * Computes repeatable gradient noise and paints it into grey images. PerlinNoise finds the grid
 * cell around a point, hashes its four corners through a fixed permutation table, and blends the
 * corner gradients with smoothed weights. MakeNoiseTexture samples it once per pixel.
 */
#include "engine/render/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::render {
namespace {

// A fixed shuffle of 0..255, made once from a small integer hash, repeated
// twice so lookups never wrap.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x9E3779B9u;
        // Shuffles from the top down, swapping each entry with one at j in 0..i, so the table
        // still holds every value once. The fixed starting state makes each run produce the same
        // order.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)]);
        }
        std::array<std::uint8_t, 512> twice{};
        for (int i = 0; i < 512; ++i) twice[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i & 255)];
        return twice;
    }();
    return table;
}

// Eases from 0 to 1 with zero slope at both ends, which hides the seams between cells; 0.5 stays
// 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the offset from a corner with one of eight directions, picked by the low three
// hash bits.
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask repeats the pattern every 256 units and also handles negatives: -1 becomes 255.
    const int xi = static_cast<int>(fx) & 255;
    const int yi = static_cast<int>(fy) & 255;
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    auto at = [&](int i) { return p[static_cast<std::size_t>(i)]; };
    const std::uint8_t aa = at(at(xi) + yi);
    // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const std::uint8_t ab = at(at(xi) + yi + 1);
    const std::uint8_t ba = at(at(xi + 1) + yi);
    const std::uint8_t bb = at(at(xi + 1) + yi + 1);
    const float x1 = std::lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    const float x2 = std::lerp(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    const float n = std::lerp(x1, x2, v);  // about -1..1
    return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

PixelBuffer MakeNoiseTexture(int width, int height, float scale) {
    // The constructor turns negative sizes into 0, so the loops, and with them the divisions by
    // width and height, do not run for an empty image.
    PixelBuffer image(width, height);
    for (int j = 0; j < image.height; ++j) {
        for (int i = 0; i < image.width; ++i) {
            // With width 256 and scale 8, pixel 32 samples x = 1 and pixel 255 samples about 7.97.
            const float n = std::max(PerlinNoise(scale * static_cast<float>(i) / static_cast<float>(image.width),
                                                 scale * static_cast<float>(j) / static_cast<float>(image.height)),
                                     0.1f);
            image.Set(i, j, Color{n, n, n, 1.0f});
        }
    }
    return image;
}

}  // namespace engine::render
