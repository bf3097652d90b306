/*
 * Draws the board tiles for the set "Base" and registers one per cell state. PaintTile makes the
 * plain tile, and the selected and broken looks paint over a fully opaque one. AddCellArt stores
 * the painters as callbacks under ids built by CellSpriteId.
 */
#include "economy/art/CellArt.h"
#include "shell/art/PaintKit.h"

namespace game::art {
namespace {

using namespace paint_kit;

constexpr int kSize = 192;

// The alpha scales every layer, shadow and highlights included, so a faint tile fades as a whole.
void PaintTile(Painter& p, Color face, Color edge, float alpha) {
    const render::RectF r{10, 10, 172, 172};
    // The shadow is the tile's shape moved down by 8. It ends at y 190, just inside the 192
    // picture.
    p.Fill(RoundRect({r.x, r.y + 8, r.w, r.h}, 30), WithAlpha(Shade(edge, -0.3f), 0.55f * alpha));
    p.FillOutlined(RoundRect(r, 30), VerticalGradient(r.y, WithAlpha(Shade(face, 0.12f), alpha), r.Bottom(),
                                                      WithAlpha(Shade(face, -0.06f), alpha)),
                   WithAlpha(edge, alpha), 4);
    // Cutting out a rectangle shifted right and down leaves a highlight 4 wide on the left and 6
    // high at the top.
    p.Fill(Subtract(RoundRect({22, 22, 148, 148}, 22), RoundRect({26, 28, 144, 144}, 22)), Color{1, 1, 1, 0.35f * alpha});
    p.Fill(RoundRect({34, 34, 124, 124}, 18), WithAlpha(Shade(face, -0.05f), 0.5f * alpha));
}

void PaintSelected(Painter& p, Color glow) {
    PaintTile(p, Color{0.96f, 0.9f, 0.98f, 1}, Color{0.55f, 0.42f, 0.7f, 1}, 1.0f);
    // The bright ring is 12 wide, from 4 to 16, and covers the tile's own outline. The next ring
    // adds a fainter 6 inside it.
    p.Fill(Subtract(RoundRect({4, 4, 184, 184}, 34), RoundRect({16, 16, 160, 160}, 26)), glow);
    p.Fill(Subtract(RoundRect({16, 16, 160, 160}, 26), RoundRect({22, 22, 148, 148}, 22)), WithAlpha(glow, 0.4f));
}

void PaintBroken(Painter& p) {
    PaintTile(p, Color{0.7f, 0.66f, 0.72f, 1}, Color{0.35f, 0.3f, 0.38f, 1}, 1.0f);
    const Color crack{0.25f, 0.2f, 0.28f, 1};
    // The main crack is drawn first; the two branches start at its points (70, 70) and (96, 120),
    // so moving those means moving the branches too.
    p.Fill(Polyline({{40, 30}, {70, 70}, {62, 96}, {96, 120}, {90, 150}, {120, 172}}, 3), crack);
    p.Fill(Polyline({{70, 70}, {104, 62}, {130, 30}}, 2.5f), crack);
    p.Fill(Polyline({{96, 120}, {140, 118}, {166, 140}}, 2.5f), crack);
}

}  // namespace

std::string CellSpriteId(std::string_view set, std::string_view state) {
    return "Cell-" + std::string(set) + "-" + std::string(state);
}

void AddCellArt(std::vector<ArtPiece>& out) {
    auto add = [&](std::string_view state, std::function<void(Painter&)> paint) {
        out.push_back(ArtPiece{CellSpriteId("Base", state), kSize, kSize, {}, std::move(paint)});
    };
    // The empty state is the same kind of tile at 0.35 alpha.
    add("None", [](Painter& p) { PaintTile(p, Color{0.92f, 0.88f, 0.96f, 1}, Color{0.55f, 0.45f, 0.7f, 1}, 0.35f); });
    add("Main", [](Painter& p) { PaintTile(p, Color{0.96f, 0.9f, 0.98f, 1}, Color{0.55f, 0.42f, 0.7f, 1}, 1.0f); });
    add("SubSelect", [](Painter& p) { PaintSelected(p, Color{0.35f, 0.95f, 0.45f, 1}); });
    add("MainSelect", [](Painter& p) { PaintSelected(p, Color{1.0f, 0.82f, 0.2f, 1}); });
    add("Broken", PaintBroken);
}

}  // namespace game::art
