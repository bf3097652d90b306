/*
 * Draws the spirits, their sparks and the fire in code, and builds the material for a spirit's
 * dissolve. Pieces turns the type ids into a list of sprites, each with an id, a size and a
 * painter callback; StyleOf picks the traits, and PaintSpirit lays shapes over one another from
 * back to front. DissolveMaterial stands apart from the sprites: it makes a noise texture seeded
 * from the type's name, so a type gets the same pattern on each call. Nothing here keeps state
 * between calls.
 */
#include "loot/spirits/EvilSpiritArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/art/Painter.h"
#include "engine/render/PixelBuffer.h"
#include "shell/art/PaintKit.h"

namespace game::EvilSpiritArt {

namespace {

using namespace paint_kit;

// PaintSpirit and PaintFire use fixed coordinates made for this size, so a new value would not
// rescale the drawing.
constexpr int kSize = 256;
// The spirits' outlines are darker than the game's ink.
const Color kSpiritInk{0.12f, 0.04f, 0.14f, 1};

// What tells one type from another.
struct Style {
    float hue = 300.0f;
    bool horns = false;
    bool wings = false;
    bool hood = false;
    bool hair = false;
    bool flame = false;
};

// The braces fill Style in field order: hue, horns, wings, hood, hair, flame. A field put in
// between would shift them.
Style StyleOf(std::string_view typeId, std::size_t index) {
    if (typeId == "Imp") return {350.0f, true, false, false, false, false};
    if (typeId == "Wisp") return {185.0f, false, false, false, false, true};
    if (typeId == "Banshee") return {260.0f, false, false, false, true, false};
    if (typeId == "Gargoyle") return {95.0f, true, true, false, false, false};
    if (typeId == "Wraith") return {275.0f, false, false, true, false, false};
    // A type without its own look gets a hue from its place in the list.
    Style style;
    // Index 0 gives 40, index 1 gives 107, and index 5 gives 375, which wraps to 15. The index
    // counts all types in the list, so moving such a type changes its look.
    style.hue = std::fmod(40.0f + 67.0f * static_cast<float>(index), 360.0f);
    style.horns = index % 2 == 0;
    return style;
}

// The ghostly body: a round head running down into a wavy tail.
Shape Body(float cx, float top, float width, float bottom) {
    std::vector<Vec2> tail{{cx - width, top + width}, {cx + width, top + width}};
    const int waves = 4;
    // Nine points from right to left, continuing clockwise from the two shoulder points so that
    // the outline does not cross itself. Even ones reach the bottom and odd ones stop 22 above it;
    // the spirit's own body runs from x 194 to 62 in steps of 16.5.
    for (int i = 0; i <= waves * 2; ++i) {
        const float x = cx + width - (2.0f * width) * static_cast<float>(i) / (waves * 2);
        const float y = bottom - (i % 2 == 0 ? 0.0f : 22.0f);
        tail.push_back({x, y});
    }
    return Union({Circle({cx, top + width}, width), Polygon(tail)});
}

// Order is depth here: wings, hair and flame go before the body so that it covers their inner
// parts; hood, horns and face go after it. Paired shapes are mirrored about x = 128, so 92 on the
// left matches 164 on the right.
void PaintSpirit(Painter& p, const Style& style) {
    const Color body = Hsv(style.hue, 0.55f, 0.78f);
    const Color deep = Hsv(style.hue, 0.75f, 0.35f);
    const Color glow = Hsv(style.hue, 0.6f, 1.0f, 0.55f);
    p.Glow({128, 130}, 124, glow);
    p.Fill(Ellipse({128, 242}, 70, 10), Color{0.05f, 0.0f, 0.08f, 0.35f});
    if (style.wings) {
        const Color wing = Shade(body, -0.35f);
        p.FillOutlined(Polygon({{92, 120}, {10, 70}, {30, 118}, {6, 150}, {46, 150}, {92, 168}}), wing, kSpiritInk, 5);
        p.FillOutlined(Polygon({{164, 120}, {246, 70}, {226, 118}, {250, 150}, {210, 150}, {164, 168}}), wing, kSpiritInk,
                       5);
    }
    if (style.hair) {
        const Color hair = Hsv(style.hue, 0.2f, 0.95f);
        p.Fill(Body(128, 30, 78, 250), WithAlpha(hair, 0.8f));
    }
    if (style.flame) {
        p.FillOutlined(Polygon({{128, 4}, {150, 52}, {176, 36}, {172, 90}, {84, 90}, {80, 40}, {106, 54}}),
                       Hsv(style.hue - 20.0f, 0.5f, 1.0f), kSpiritInk, 5);
    }
    p.FillOutlined(Body(128, 44, 66, 232), VerticalGradient(44, Shade(body, 0.3f), 232, deep), kSpiritInk, 6);
    if (style.hood) {
        p.FillOutlined(Subtract(Circle({128, 104}, 74), Ellipse({128, 122}, 50, 46)), Shade(deep, -0.3f), kSpiritInk, 5);
        // Fills the hole cut from the hood with the same ellipse, giving a dark face; the eyes
        // have to be drawn after it.
        p.Fill(Ellipse({128, 122}, 50, 46), Color{0.05f, 0.0f, 0.08f, 1});
    }
    if (style.horns) {
        const Color horn{0.96f, 0.88f, 0.72f, 1};
        p.FillOutlined(Polygon({{82, 74}, {58, 14}, {104, 58}}), horn, kSpiritInk, 5);
        p.FillOutlined(Polygon({{174, 74}, {198, 14}, {152, 58}}), horn, kSpiritInk, 5);
    }
    // Angry glowing eyes and a jagged grin.
    const Color eye = style.hood ? Color{1.0f, 0.85f, 0.2f, 1} : Color{1, 1, 1, 1};
    p.FillOutlined(Polygon({{88, 100}, {122, 114}, {116, 132}, {92, 128}}), eye, kSpiritInk, 4);
    p.FillOutlined(Polygon({{168, 100}, {134, 114}, {140, 132}, {164, 128}}), eye, kSpiritInk, 4);
    p.Fill(Circle({108, 122}, 6), style.hood ? Color{0.9f, 0.2f, 0.05f, 1} : kSpiritInk);
    p.Fill(Circle({148, 122}, 6), style.hood ? Color{0.9f, 0.2f, 0.05f, 1} : kSpiritInk);
    p.FillOutlined(Polygon({{94, 156}, {108, 150}, {118, 162}, {128, 150}, {138, 162}, {148, 150}, {162, 156},
                            {150, 182}, {106, 182}}),
                   Color{0.2f, 0.02f, 0.1f, 1}, kSpiritInk, 4);
    p.Fill(Polygon({{108, 156}, {116, 166}, {122, 156}}), Color{1, 1, 1, 1});
    p.Fill(Polygon({{134, 156}, {140, 166}, {148, 156}}), Color{1, 1, 1, 1});
    // A shine on the head.
    p.Fill(Ellipse({98, 72}, 16, 9), Color{1, 1, 1, 0.35f});
}

void PaintFire(Painter& p) {
    const float w = static_cast<float>(p.Width());
    p.Glow({w / 2, 150}, 120, Color{1.0f, 0.45f, 0.05f, 0.6f});
    // The tip lies at 220 - height, so a height of 190 puts it at y 30. inner colours the tip and
    // outer the base, and the ellipse rounds the foot.
    auto flame = [&](float cx, float height, float width, Color outer, Color inner) {
        Shape tongue = Polygon({{cx, 220 - height}, {cx + width, 160}, {cx + width * 0.7f, 220}, {cx - width * 0.7f, 220},
                                {cx - width, 160}});
        p.Fill(Union({tongue, Ellipse({cx, 200}, width, 26)}), VerticalGradient(220 - height, inner, 220, outer));
    };
    flame(60, 120, 40, Color{0.9f, 0.2f, 0.02f, 1}, Color{1.0f, 0.85f, 0.3f, 1});
    flame(196, 130, 40, Color{0.9f, 0.2f, 0.02f, 1}, Color{1.0f, 0.85f, 0.3f, 1});
    flame(128, 190, 56, Color{0.95f, 0.3f, 0.02f, 1}, Color{1.0f, 0.95f, 0.55f, 1});
    flame(128, 110, 30, Color{1.0f, 0.7f, 0.1f, 1}, Color{1, 1, 0.85f, 1});
}

void PaintSpark(Painter& p, float hue) {
    p.Glow({32, 32}, 30, Hsv(hue, 0.5f, 1.0f, 0.7f));
    p.Fill(Star({32, 32}, 26, 9, 4), Hsv(hue, 0.35f, 1.0f));
    p.Fill(Circle({32, 32}, 6), Color{1, 1, 1, 1});
}

// Mixes the bits so that neighbouring inputs give unrelated values; an input of 0 stays 0.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

std::string SpiritSpriteId(std::string_view typeId) { return "EvilSpirit-" + std::string(typeId); }

std::string SparkSpriteId(std::string_view typeId) { return "EvilSpiritSpark-" + std::string(typeId); }

// Gives two pieces per type and one fire, so five types make 11 and an empty list still makes the
// fire.
std::vector<engine::art::ArtPiece> Pieces(const std::vector<std::string>& typeIds) {
    std::vector<engine::art::ArtPiece> pieces;
    for (std::size_t i = 0; i < typeIds.size(); ++i) {
        const Style style = StyleOf(typeIds[i], i);
        // The style is captured by value because it is a local of this loop and the painter may
        // run later.
        pieces.push_back({SpiritSpriteId(typeIds[i]), kSize, kSize, {}, [style](Painter& p) { PaintSpirit(p, style); }});
        pieces.push_back({SparkSpriteId(typeIds[i]), 64, 64, {}, [style](Painter& p) { PaintSpark(p, style.hue); }});
    }
    pieces.push_back({std::string(kFireSpriteId), kSize, kSize, {}, [](Painter& p) { PaintFire(p); }});
    return pieces;
}

// Each call makes a material and texture of its own, so changing _Level on one leaves the others
// as they are.
engine::render::MaterialRef DissolveMaterial(std::string_view typeId) {
    auto material = std::make_shared<engine::render::Material>(std::string(engine::render::kDissolveShader));
    // Blocky value noise, smoothed, seeded by the type's name.
    std::uint32_t seed = 2166136261U;
    // The FNV-1a hash. The cast to an unsigned byte keeps the seed the same whether char is signed
    // or not.
    for (char c : typeId) seed = (seed ^ static_cast<std::uint8_t>(c)) * 16777619U;
    constexpr int kNoise = 64;
    constexpr int kCell = 8;
    auto corner = [seed](int x, int y) {
        // At corner (0, 0) the inner hash is 0, so it is the seed that tells types apart there.
        // The products are signed ints: x fits up to 29 and goes to 8 here. The low 16 bits are
        // scaled to the range 0 to 1.
        return static_cast<float>(Hash(seed ^ Hash(static_cast<std::uint32_t>(x * 73856093 ^ y * 19349663))) & 0xFFFF) /
               65535.0f;
    };
    // The corners of the cells, worked out once each rather than at every pixel.
    constexpr int kCorners = kNoise / kCell + 1;
    // Nine corners a side: pixel 63 lies in cell 7 and needs corner 8 as well.
    std::array<float, kCorners * kCorners> corners{};
    for (int y = 0; y < kCorners; ++y) {
        for (int x = 0; x < kCorners; ++x) corners[static_cast<std::size_t>(y * kCorners + x)] = corner(x, y);
    }
    const auto at = [&corners](int x, int y) { return corners[static_cast<std::size_t>(y * kCorners + x)]; };
    auto noise = std::make_shared<engine::render::PixelBuffer>(kNoise, kNoise);
    for (int y = 0; y < kNoise; ++y) {
        for (int x = 0; x < kNoise; ++x) {
            const int cx = x / kCell;
            const int cy = y / kCell;
            const float fx = static_cast<float>(x % kCell) / kCell;
            const float fy = static_cast<float>(y % kCell) / kCell;
            // Smoothstep flattens the slope at the cell edges, so that neighbouring cells meet
            // without a crease: pixel x = 10 is in cell 1 with fx 0.25 and sx 0.15625.
            const float sx = fx * fx * (3 - 2 * fx);
            const float sy = fy * fy * (3 - 2 * fy);
            const float top = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * sx;
            const float bottom = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * sx;
            const float v = top + (bottom - top) * sy;
            // Grey, opaque: the byte PixelBuffer::Set makes of the value, once.
            const auto grey = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            std::uint8_t* pixel = noise->Pixel(x, y);
            pixel[0] = grey;
            pixel[1] = grey;
            pixel[2] = grey;
            pixel[3] = 255;
        }
    }
    material->SetTexture("_NoiseTex", noise);
    material->SetFloat("_Level", 0.0f);
    return material;
}

}  // namespace game::EvilSpiritArt
