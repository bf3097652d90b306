/*
 * Draws the box and chest pictures and registers each under its kind's sprite id. Two base
 * painters do the shared work: PaintCrate for the lidded boxes and PaintChest for the domed
 * chests, with colours and an emblem number telling the variants apart. Shapes are laid down from
 * back to front, so the order of the calls decides what covers what. AddBoxArt stores the painters
 * as callbacks in the list.
 */
#include "economy/art/BoxArt.h"

#include "shell/art/PaintKit.h"

namespace game::art {
namespace {

using namespace paint_kit;

constexpr int kSize = 192;

// A box with a lid seen slightly from above.
void PaintCrate(Painter& p, Color body, Color band, Color outline) {
    // The ground shadow comes first, so that the box covers its upper part and only the rim below
    // y 174 shows.
    p.Fill(Ellipse({96, 178}, 70, 10), Color{0.1f, 0.05f, 0.15f, 0.3f});
    const render::RectF front{30, 70, 132, 104};
    p.FillOutlined(RoundRect(front, 14), VerticalGradient(70, Shade(body, 0.1f), 174, Shade(body, -0.25f)), outline, 5);
    // The lid runs from x 22 to 170 and the front from 30 to 162, so it juts out by 8 on both
    // sides. It also covers the top 16 units of the front, hiding the seam.
    const render::RectF lid{22, 46, 148, 40};
    p.FillOutlined(RoundRect(lid, 12), VerticalGradient(46, Shade(body, 0.3f), 86, Shade(body, -0.05f)), outline, 5);
    p.Fill(RoundRect({30, 52, 132, 8}, 4), Color{1, 1, 1, 0.3f});
    // A band across the front and the lid.
    p.FillOutlined(RoundRect({80, 46, 32, 128}, 6), VerticalGradient(46, Shade(band, 0.2f), 174, Shade(band, -0.2f)),
                   outline, 3);
}

void PaintCommon(Painter& p) {
    const Color card{0.82f, 0.58f, 0.34f, 1};
    PaintCrate(p, card, Color{0.93f, 0.8f, 0.56f, 1}, Color{0.36f, 0.2f, 0.1f, 1});
    for (float y : {96.0f, 118.0f, 140.0f}) p.Fill(Capsule({44, y}, {70, y + 4}, 1.6f), Color{0.5f, 0.3f, 0.15f, 0.6f});
    // The mark is drawn after the crate so that it lies on top of the band.
    stroke_font::DrawCentered(p, "?", {96, 118}, 40, 8, Color{1, 1, 1, 1}, Color{0.36f, 0.2f, 0.1f, 1}, 3.5f);
}

void PaintSpecial(Painter& p, Color body, Color band) {
    PaintCrate(p, body, band, Color{0.2f, 0.08f, 0.3f, 1});
    // The star is centred on x 96, the middle of the band, and must follow PaintCrate or the band
    // would hide it.
    p.FillOutlined(Star({96, 124}, 26, 11, 5), Color{1, 0.88f, 0.3f, 1}, Color{0.45f, 0.25f, 0.05f, 1}, 3);
    p.Glow({60, 64}, 20, Color{1, 1, 1, 0.5f});
}

void PaintGift(Painter& p) {
    const Color red{0.93f, 0.25f, 0.32f, 1};
    const Color ribbon{1.0f, 0.85f, 0.3f, 1};
    const Color outline{0.4f, 0.05f, 0.12f, 1};
    PaintCrate(p, red, ribbon, outline);
    // This second ribbon crosses the upright band that PaintCrate has already drawn.
    p.FillOutlined(RoundRect({30, 108, 132, 22}, 5), VerticalGradient(108, Shade(ribbon, 0.2f), 130, Shade(ribbon, -0.2f)),
                   outline, 3);
    // The two loops mirror each other about x 96 (60 and 132, 56 and 136) and meet at the knot,
    // whose circle is painted last to cover the joint.
    Shape bow = Union({Grow(Polygon({{96, 44}, {60, 20}, {56, 50}}), 6), Grow(Polygon({{96, 44}, {132, 20}, {136, 50}}), 6)});
    p.FillOutlined(bow, ribbon, outline, 4);
    p.FillOutlined(Circle({96, 44}, 11), Shade(ribbon, -0.1f), outline, 4);
}

void PaintBlueOffer(Painter& p) {
    // The glow has to come before the crate to stay behind it as a halo.
    p.Glow({96, 110}, 96, Color{0.4f, 0.75f, 1, 0.6f});
    PaintCrate(p, Color{0.28f, 0.55f, 0.95f, 1}, Color{0.75f, 0.92f, 1, 1}, Color{0.06f, 0.16f, 0.4f, 1});
    stroke_font::DrawCentered(p, "!", {96, 118}, 44, 9, Color{1, 1, 1, 1}, Color{0.06f, 0.16f, 0.4f, 1}, 3.5f);
}

// A treasure chest with a domed lid, metal bands and an emblem on its lock.
void PaintChest(Painter& p, Color wood, Color metal, int emblem) {
    const Color outline{0.2f, 0.1f, 0.08f, 1};
    p.Glow({96, 104}, 92, WithAlpha(Shade(wood, 0.4f), 0.5f));
    p.Fill(Ellipse({96, 178}, 72, 10), Color{0.1f, 0.05f, 0.15f, 0.3f});
    const render::RectF body{24, 92, 144, 82};
    p.FillOutlined(RoundRect(body, 12), VerticalGradient(92, Shade(wood, 0.05f), 174, Shade(wood, -0.3f)), outline, 5);
    // The ellipse gives the dome, reaching up to y 34, where the lid's gradient starts; the
    // rectangle gives the straight lower sides.
    Shape lid = Union({RoundRect({24, 62, 144, 40}, 10), Ellipse({96, 66}, 72, 32)});
    lid = Intersect(lid, RoundRect({0, 0, 192, 102}, 0));
    p.FillOutlined(lid, VerticalGradient(34, Shade(wood, 0.35f), 102, Shade(wood, -0.05f)), outline, 5);
    // The centres 46 and 146 add up to 192, the picture's width, so the two bands sit evenly. They
    // run over both lid and body.
    for (float x : {46.0f, 146.0f}) {
        p.FillOutlined(RoundRect({x - 8, 40, 16, 134}, 4), VerticalGradient(40, Shade(metal, 0.3f), 174, Shade(metal, -0.3f)),
                       outline, 3);
    }
    // This strip spans y 94 to 106 and so covers the lid's lower edge at 102. The lock plate
    // follows, to lie over it.
    p.FillOutlined(RoundRect({24, 94, 144, 12}, 4), metal, outline, 3);
    const Vec2 c{96, 124};
    p.FillOutlined(RoundRect({70, 98, 52, 50}, 10), VerticalGradient(98, Shade(metal, 0.35f), 148, Shade(metal, -0.25f)),
                   outline, 4);
    const Color white{1, 1, 1, 1};
    // The emblem is drawn on the lock plate: 0 is a star, 1 a bolt, 2 a gem, 3 an orb, and other
    // numbers give an upward arrow.
    switch (emblem) {
        case 0: p.FillOutlined(Star(c, 18, 8, 5), Color{1, 0.9f, 0.3f, 1}, outline, 2.5f); break;
        case 1:
            p.FillOutlined(Polygon({{100, 104}, {80, 128}, {94, 128}, {88, 146}, {112, 120}, {98, 120}, {106, 104}}),
                           Color{1, 0.9f, 0.2f, 1}, outline, 2.5f);
            break;
        case 2:
            p.FillOutlined(Polygon({{96, 106}, {112, 120}, {96, 144}, {80, 120}}), Color{0.95f, 0.3f, 0.6f, 1}, outline, 2.5f);
            p.Fill(Polygon({{96, 110}, {104, 120}, {96, 120}}), Color{1, 1, 1, 0.6f});
            break;
        case 3:
            p.FillOutlined(Circle(c, 15), RadialGradient({91, 118}, 18, Color{0.8f, 0.6f, 1, 1}, Color{0.4f, 0.1f, 0.7f, 1}),
                           outline, 2.5f);
            p.Fill(Circle({90, 118}, 4), Color{1, 1, 1, 0.7f});
            break;
        default:
            p.FillOutlined(Polygon({{96, 104}, {114, 124}, {104, 124}, {104, 144}, {88, 144}, {88, 124}, {78, 124}}),
                           Color{0.45f, 0.95f, 0.35f, 1}, outline, 2.5f);
            break;
    }
    // The shine is last so that it also crosses the left band.
    p.Fill(Ellipse({62, 54}, 16, 6), WithAlpha(white, 0.35f));
}

}  // namespace

std::string BoxSpriteId(std::string_view kind) { return "Box-" + std::string(kind); }

void AddBoxArt(std::vector<ArtPiece>& out) {
    // The list is captured by reference, which is fine as this helper is only used within the
    // call; the painter itself is moved into the piece.
    auto add = [&](std::string_view kind, std::function<void(Painter&)> paint) {
        out.push_back(ArtPiece{BoxSpriteId(kind), kSize, kSize, {}, std::move(paint)});
    };
    // The names are repeated by hand from kBoxKinds, so a kind added there needs a line here as
    // well.
    add("Common", PaintCommon);
    add("Shop", [](Painter& p) { PaintSpecial(p, Color{0.98f, 0.62f, 0.2f, 1}, Color{1, 0.92f, 0.5f, 1}); });
    add("Special", [](Painter& p) { PaintSpecial(p, Color{0.62f, 0.35f, 0.92f, 1}, Color{1, 0.82f, 0.3f, 1}); });
    add("Gift", PaintGift);
    add("BlueOffer", PaintBlueOffer);
    add("STARTER_CHEST_OFFER", [](Painter& p) { PaintChest(p, Color{0.2f, 0.72f, 0.62f, 1}, Color{1, 0.8f, 0.3f, 1}, 0); });
    add("ENERGY_CHEST", [](Painter& p) { PaintChest(p, Color{0.95f, 0.55f, 0.15f, 1}, Color{0.85f, 0.88f, 0.95f, 1}, 1); });
    add("LOOT_CHEST_OFFER", [](Painter& p) { PaintChest(p, Color{0.6f, 0.38f, 0.22f, 1}, Color{1, 0.8f, 0.3f, 1}, 2); });
    add("ARTIFACT_CHEST_OFFER", [](Painter& p) { PaintChest(p, Color{0.45f, 0.25f, 0.7f, 1}, Color{0.9f, 0.9f, 1, 1}, 3); });
    // Emblem 4 has no case of its own and takes the default arrow.
    add("FAST_GROWTH_OFFER", [](Painter& p) { PaintChest(p, Color{0.9f, 0.28f, 0.3f, 1}, Color{1, 0.85f, 0.35f, 1}, 4); });
}

}  // namespace game::art
