/*
 * Paints the doll icon at its largest size and derives the smaller ones by averaging. PaintAppIcon
 * runs PaintFullIcon on every call, then returns that picture, or the result of ScaleDown when a
 * smaller size is asked for. Nothing is cached, so asking for several sizes repeats the painting.
 */
#include "app/AppIcon.h"

#include "engine/art/ArtPiece.h"
#include "engine/art/Painter.h"
#include "field/art/DollArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

using engine::Color;
using engine::art::Painter;
namespace shapes = engine::art::shapes;

// The doll on the icon: its shown level.
constexpr int kIconDoll = 3;

// The icon at its full size: a tile with a soft light and the doll over it.
engine::render::PixelBuffer PaintFullIcon() {
    const int size = kAppIconSizes.front();
    const float s = static_cast<float>(size);
    Painter p(size, size);
    const engine::render::RectF tile{s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f};
    p.Fill(shapes::RoundRect({tile.x, tile.y + s * 0.015f, tile.w, tile.h}, s * 0.2f), Color{0.1f, 0.04f, 0.14f, 0.35f});
    p.FillOutlined(shapes::RoundRect(tile, s * 0.2f),
                   engine::art::VerticalGradient(tile.y, engine::art::Hsv(48, 0.3f, 1.0f), tile.Bottom(),
                                                 engine::art::Hsv(22, 0.55f, 0.95f)),
                   Color{0.16f, 0.1f, 0.18f, 1}, s * 0.025f);
    p.Glow({s * 0.5f, s * 0.46f}, s * 0.42f, Color{1, 1, 0.9f, 0.55f});

    std::vector<engine::art::ArtPiece> dolls;
    game::art::AddDollArt(dolls);
    const std::string id = game::art::DollSpriteId(kIconDoll);
    const auto doll = std::find_if(dolls.begin(), dolls.end(), [&](const engine::art::ArtPiece& piece) { return piece.id == id; });
    // A doll piece that is missing or not exactly 192 by 192 is skipped, and the icon is then the
    // bare tile, with no error.
    if (doll != dolls.end() && doll->width == size && doll->height == size) doll->paint(p);
    return p.Result();
}

// The image scaled down to a square of a size: each pixel the average of
// the pixels it covers, weighted by their alpha so the edges keep their colour.
engine::render::PixelBuffer ScaleDown(const engine::render::PixelBuffer& image, int size) {
    engine::render::PixelBuffer out(size, size);
    // Source pixels per target pixel, taken from the width for both axes, so the image has to be
    // square. From 192 to 128 it is 1.5: target column 1 spans 1.5 to 3 and takes half of source
    // column 1 and all of column 2.
    const double step = static_cast<double>(image.width) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0};
            double weight = 0;
            const double x0 = x * step, x1 = (x + 1) * step, y0 = y * step, y1 = (y + 1) * step;
            for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)) && sy < image.height; ++sy) {
                const double h = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)) && sx < image.width; ++sx) {
                    const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) * h;
                    const std::uint8_t* px = image.Pixel(sx, sy);
                    const double alpha = px[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += px[c] * alpha * w;
                    sum[3] += alpha * w;
                    weight += w;
                }
            }
            // Colour is divided by the summed alpha, alpha by the covered area: an opaque and a
            // clear pixel in equal shares keep the opaque colour with alpha 128. A wholly clear
            // target has no alpha to divide by and gets zeros.
            std::uint8_t* target = out.Pixel(x, y);
            for (int c = 0; c < 3; ++c) {
                target[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(sum[c] / sum[3], 0.0, 255.0))) : 0;
            }
            target[3] = weight > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(255.0 * sum[3] / weight, 0.0, 255.0))) : 0;
        }
    }
    return out;
}

}  // namespace

engine::render::PixelBuffer PaintAppIcon(int size) {
    engine::render::PixelBuffer full = PaintFullIcon();
    if (size <= 0) return {};
    // Larger requests get the 192 picture, never an enlarged one.
    if (size >= full.width) return full;
    return ScaleDown(full, size);
}

}  // namespace app
