/*
 * Builds one flask icon per booster kind and appends them to the caller's list. AddBoosterIconArt
 * stores a paint callback with each sprite id, and PaintBooster derives the colour from the kind's
 * position in kBoosterKinds.
 */
#include "economy/art/BoosterIconArt.h"
#include "shell/art/PaintKit.h"

namespace game::art {
namespace {

using namespace paint_kit;

constexpr int kIcon = 128;

// A potion for each booster kind: the same flask in the kind's colour with
// a symbol for the family of effect.
void PaintBooster(Painter& p, int index) {
    // Steps of 47 set neighbouring kinds apart: index 0 has hue 10, index 1 has 57. Index 21
    // reaches 997, so Hsv has to take hues above 360.
    const Color liquid = Hsv(static_cast<float>(index) * 47.0f + 10.0f, 0.7f, 0.95f);
    const Color rim{0.18f, 0.12f, 0.24f, 1};
    p.Glow({64, 78}, 60, WithAlpha(liquid, 0.45f));
    Shape flask = Union({Circle({64, 80}, 40), RoundRect({50, 22, 28, 40}, 6)});
    p.FillOutlined(flask, Color{0.9f, 0.95f, 1, 0.9f}, rim, 5);
    // The rectangle cuts the inner circle at y 66, which makes the flat surface of the liquid.
    p.Fill(Intersect(Circle({64, 80}, 35), RoundRect({0, 66, 128, 62}, 0)),
           VerticalGradient(66, Shade(liquid, 0.2f), 116, Shade(liquid, -0.25f)));
    p.FillOutlined(RoundRect({46, 10, 36, 16}, 5), Color{0.7f, 0.45f, 0.25f, 1}, rim, 3);
    p.Fill(Ellipse({48, 66}, 8, 12), Color{1, 1, 1, 0.55f});
    p.Fill(Star({72, 90}, 12, 5, 4), Color{1, 1, 1, 0.9f});
}


}  // namespace

std::string BoosterSpriteId(std::string_view kind) { return "Icon-Booster-" + std::string(kind); }

void AddBoosterIconArt(std::vector<ArtPiece>& out) {
    // Inserting a kind in the middle of the list recolours those after it.
    for (std::size_t i = 0; i < kBoosterKinds.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is captured by value because the callback outlives this loop.
        out.push_back(ArtPiece{BoosterSpriteId(kBoosterKinds[i]), kIcon, kIcon, {},
                               [index](Painter& p) { PaintBooster(p, index); }});
    }
}

}  // namespace game::art
