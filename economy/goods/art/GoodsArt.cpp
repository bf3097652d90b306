/*
 * Builds the art pieces for the goods' icons and the gods' heads. GoodsArt walks the registry and
 * picks a paint function by the kind of good, or by the god's place in the list; Piece then wraps
 * it with a pixel size and a transform. Painting happens later, when a piece's callback is run.
 * The paint functions work in a 128 by 128 square with y growing downwards, and later calls cover
 * earlier ones, so the order of the calls is part of each picture.
 */
#include "economy/goods/art/GoodsArt.h"

#include "engine/art/StrokeFont.h"
#include "shell/art/PaintKit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace game {
namespace {

using namespace paint_kit;

// Every icon is drawn on a 128-pixel square and scaled to its size.
constexpr float kUnit = 128.0f;

// Has to be painted before the body that stands on it. The width is a half-width: the default 46
// spans x 18 to 110.
void Shadow(Painter& p, float width = 46) { p.Fill(Ellipse({64, 118}, width, 7), Color{0.1f, 0.05f, 0.15f, 0.3f}); }

// The corners are offsets from the centre c, multiplied by s: a gem at x 38 with s 0.55 spans x
// 10.5 to 65.5. The outline width is not scaled, so small and large gems get equally thick rims.
// The three translucent polygons on top lighten the upper and left facets and darken the right
// one.
void Gem(Painter& p, engine::Vec2 c, float s, Color top, Color bottom) {
    auto at = [&](float x, float y) { return engine::Vec2{c.x + x * s, c.y + y * s}; };
    Shape gem = Polygon({at(-26, -30), at(26, -30), at(50, -6), at(0, 46), at(-50, -6)});
    p.FillOutlined(gem, VerticalGradient(c.y - 30 * s, top, c.y + 46 * s, bottom), kInk, 4.5f);
    p.Fill(Polygon({at(-26, -30), at(26, -30), at(16, -6), at(-16, -6)}), Color{1, 1, 1, 0.55f});
    p.Fill(Polygon({at(-50, -6), at(-16, -6), at(0, 46)}), Color{1, 1, 1, 0.18f});
    p.Fill(Polygon({at(16, -6), at(50, -6), at(0, 46)}), Color{0, 0, 0, 0.16f});
}

// The height is 0.42 of the width, which makes the coin look tilted. The lighter face sits 2
// higher than the centre, so more of the rim shows at the front.
void Coin(Painter& p, engine::Vec2 c, float r) {
    const Color rim{0.4f, 0.2f, 0.02f, 1};
    p.FillOutlined(Ellipse(c, r, r * 0.42f), Color{0.95f, 0.68f, 0.12f, 1}, rim, 4);
    p.Fill(Ellipse({c.x, c.y - 2}, r * 0.8f, r * 0.3f), Color{1, 0.88f, 0.42f, 1});
}

// A doll: a round head over a bell-shaped dress.
void Doll(Painter& p, Color dress, Color hair) {
    Shadow(p, 38);
    // The tip of the dress at y 56 lies under the head, whose circle reaches down to y 64, so the
    // dress must be drawn before the head.
    Shape body = Polygon({{64, 56}, {96, 112}, {32, 112}});
    p.FillOutlined(Grow(body, 6), VerticalGradient(56, Shade(dress, 0.25f), 116, Shade(dress, -0.2f)), kInk, 4.5f);
    p.FillOutlined(Circle({64, 40}, 24), Color{1, 0.88f, 0.78f, 1}, kInk, 4.5f);
    // Cutting a lower circle out of a higher one leaves a crescent of hair, on the middle line
    // from y 10 to y 26, and keeps the face free.
    p.Fill(Subtract(Circle({64, 36}, 26), Circle({64, 48}, 22)), hair);
    p.Fill(Circle({56, 42}, 3.2f), kInk);
    p.Fill(Circle({72, 42}, 3.2f), kInk);
    p.Fill(Capsule({58, 50}, {70, 50}, 1.6f), Color{0.75f, 0.2f, 0.3f, 1});
    p.Fill(Capsule({46, 84}, {82, 84}, 3), Color{1, 1, 1, 0.7f});
}

// A badge in a corner with a plus, for goods that add one of something.
void PlusBadge(Painter& p, Color face) {
    // The badge covers 80 to 120 on both axes, and its callers paint it last so that nothing hides
    // the plus.
    p.FillOutlined(Circle({100, 100}, 20), face, kInk, 4);
    p.Fill(Capsule({100, 90}, {100, 110}, 4), kWhite);
    p.Fill(Capsule({90, 100}, {110, 100}, 4), kWhite);
}

void UpArrow(Painter& p, engine::Vec2 c, float s, Color face) {
    auto at = [&](float x, float y) { return engine::Vec2{c.x + x * s, c.y + y * s}; };
    // The points run from the tip around the arrow: before scaling, the head is 60 wide and the
    // shaft 24.
    Shape arrow = Polygon({at(0, -34), at(30, 0), at(12, 0), at(12, 30), at(-12, 30), at(-12, 0), at(-30, 0)});
    p.FillOutlined(arrow, VerticalGradient(c.y - 34 * s, Shade(face, 0.3f), c.y + 30 * s, Shade(face, -0.2f)), kInk,
                   4);
}

void Crown(Painter& p, engine::Vec2 c, float s, Color gold) {
    auto at = [&](float x, float y) { return engine::Vec2{c.x + x * s, c.y + y * s}; };
    // Three peaks, the middle one the highest, with notches between them.
    Shape crown = Polygon({at(-40, 22), at(-46, -18), at(-20, 2), at(0, -30), at(20, 2), at(46, -18), at(40, 22)});
    p.FillOutlined(crown, VerticalGradient(c.y - 30 * s, Shade(gold, 0.35f), c.y + 22 * s, Shade(gold, -0.2f)), kInk,
                   4);
    // The band starts 6 above the crown's lower edge and hides it. With the band, the crown
    // reaches from 30 above c to 30 below it, times s: at c.y 54 and s 1 it fills y 24 to 84.
    p.FillOutlined(RoundRect({c.x - 42 * s, c.y + 16 * s, 84 * s, 14 * s}, 5 * s), Shade(gold, -0.1f), kInk, 4);
    p.Fill(Circle(at(0, 8), 6 * s), Color{0.9f, 0.2f, 0.45f, 1});
}

void PaintCrystals(Painter& p) {
    p.Glow({64, 64}, 62, Color{1, 0.5f, 0.9f, 0.35f});
    Shadow(p);
    Gem(p, {38, 70}, 0.55f, Color{0.7f, 0.9f, 1, 1}, Color{0.2f, 0.45f, 0.95f, 1});
    Gem(p, {90, 72}, 0.55f, Color{0.75f, 1, 0.8f, 1}, Color{0.15f, 0.7f, 0.4f, 1});
    // The largest gem comes last, so it stands in front of the two small ones.
    Gem(p, {64, 52}, 0.85f, Color{1, 0.65f, 0.93f, 1}, Color{0.78f, 0.1f, 0.62f, 1});
}

void PaintGoldByTime(Painter& p) {
    Shadow(p);
    // The coins go from the bottom up, at y 104, 90, 76 and 62, so each new one covers the back of
    // the coin below it.
    for (int i = 0; i < 4; ++i) Coin(p, {50, 104.0f - 14.0f * static_cast<float>(i)}, 34);
    const Color hands{0.1f, 0.12f, 0.3f, 1};
    // The clock spans x 64 to 120 and y 12 to 68 and overlaps the top of the pile, so it is drawn
    // after the coins.
    p.FillOutlined(Circle({92, 40}, 28), kWhite, hands, 5);
    p.Fill(Capsule({92, 40}, {92, 22}, 4), hands);
    p.Fill(Capsule({92, 40}, {106, 46}, 4), hands);
}

void PaintMinUnitLevel(Painter& p) {
    Shadow(p);
    p.FillOutlined(RoundRect({18, 54, 92, 62}, 10), VerticalGradient(54, Color{0.95f, 0.72f, 0.45f, 1}, 116,
                                                                     Color{0.7f, 0.42f, 0.2f, 1}),
                   kInk, 4.5f);
    // The lid covers y 42 to 64 and is drawn over the box, which starts at y 54, so no gap shows
    // between them.
    p.FillOutlined(RoundRect({12, 42, 104, 22}, 8), Color{0.98f, 0.8f, 0.55f, 1}, kInk, 4.5f);
    UpArrow(p, {64, 44}, 0.9f, Color{0.35f, 0.9f, 0.35f, 1});
    engine::art::stroke_font::DrawCentered(p, "+1", {64, 92}, 30, 7, kWhite, kInk, 3);
}

void PaintOpenTheGoddess(Painter& p) {
    p.Glow({64, 64}, 62, Color{1, 0.85f, 0.4f, 0.45f});
    Crown(p, {64, 54}, 1.0f, Color{1, 0.78f, 0.2f, 1});
    // A key under the crown: the god is opened.
    p.FillOutlined(Ring({44, 100}, 12, 8), Color{0.75f, 0.75f, 0.85f, 1}, kInk, 3);
    // The shaft starts 10 to the right of the ring's centre, within the ring's radius of 12, so
    // the parts join into one key.
    p.FillOutlined(RoundRect({54, 95, 52, 10}, 4), Color{0.75f, 0.75f, 0.85f, 1}, kInk, 3);
    p.FillOutlined(RoundRect({90, 103, 8, 12}, 2), Color{0.75f, 0.75f, 0.85f, 1}, kInk, 3);
}

void PaintLoot(Painter& p) {
    const Color cloth{0.72f, 0.5f, 0.3f, 1};
    const Color rim = Shade(cloth, -0.65f);
    Shadow(p);
    // Ellipse and neck are united first, so the outline runs around the whole sack and not across
    // it.
    Shape sack = Union({Ellipse({64, 82}, 46, 38), Polygon({{44, 48}, {84, 48}, {96, 70}, {32, 70}})});
    p.FillOutlined(sack, VerticalGradient(40, Shade(cloth, 0.25f), 120, Shade(cloth, -0.25f)), rim, 5);
    p.FillOutlined(Union({Ellipse({50, 30}, 14, 12), Ellipse({78, 30}, 14, 12), Circle({64, 36}, 12)}),
                   Shade(cloth, 0.15f), rim, 4);
    // The knot ends at y 48, just where the sack's neck begins; this band from y 44 to 54 covers
    // the seam.
    p.FillOutlined(RoundRect({42, 44, 44, 10}, 5), Color{0.95f, 0.75f, 0.3f, 1}, rim, 3);
    p.FillOutlined(Star({64, 84}, 15, 6, 5), Color{1, 0.85f, 0.3f, 1}, rim, 3);
}

void PaintReceiveUnit(Painter& p) {
    Doll(p, Color{0.95f, 0.42f, 0.65f, 1}, Color{0.55f, 0.25f, 0.15f, 1});
    // The plus and the colours tell this icon from the one PaintUnit makes with the same Doll.
    PlusBadge(p, Color{0.3f, 0.8f, 0.35f, 1});
}

void PaintUnit(Painter& p) { Doll(p, Color{0.45f, 0.6f, 0.98f, 1}, Color{0.95f, 0.8f, 0.3f, 1}); }

void PaintAddLevel(Painter& p) {
    p.Glow({64, 64}, 62, Color{0.5f, 1, 0.6f, 0.35f});
    Crown(p, {64, 80}, 0.9f, Color{1, 0.78f, 0.2f, 1});
    // The arrow reaches down to y 60 and the crown's middle peak up to y 53, so the arrow is drawn
    // last to stay whole.
    UpArrow(p, {64, 36}, 0.8f, Color{0.35f, 0.9f, 0.45f, 1});
}

void PaintSkulls(Painter& p) {
    const Color ink{0.22f, 0.14f, 0.2f, 1};
    Shadow(p);
    // The jaw is a rounded box from y 74 to 110, united with the round head so that one outline
    // surrounds both.
    Shape head = Union({Circle({64, 56}, 44), RoundRect({38, 74, 52, 36}, 12)});
    p.FillOutlined(head, VerticalGradient(12, kWhite, 110, Color{0.85f, 0.8f, 0.72f, 1}), ink, 5);
    p.Fill(Ellipse({46, 60}, 13, 15), ink);
    p.Fill(Ellipse({82, 60}, 13, 15), ink);
    p.Fill(Circle({46, 60}, 4), Color{1, 0.3f, 0.3f, 1});
    p.Fill(Circle({82, 60}, 4), Color{1, 0.3f, 0.3f, 1});
    p.Fill(Polygon({{64, 72}, {57, 86}, {71, 86}}), ink);
    // Three upright strokes mark the teeth, ending 2 above the lower edge of the jaw.
    for (float x : {52.0f, 64.0f, 76.0f}) p.Fill(Capsule({x, 96}, {x, 108}, 2), ink);
}

void PaintChargingStation(Painter& p) {
    const Color body{0.25f, 0.75f, 0.95f, 1};
    p.Glow({64, 64}, 62, Color{0.4f, 0.9f, 1, 0.4f});
    Shadow(p, 34);
    // The cap reaches down to y 22 while the body starts at y 18, so the body, painted next, hides
    // the cap's foot.
    p.FillOutlined(RoundRect({50, 8, 28, 14}, 4), Color{0.75f, 0.8f, 0.9f, 1}, kInk, 4);
    p.FillOutlined(RoundRect({30, 18, 68, 98}, 14), VerticalGradient(18, Shade(body, 0.3f), 116, Shade(body, -0.3f)),
                   kInk, 5);
    Shape bolt = Polygon({{70, 30}, {44, 70}, {62, 70}, {54, 104}, {84, 60}, {66, 60}, {76, 30}});
    p.FillOutlined(bolt, Color{1, 0.95f, 0.45f, 1}, Color{0.5f, 0.3f, 0.02f, 1}, 3);
}

void PaintMagicSword(Painter& p) {
    const float a = std::numbers::pi_v<float> / 4.0f;
    const Color badge{0.45f, 0.3f, 0.85f, 1};
    p.FillOutlined(Circle({64, 64}, 52), VerticalGradient(12, Shade(badge, 0.3f), 116, Shade(badge, -0.25f)), kInk, 4);
    // The sword is described upright around the origin, then turned by 45 degrees and moved to the
    // centre (64, 64). As y grows downwards the turn is clockwise: the tip (0, -70) lands near
    // (113.5, 14.5), at the upper right.
    auto rot = [&](float x, float y) {
        return engine::Vec2{64 + x * std::cos(a) - y * std::sin(a), 64 + x * std::sin(a) + y * std::cos(a)};
    };
    Shape blade = Polygon({rot(-8, -56), rot(0, -70), rot(8, -56), rot(8, 24), rot(-8, 24)});
    // Only the points are turned; the gradient still runs straight down the square.
    p.FillOutlined(blade, VerticalGradient(0, Color{0.95f, 0.97f, 1, 1}, 128, Color{0.55f, 0.62f, 0.8f, 1}), kInk, 4);
    p.Fill(Capsule(rot(0, -54), rot(0, 18), 2), Color{1, 1, 1, 0.8f});
    p.FillOutlined(Capsule(rot(-26, 28), rot(26, 28), 6), Color{1, 0.75f, 0.2f, 1}, kInk, 3.5f);
    p.FillOutlined(Capsule(rot(0, 34), rot(0, 54), 6), Color{0.55f, 0.3f, 0.7f, 1}, kInk, 3.5f);
    p.FillOutlined(Circle(rot(0, 60), 8), Color{1, 0.75f, 0.2f, 1}, kInk, 3.5f);
}

void PaintGoldAlmanac(Painter& p) {
    const Color cover{0.95f, 0.7f, 0.15f, 1};
    Shadow(p);
    // The pages have the cover's size but sit 6 further right and down, so once the cover is drawn
    // a strip shows at the right and lower edges.
    p.FillOutlined(RoundRect({26, 18, 80, 96}, 8), Color{0.98f, 0.95f, 0.85f, 1}, kInk, 4.5f);
    p.FillOutlined(RoundRect({20, 12, 80, 96}, 8), VerticalGradient(12, Shade(cover, 0.3f), 108, Shade(cover, -0.25f)),
                   kInk, 4.5f);
    p.Fill(RoundRect({28, 12, 8, 96}, 3), Shade(cover, -0.35f));
    p.FillOutlined(Star({66, 58}, 24, 10, 5), kWhite, Color{0.55f, 0.3f, 0.02f, 1}, 3);
    UpArrow(p, {100, 96}, 0.5f, Color{0.35f, 0.9f, 0.45f, 1});
}

void PaintFullPack(Painter& p) {
    // Holds a violet, with blue as its strongest part; the box and its lid are shades of it.
    const Color red{0.6f, 0.3f, 0.95f, 1};
    const Color ribbon{1.0f, 0.85f, 0.3f, 1};
    p.Glow({64, 64}, 64, Color{0.8f, 0.6f, 1, 0.45f});
    Shadow(p);
    p.FillOutlined(RoundRect({20, 52, 88, 64}, 10), VerticalGradient(52, Shade(red, 0.2f), 116, Shade(red, -0.25f)),
                   kInk, 4.5f);
    p.FillOutlined(RoundRect({14, 38, 100, 22}, 8), Shade(red, 0.3f), kInk, 4.5f);
    // Runs from the top of the lid at y 38 to the bottom of the box at y 116, so it must follow
    // both.
    p.FillOutlined(RoundRect({56, 38, 16, 78}, 4), ribbon, kInk, 3);
    Shape bow = Union(
        {Grow(Polygon({{64, 36}, {40, 16}, {36, 38}}), 4), Grow(Polygon({{64, 36}, {88, 16}, {92, 38}}), 4)});
    p.FillOutlined(bow, ribbon, kInk, 3.5f);
    p.Fill(Star({34, 84}, 10, 4, 4), kWhite);
    p.Fill(Star({94, 84}, 10, 4, 4), kWhite);
}

void PaintEnergy(Painter& p) {
    p.Glow({64, 64}, 62, Color{1, 0.9f, 0.3f, 0.5f});
    Shape bolt = Polygon({{74, 6}, {24, 72}, {58, 72}, {48, 122}, {104, 50}, {68, 50}, {84, 6}});
    p.FillOutlined(bolt, VerticalGradient(6, Color{1, 0.98f, 0.6f, 1}, 122, Color{1, 0.62f, 0.08f, 1}),
                   Color{0.55f, 0.25f, 0.02f, 1}, 5);
    PlusBadge(p, Color{0.3f, 0.8f, 0.35f, 1});
}

void PaintNoAds(Painter& p) {
    Shadow(p);
    p.FillOutlined(RoundRect({14, 26, 100, 76}, 14), VerticalGradient(26, Color{0.55f, 0.9f, 0.5f, 1}, 102,
                                                                      Color{0.15f, 0.55f, 0.2f, 1}),
                   kInk, 4.5f);
    p.Fill(Grow(Polygon({{52, 46}, {52, 82}, {82, 64}}), 3), kWhite);
    const Color red{0.92f, 0.15f, 0.2f, 1};
    // Ring and bar are each drawn twice, a wide dark one under a narrower red one, which leaves a
    // dark edge.
    p.Fill(Ring({64, 64}, 50, 10), Shade(red, -0.3f));
    p.Fill(Ring({64, 64}, 50, 7), red);
    // The bar's ends lie about 48 from the centre, on the ring of radius 50, so bar and ring meet.
    p.Fill(Capsule({30, 30}, {98, 98}, 7), Shade(red, -0.3f));
    p.Fill(Capsule({30, 30}, {98, 98}, 4.5f), red);
}

void PaintSkillPoints(Painter& p) {
    const Color face{0.3f, 0.55f, 1, 1};
    p.Glow({64, 64}, 62, Color{0.5f, 0.7f, 1, 0.45f});
    p.FillOutlined(Star({64, 66}, 58, 40, 12), VerticalGradient(6, Shade(face, 0.35f), 124, Shade(face, -0.3f)), kInk,
                   4.5f);
    p.FillOutlined(Star({64, 66}, 30, 13, 5), Color{1, 0.9f, 0.35f, 1}, kInk, 3.5f);
}

std::function<void(Painter&)> GoodPainter(EGoodName kind) {
    switch (kind) {
        case EGoodName::ReceiveCrystals: return PaintCrystals;
        case EGoodName::ReceiveGoldByTime: return PaintGoldByTime;
        case EGoodName::IncreaseMinUnitLevel: return PaintMinUnitLevel;
        case EGoodName::OpenTheGoddess: return PaintOpenTheGoddess;
        case EGoodName::Loot: return PaintLoot;
        case EGoodName::ReceiveUnit: return PaintReceiveUnit;
        case EGoodName::AddLevelCurrentGodness: return PaintAddLevel;
        case EGoodName::Skulls: return PaintSkulls;
        case EGoodName::Unit: return PaintUnit;
        case EGoodName::ChargingStation: return PaintChargingStation;
        case EGoodName::MagicSword: return PaintMagicSword;
        case EGoodName::GoldAlmanac: return PaintGoldAlmanac;
        case EGoodName::FullAdditionalPack: return PaintFullPack;
        case EGoodName::ReceiveEnergyAmount: return PaintEnergy;
        case EGoodName::DisableAdsPack: return PaintNoAds;
        case EGoodName::SkillPoints: return PaintSkillPoints;
    }
    // A value that matches no case gets the skill point icon, so the function returned is never
    // empty.
    return PaintSkillPoints;
}

// The emblem on a god's brow, one shape for each god in turn.
Shape Emblem(int index, engine::Vec2 c) {
    // The shapes repeat after five gods: index 5 gets the star of index 0. The index must not be
    // negative, or the remainder could miss the cases meant for it.
    switch (index % 5) {
        case 0: return Star(c, 12, 5, 5);
        // A smaller circle, moved right and up, is cut out to leave a crescent.
        case 1: return Subtract(Circle(c, 11), Circle({c.x + 6, c.y - 3}, 9));
        case 2: return Union({Circle(c, 7), Star(c, 13, 8, 8)});
        case 3: return Heart(c, 22);
        default: return Star(c, 12, 4, 4, 45);
    }
}

// A god's head: her hair in her colour around a face, with her emblem, a
// rim in her accent colour and a backdrop of a hue of her own, so that gods
// of near colours still differ at a glance; every other god wears buns.
void PaintGoddess(Painter& p, int index, Color hair, Color accent) {
    const Color rim = Shade(accent, -0.2f);
    // The hue moves by 137.5 degrees for each god, so neighbours lie far apart: 20, 157.5 and 295
    // for the first three. God 3 already gives 432.5, so Hsv has to accept hues above 360.
    const Color backdrop = Hsv(static_cast<float>(index) * 137.5f + 20.0f, 0.55f, 0.95f);
    p.FillOutlined(Circle({64, 64}, 60), VerticalGradient(4, Shade(backdrop, 0.3f), 124, Shade(backdrop, -0.2f)), rim,
                   5);
    // The buns come before the hair, which then covers their inner sides.
    if (index % 2 == 1) {
        p.FillOutlined(Circle({28, 30}, 16), Shade(hair, -0.15f), kInk, 3);
        p.FillOutlined(Circle({100, 30}, 16), Shade(hair, -0.15f), kInk, 3);
    }
    p.Fill(Union({Circle({64, 52}, 40), RoundRect({24, 52, 80, 62}, 20)}),
           VerticalGradient(12, Shade(hair, -0.05f), 114, Shade(hair, -0.4f)));
    p.FillOutlined(Ellipse({64, 66}, 27, 31), Color{1, 0.88f, 0.8f, 1}, kInk, 3);
    // The fringe is drawn after the face because it has to cover the forehead: on the middle line
    // it reaches y 42, while the face starts at y 35.
    p.Fill(Subtract(Ellipse({64, 44}, 32, 20), Ellipse({64, 60}, 30, 18)), Shade(hair, -0.1f));
    p.Fill(Ellipse({54, 68}, 3.5f, 4.5f), kInk);
    p.Fill(Ellipse({74, 68}, 3.5f, 4.5f), kInk);
    p.Fill(Circle({48, 78}, 5), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Circle({80, 78}, 5), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Polyline({{58, 84}, {64, 88}, {70, 84}}, 1.8f), Color{0.7f, 0.2f, 0.3f, 1});
    p.FillOutlined(Emblem(index, {64, 26}), Color{1, 0.85f, 0.3f, 1}, kInk, 3);
}

engine::art::ArtPiece Piece(const std::string& id, const SpriteRecipe* recipe, std::function<void(Painter&)> paint) {
    // Width and height fall back to 128 separately, when there is no recipe or its value is not
    // positive.
    const int width = recipe != nullptr && recipe->size.x > 0 ? recipe->size.x : static_cast<int>(kUnit);
    const int height = recipe != nullptr && recipe->size.y > 0 ? recipe->size.y : static_cast<int>(kUnit);
    // The shorter side sets the scale, so the drawing keeps its proportions and is centred along
    // the longer side: 256 by 128 gives scale 1 and offset (64, 0).
    const float scale = static_cast<float>(std::min(width, height)) / kUnit;
    const engine::Vec2 offset{(static_cast<float>(width) - kUnit * scale) / 2.0f,
                              (static_cast<float>(height) - kUnit * scale) / 2.0f};
    // The callback holds its own paint function, scale and offset; it keeps no pointer to the
    // recipe.
    return engine::art::ArtPiece{id, width, height, {}, [paint = std::move(paint), scale, offset](Painter& p) {
                                     p.SetTransform(scale, offset);
                                     paint(p);
                                 }};
}

}  // namespace

std::vector<engine::art::ArtPiece> GoodsArt(const IAPOfferGoodResources& registry, const SpriteCatalog& catalogue) {
    std::vector<engine::art::ArtPiece> pieces;
    for (const auto& pair : registry.goods) {
        const std::string& id = pair.value.sprite.id;
        // A good without a sprite id has nothing to be found under and gets no piece.
        if (!id.empty()) pieces.push_back(Piece(id, catalogue.Get(id), GoodPainter(pair.key)));
    }
    int index = 0;
    for (const auto& pair : registry.openTheGoddessSprites.sprites) {
        const std::string& id = pair.value.id;
        const SpriteRecipe* recipe = catalogue.Get(id);
        // Without a recipe the hair hue steps by 72 degrees, giving five distinct colours before
        // they repeat, and the accent becomes a dark shade of the hair.
        const Color hair = recipe != nullptr ? recipe->color : Hsv(static_cast<float>(index) * 72.0f, 0.45f, 0.9f);
        const Color accent = recipe != nullptr ? recipe->accent : Shade(hair, -0.6f);
        // Counts gods with an empty id too, so a missing sprite does not change the emblem, buns
        // or backdrop of the gods after it.
        const int emblem = index++;
        if (!id.empty()) {
            // Captured by value, since the callback outlives this pass of the loop.
            pieces.push_back(Piece(id, recipe, [emblem, hair, accent](Painter& p) {
                PaintGoddess(p, emblem, hair, accent);
            }));
        }
    }
    return pieces;
}

}  // namespace game
