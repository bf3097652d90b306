/*
 * Paints the dolls and the discs behind their level digits, and lists them as art pieces with a
 * paint function each. A doll's look follows from its zero-based level alone: remainders choose
 * silhouette, eyes and chest, the level divided by 5 chooses what is on the head, and the hue
 * moves on with each level. PaintDoll works from back to front, so a later call covers an earlier
 * one. Figure carries the silhouette and the anchor points the drawing helpers measure from. Doll
 * coordinates are laid out for a canvas of 192 by 192, with y growing downwards.
 */
#include "field/art/DollArt.h"
#include "shell/art/PaintKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace game::art {
namespace {

using namespace paint_kit;

constexpr int kSize = 192;
constexpr float kOutline = 5.0f;

const Color kInk{0.16f, 0.1f, 0.2f, 1};
const Color kBlush{1.0f, 0.45f, 0.55f, 0.45f};
const Color kPink{1.0f, 0.66f, 0.74f, 1};
const Color kGold{1.0f, 0.8f, 0.22f, 1};
const Color kIvory{0.98f, 0.94f, 0.82f, 1};

// The body of a doll: the parts of its silhouette and where its face and
// chest are.
struct Figure {
    // Joined into one shape by PaintDoll, so that the outline runs around the whole body and not
    // around each part.
    std::vector<Shape> parts;
    Vec2 head;
    // Has to stay close to the head drawn in parts, as face, ears and headwear are sized and
    // placed from it.
    float headRadius = 40;
    Vec2 chest;
    // False leaves out the seam only; the patch, heart or buttons are still drawn.
    bool hasChest = true;
};

// Anything outside 0 to 3 gives the ghost; PaintDoll passes level % 5, so that is 4. Each figure
// has its head and chest on x = 96, the middle of the canvas.
Figure MakeFigure(int silhouette) {
    Figure f;
    switch (silhouette) {
        case 0:  // the classic rag doll, arms out
            f.head = {96, 70};
            f.headRadius = 42;
            f.chest = {96, 130};
            f.parts = {Ellipse({96, 128}, 34, 36), Capsule({66, 116}, {38, 134}, 12), Capsule({126, 116}, {154, 134}, 12),
                       Capsule({80, 150}, {77, 170}, 13), Capsule({112, 150}, {115, 170}, 13), Circle(f.head, 42)};
            break;
        case 1:  // the chubby one
            f.head = {96, 68};
            f.headRadius = 40;
            f.chest = {96, 132};
            f.parts = {Ellipse({96, 126}, 56, 48), Ellipse({42, 124}, 13, 17), Ellipse({150, 124}, 13, 17),
                       Ellipse({72, 170}, 19, 11), Ellipse({120, 170}, 19, 11), Circle(f.head, 40)};
            break;
        case 2:  // in a dress
            f.head = {96, 64};
            f.headRadius = 40;
            f.chest = {96, 134};
            f.parts = {Grow(Polygon({{82, 106}, {110, 106}, {140, 162}, {52, 162}}), 9),
                       Capsule({76, 112}, {50, 140}, 10), Capsule({116, 112}, {142, 140}, 10),
                       Circle({78, 176}, 9), Circle({114, 176}, 9), Circle(f.head, 40)};
            break;
        case 3:  // tall and thin, arms hanging
            f.head = {96, 58};
            f.headRadius = 37;
            f.chest = {96, 122};
            f.parts = {Capsule({96, 100}, {96, 140}, 28), Capsule({70, 102}, {54, 148}, 10),
                       Capsule({122, 102}, {138, 148}, 10), Capsule({85, 158}, {82, 178}, 11),
                       Capsule({107, 158}, {110, 178}, 11), Circle(f.head, 37)};
            break;
        default:  // the little ghost
            f.head = {96, 80};
            f.headRadius = 44;
            f.chest = {96, 142};
            f.hasChest = false;
            // The upper end of the capsule is the head, so there is no separate circle for it; the
            // three circles below make a wavy hem.
            f.parts = {Capsule({96, 80}, {96, 132}, 46), Circle({64, 160}, 16), Circle({96, 166}, 17),
                       Circle({128, 160}, 16), Ellipse({46, 124}, 12, 10), Ellipse({146, 124}, 12, 10)};
            break;
    }
    return f;
}

// The colours of the level badges' tiers, in the order of kLevelBadgeTiers.
constexpr Color kTierColors[] = {
    {0.86f, 0.52f, 0.26f, 1},  // bronze
    {0.72f, 0.78f, 0.86f, 1},  // silver
    {1.0f, 0.76f, 0.16f, 1},   // gold
    {0.92f, 0.2f, 0.36f, 1},   // ruby
    {0.62f, 0.34f, 1.0f, 1},   // amethyst
};
// AddDollArt reads kTierColors by tier number, so a tier added without a colour stops the build
// instead of reading past the end.
static_assert(std::size(kTierColors) == kLevelBadgeTiers.size());

constexpr int kBadgeSize = 64;

void DrawButtonEye(Painter& p, Vec2 c, float r) {
    p.FillOutlined(Circle(c, r), Color{0.2f, 0.14f, 0.26f, 1}, kInk, 1.5f);
    p.Fill(Ring(c, r * 0.72f, r * 0.16f), Color{0.38f, 0.3f, 0.46f, 1});
    const float o = r * 0.3f;
    for (Vec2 d : {Vec2{-o, -o}, Vec2{o, -o}, Vec2{-o, o}, Vec2{o, o}}) p.Fill(Circle(c + d, r * 0.13f), kIvory);
    p.Fill(Circle({c.x - r * 0.45f, c.y - r * 0.5f}, r * 0.22f), Color{1, 1, 1, 0.8f});
}

void DrawCrossEye(Painter& p, Vec2 c, float r) {
    p.Fill(Capsule({c.x - r, c.y - r}, {c.x + r, c.y + r}, r * 0.28f), kInk);
    p.Fill(Capsule({c.x + r, c.y - r}, {c.x - r, c.y + r}, r * 0.28f), kInk);
}

// The smile is an arc from 30 to 150 degrees, drawn through 13 points 10 degrees apart. With y
// growing downwards a positive sine lies below the centre, so the ends of the mouth turn up.
void DrawMouth(Painter& p, Vec2 head, float r) {
    std::vector<Vec2> arc;
    const Vec2 c{head.x, head.y + r * 0.02f};
    const float rr = r * 0.45f;
    for (int i = 0; i <= 12; ++i) {
        const float a = (30.0f + 120.0f * static_cast<float>(i) / 12.0f) * std::numbers::pi_v<float> / 180.0f;
        arc.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.9f});
    }
    p.Fill(Polyline(arc, 2.0f), kInk);
    // The stitches cross the mouth at 50, 70, 90, 110 and 130 degrees, which leaves its two ends
    // free.
    for (int i = 1; i <= 5; ++i) {
        const float a = (30.0f + 120.0f * static_cast<float>(i) / 6.0f) * std::numbers::pi_v<float> / 180.0f;
        const Vec2 at{c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.9f};
        const Vec2 n{std::cos(a), std::sin(a)};
        p.Fill(Capsule(at - n * (r * 0.09f), at + n * (r * 0.09f), 1.6f), kInk);
    }
}

// Every distance is a share of the head radius, so one face fits all the silhouettes. At a radius
// of 40 the eyes are 15.2 to the left and right of the middle and have a radius of 7.6.
void DrawFace(Painter& p, const Figure& f, int level) {
    const Vec2 h = f.head;
    const float r = f.headRadius;
    p.Fill(Ellipse({h.x - r * 0.35f, h.y - r * 0.5f}, r * 0.34f, r * 0.2f), Color{1, 1, 1, 0.35f});
    const Vec2 left{h.x - r * 0.38f, h.y - r * 0.04f};
    const Vec2 right{h.x + r * 0.38f, h.y - r * 0.04f};
    const float eye = r * 0.19f;
    // Levels 0, 3 and 6 have two button eyes, 1, 4 and 7 two crosses, and 2, 5 and 8 one of each.
    switch (level % 3) {
        case 0: DrawButtonEye(p, left, eye); DrawButtonEye(p, right, eye); break;
        case 1: DrawCrossEye(p, left, eye * 0.8f); DrawCrossEye(p, right, eye * 0.8f); break;
        default: DrawButtonEye(p, left, eye); DrawCrossEye(p, right, eye * 0.8f); break;
    }
    p.Fill(Ellipse({h.x - r * 0.62f, h.y + r * 0.3f}, r * 0.15f, r * 0.09f), kBlush);
    p.Fill(Ellipse({h.x + r * 0.62f, h.y + r * 0.3f}, r * 0.15f, r * 0.09f), kBlush);
    DrawMouth(p, h, r);
}

// Each dash fills half of its share of the way, from 0.2 to 0.7 of it. With 4 stitches the first
// runs from 0.05 to 0.175 of the distance and the last from 0.8 to 0.925. A count of 0 draws
// nothing.
void DrawStitches(Painter& p, Vec2 from, Vec2 to, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const float t0 = (static_cast<float>(i) + 0.2f) / static_cast<float>(count);
        const float t1 = (static_cast<float>(i) + 0.7f) / static_cast<float>(count);
        p.Fill(Capsule(Vec2::Lerp(from, to, t0), Vec2::Lerp(from, to, t1), 1.6f), color);
    }
}

void DrawChest(Painter& p, const Figure& f, int level, float hue, Color outline) {
    const Vec2 c = f.chest;
    if (f.hasChest) DrawStitches(p, {c.x, c.y - 16}, {c.x, c.y + 18}, 4, WithAlpha(outline, 0.7f));
    // Remainder 1 gives a patch, 3 a heart, 0 and 2 a pair of buttons. The patch lies to the right
    // of the seam; the heart and the buttons are centred 14 to the left of it.
    switch (level % 4) {
        case 1: {
            const Color patch = Hsv(hue + 160.0f, 0.45f, 0.95f);
            const render::RectF r{c.x + 4, c.y - 14, 24, 22};
            p.FillOutlined(RoundRect(r, 4), patch, outline, 2.0f);
            DrawStitches(p, {r.x + 3, r.y + 3}, {r.Right() - 3, r.y + 3}, 3, outline);
            DrawStitches(p, {r.x + 3, r.Bottom() - 3}, {r.Right() - 3, r.Bottom() - 3}, 3, outline);
            break;
        }
        case 3:
            p.FillOutlined(Heart({c.x - 14, c.y - 2}, 26), Color{0.95f, 0.22f, 0.32f, 1}, outline, 2.0f);
            break;
        default:
            for (float dy : {-8.0f, 8.0f}) {
                const Vec2 b{c.x - 14, c.y + dy};
                p.FillOutlined(Circle(b, 5.5f), Hsv(hue + 180.0f, 0.5f, 0.9f), outline, 1.5f);
                p.Fill(Circle({b.x - 1.5f, b.y}, 1.2f), outline);
                p.Fill(Circle({b.x + 1.5f, b.y}, 1.2f), outline);
            }
            break;
    }
}

// Ears and horns belong to the silhouette and share its rim.
void AddEars(Figure& f, int accessory) {
    const Vec2 h = f.head;
    const float r = f.headRadius;
    // 1 gives pointed ears and 2 long ones; other numbers leave the figure as it is.
    if (accessory == 1) {
        f.parts.push_back(Grow(Polygon({{h.x - r * 0.95f, h.y - r * 0.35f}, {h.x - r * 0.85f, h.y - r * 1.25f},
                                        {h.x - r * 0.25f, h.y - r * 0.85f}}), 4));
        f.parts.push_back(Grow(Polygon({{h.x + r * 0.95f, h.y - r * 0.35f}, {h.x + r * 0.85f, h.y - r * 1.25f},
                                        {h.x + r * 0.25f, h.y - r * 0.85f}}), 4));
    } else if (accessory == 2) {
        f.parts.push_back(Capsule({h.x - r * 0.35f, h.y - r * 0.7f}, {h.x - r * 0.6f, h.y - r * 1.5f}, r * 0.22f));
        f.parts.push_back(Capsule({h.x + r * 0.35f, h.y - r * 0.7f}, {h.x + r * 0.6f, h.y - r * 1.5f}, r * 0.22f));
    }
}

// Must follow the shapes of AddEars: it lays a narrower pink shape on each ear. It is called after
// the body is filled, which would cover the pink otherwise.
void DrawInnerEars(Painter& p, const Figure& f, int accessory) {
    const Vec2 h = f.head;
    const float r = f.headRadius;
    if (accessory == 1) {
        p.Fill(Polygon({{h.x - r * 0.82f, h.y - r * 0.5f}, {h.x - r * 0.8f, h.y - r * 1.08f}, {h.x - r * 0.42f, h.y - r * 0.82f}}), kPink);
        p.Fill(Polygon({{h.x + r * 0.82f, h.y - r * 0.5f}, {h.x + r * 0.8f, h.y - r * 1.08f}, {h.x + r * 0.42f, h.y - r * 0.82f}}), kPink);
    } else if (accessory == 2) {
        p.Fill(Capsule({h.x - r * 0.38f, h.y - r * 0.85f}, {h.x - r * 0.57f, h.y - r * 1.45f}, r * 0.09f), kPink);
        p.Fill(Capsule({h.x + r * 0.38f, h.y - r * 0.85f}, {h.x + r * 0.57f, h.y - r * 1.45f}, r * 0.09f), kPink);
    }
}

// Draws 0 and 3 to 8. The ears of 1 and 2 are already part of the body, so they end in the default
// case, as does any number above 8. top is the highest point of the head; a smaller y is above it.
void DrawHeadwear(Painter& p, const Figure& f, int accessory, float hue, Color outline) {
    const Vec2 h = f.head;
    const float r = f.headRadius;
    const float top = h.y - r;
    switch (accessory) {
        case 0: {  // a tuft of yarn
            const Color yarn = Hsv(hue + 200.0f, 0.6f, 0.75f);
            Shape tuft = Union({Circle({h.x - 10, top + 2}, 9), Circle({h.x, top - 5}, 10), Circle({h.x + 10, top + 2}, 9)});
            p.FillOutlined(tuft, yarn, outline, 3.0f);
            p.Fill(Polyline({{h.x - 4, top - 8}, {h.x + 2, top - 2}, {h.x - 2, top + 4}}, 1.5f), Shade(yarn, -0.35f));
            break;
        }
        case 3: {  // a bow
            const Color bow = Hsv(hue + 150.0f, 0.7f, 0.95f);
            // The bow sits to the right of the middle. Both wings start at c, and the knot is
            // painted afterwards to cover the place where they meet.
            const Vec2 c{h.x + r * 0.55f, top + r * 0.25f};
            Shape wings = Union({Grow(Polygon({c, {c.x - 22, c.y - 14}, {c.x - 22, c.y + 12}}), 3),
                                 Grow(Polygon({c, {c.x + 22, c.y - 14}, {c.x + 22, c.y + 12}}), 3)});
            p.FillOutlined(wings, bow, outline, 3.0f);
            p.FillOutlined(Circle(c, 7), Shade(bow, -0.15f), outline, 3.0f);
            break;
        }
        case 4: {  // a sprout
            const Color leaf{0.36f, 0.78f, 0.32f, 1};
            p.Fill(Polyline({{h.x, top + 6}, {h.x + 2, top - 10}, {h.x - 2, top - 22}}, 3.5f), Color{0.3f, 0.52f, 0.2f, 1});
            p.FillOutlined(Ellipse({h.x - 14, top - 24}, 14, 8), leaf, outline, 3.0f);
            p.FillOutlined(Ellipse({h.x + 14, top - 18}, 14, 8), Shade(leaf, 0.15f), outline, 3.0f);
            break;
        }
        case 5: {  // horns
            // side mirrors one set of points: -1 makes the left horn, 1 the right one.
            for (float side : {-1.0f, 1.0f}) {
                Shape horn = Polygon({{h.x + side * r * 0.35f, top + r * 0.2f},
                                      {h.x + side * r * 0.75f, top + r * 0.32f},
                                      {h.x + side * r * 1.02f, top - r * 0.38f},
                                      {h.x + side * r * 0.78f, top - r * 0.05f}});
                p.FillOutlined(horn, kIvory, outline, 3.0f);
            }
            break;
        }
        case 6: {  // a witch's hat
            const Color hat{0.32f, 0.2f, 0.48f, 1};
            p.FillOutlined(Ellipse({h.x, top + r * 0.2f}, r * 1.05f, r * 0.22f), hat, outline, 3.5f);
            // The two upper points are both to the right of the middle, which bends the tip. The
            // band and the star are filled later so that they lie on the cone.
            Shape cone = Polygon({{h.x - r * 0.6f, top + r * 0.18f}, {h.x + r * 0.6f, top + r * 0.18f},
                                  {h.x + r * 0.35f, top - r * 0.75f}, {h.x + r * 0.75f, top - r * 1.05f}});
            p.FillOutlined(cone, Shade(hat, 0.12f), outline, 3.5f);
            p.Fill(Polygon({{h.x - r * 0.56f, top + r * 0.1f}, {h.x + r * 0.56f, top + r * 0.1f},
                            {h.x + r * 0.48f, top - r * 0.1f}, {h.x - r * 0.45f, top - r * 0.1f}}),
                   Hsv(hue, 0.7f, 0.95f));
            p.Fill(Star({h.x + r * 0.1f, top - r * 0.35f}, 6, 2.5f, 5), kGold);
            break;
        }
        case 7: {  // a halo
            // Cutting out the smaller ellipse leaves a ring that shows what is behind it. The glow
            // is painted first so that it stays behind the gold.
            Shape halo = Subtract(Ellipse({h.x, top - 10}, r * 0.72f, r * 0.2f), Ellipse({h.x, top - 10}, r * 0.5f, r * 0.1f));
            p.Glow({h.x, top - 10}, r * 0.9f, WithAlpha(kGold, 0.5f));
            p.FillOutlined(halo, kGold, Color{0.7f, 0.45f, 0.05f, 1}, 2.5f);
            break;
        }
        case 8: {  // a crown
            const float w = r * 0.8f;
            // The crown reaches a little below the top of the head, so it sits on it rather than
            // above. With the head at 68 and a radius of 40, top is 28, base 36.8 and the middle
            // spike 4.8; the gradient runs between these last two.
            const float base = top + r * 0.22f;
            Shape crown = Polygon({{h.x - w, base}, {h.x + w, base}, {h.x + w * 1.08f, base - r * 0.62f},
                                   {h.x + w * 0.5f, base - r * 0.3f}, {h.x, base - r * 0.8f},
                                   {h.x - w * 0.5f, base - r * 0.3f}, {h.x - w * 1.08f, base - r * 0.62f}});
            p.FillOutlined(crown, VerticalGradient(base - r * 0.8f, Color{1, 0.92f, 0.45f, 1}, base, Color{0.95f, 0.62f, 0.1f, 1}),
                           Color{0.55f, 0.3f, 0.05f, 1}, 3.0f);
            p.FillOutlined(Circle({h.x, base - r * 0.22f}, 5), Color{0.9f, 0.15f, 0.35f, 1}, Color{0.5f, 0.1f, 0.2f, 1}, 1.5f);
            p.Fill(Circle({h.x - w * 0.55f, base - r * 0.12f}, 3.5f), Color{0.2f, 0.6f, 1, 1});
            p.Fill(Circle({h.x + w * 0.55f, base - r * 0.12f}, 3.5f), Color{0.2f, 0.85f, 0.4f, 1});
            break;
        }
        default:
            break;
    }
}

// Called before the body is filled, so the wings lie behind it.
void DrawWings(Painter& p, const Figure& f) {
    const Color wing{0.96f, 0.97f, 1.0f, 1};
    const Color rim{0.5f, 0.55f, 0.75f, 1};
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 c{f.chest.x + side * 56, f.chest.y - 22};
        Shape w = Union({Ellipse(c, 26, 16), Ellipse({c.x + side * 8, c.y + 14}, 20, 11)});
        p.FillOutlined(w, wing, rim, 3.0f);
    }
}

void DrawPin(Painter& p, const Figure& f) {
    const Vec2 h = f.head;
    const float r = f.headRadius;
    // The needle starts about 0.78 of the radius from the middle of the head and ends at about
    // 1.56, so it looks stuck into the head with its knob outside.
    const Vec2 from{h.x + r * 0.55f, h.y - r * 0.55f};
    const Vec2 to{h.x + r * 1.15f, h.y - r * 1.05f};
    p.Fill(Capsule(from, to, 2.0f), Color{0.75f, 0.78f, 0.82f, 1});
    p.FillOutlined(Circle(to, 7), Color{0.95f, 0.2f, 0.3f, 1}, kInk, 2.0f);
    p.Fill(Circle({to.x - 2, to.y - 2}, 2.2f), Color{1, 1, 1, 0.8f});
}

// The disc a doll's level digits sit on, in the colour of its tier.
void PaintLevelBadge(Painter& p, Color tier) {
    // A little up and left of the middle, to leave room for the shadow: that ends at 32 + 29 = 61
    // on the right and 33 + 29 = 62 below, within the 64 of the badge.
    const Vec2 c{31, 30};
    p.Fill(Circle({c.x + 1, c.y + 3}, 29), Color{0, 0, 0, 0.25f});
    p.FillOutlined(Circle(c, 27), RadialGradient({c.x - 9, c.y - 11}, 38, Shade(tier, 0.4f), Shade(tier, -0.2f)),
                   kInk, 3.5f);
    p.Fill(Ring(c, 22, 2.2f), WithAlpha(Shade(tier, 0.55f), 0.8f));
}

// level counts from 0. Level 7 has silhouette 2 (the dress), accessory 1 (pointed ears), cross
// eyes (7 % 3 = 1) and a heart (7 % 4 = 3). The same silhouette, eyes and chest meet again only 60
// levels later (5 * 3 * 4).
void PaintDoll(Painter& p, int level) {
    const int shown = level + 1;
    const int silhouette = level % 5;
    const int accessory = level / 5;
    // Neighbouring levels land far apart on the colour wheel: level 0 has hue 12, level 1 about
    // 149.5, level 2 about 287 and level 3, past 360, about 64.5.
    const float hue = std::fmod(12.0f + static_cast<float>(level) * 137.508f, 360.0f);
    const float saturation = 0.5f + 0.18f * static_cast<float>((level / 5) % 2);
    const Color fabric = Hsv(hue, saturation, 0.97f);
    const Color outline = Hsv(hue, 0.65f, 0.26f);

    Figure f = MakeFigure(silhouette);
    // Has to come before the parts are joined below; ears added later would not be drawn.
    AddEars(f, accessory);
    // Room above the head for ears and hats.
    p.SetTransform(0.9f, {9.6f, 17.0f});

    p.Fill(Ellipse({96, 182}, 52, 9), Color{0.1f, 0.05f, 0.15f, 0.28f});
    // Dolls shown as 20 to 34 glow in their own hue, those from 35 up in gold; the latter also get
    // the two sparkles at the end.
    if (shown >= 20) p.Glow({96, 108}, 96, WithAlpha(shown >= 35 ? kGold : Hsv(hue, 0.5f, 1.0f), 0.55f));
    if (accessory == 7) DrawWings(p, f);

    Shape body = Union(f.parts);
    // The bounds include the ears, so on a doll that has them the gradient starts at their tips.
    const float topY = body.bounds.y;
    const float bottomY = body.bounds.Bottom();
    p.FillOutlined(body, VerticalGradient(topY, Shade(fabric, 0.22f), bottomY, Shade(fabric, -0.22f)), outline, kOutline);
    // A soft shade on the side away from the light.
    p.Fill(Grow(body, -2.0f), [](Vec2 at) {
        // Left of x = 100 there is no shade; it grows up to x = 170 and is weaker towards the top.
        // At (135, 105) both factors are 0.5, so the alpha is 0.16 * 0.25 = 0.04.
        const float t = std::clamp((at.x - 100.0f) / 70.0f, 0.0f, 1.0f) * std::clamp((at.y - 60.0f) / 90.0f, 0.3f, 1.0f);
        return Color{0.2f, 0.05f, 0.25f, 0.16f * t};
    });

    DrawInnerEars(p, f, accessory);
    DrawChest(p, f, level, hue, outline);
    DrawFace(p, f, level);
    // After the face, so that a brim or a crown lies over the forehead and its highlight.
    DrawHeadwear(p, f, accessory, hue, outline);
    // Levels 5, 11, 17 and so on, which are shown as 6, 12 and 18.
    if (level % 6 == 5) DrawPin(p, f);
    if (shown >= 35) {
        p.Fill(Star({30, 40}, 9, 3.5f, 4), Color{1, 1, 0.85f, 0.95f});
        p.Fill(Star({168, 76}, 7, 2.5f, 4), Color{1, 1, 0.85f, 0.9f});
    }
    // Takes the scale and the shift off again for whatever this painter draws next.
    p.SetTransform(1.0f, {});
}

}  // namespace

// Pads to two digits: 7 gives "Doll-07" and 12 gives "Doll-12". The buffer has room for any int.
// shownLevel is one above the level PaintDoll takes.
std::string DollSpriteId(int shownLevel) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "Doll-%02d", shownLevel);
    return buffer;
}

std::string LevelBadgeSpriteId(int shownLevel) {
    const int last = static_cast<int>(kLevelBadgeTiers.size()) - 1;
    // Ten levels make a tier: 1 to 9 take the first, 10 to 19 the second. From 40 up the clamp
    // keeps every level in the fifth, and it puts negative numbers in the first.
    const int tier = std::clamp(shownLevel / 10, 0, last);
    return "LevelBadge-" + std::string(kLevelBadgeTiers[static_cast<std::size_t>(tier)]);
}

void AddDollArt(std::vector<ArtPiece>& out) {
    for (int level = 0; level < kDollCount; ++level) {
        // level is captured by value because the paint function outlives the loop variable. The id
        // takes level + 1, the number a player sees.
        out.push_back(ArtPiece{DollSpriteId(level + 1), kSize, kSize, {}, [level](Painter& p) { PaintDoll(p, level); }});
    }
    for (std::size_t tier = 0; tier < kLevelBadgeTiers.size(); ++tier) {
        const Color color = kTierColors[tier];
        // The id must be put together as in LevelBadgeSpriteId, or a lookup by that id would miss
        // the badge.
        out.push_back(ArtPiece{"LevelBadge-" + std::string(kLevelBadgeTiers[tier]), kBadgeSize, kBadgeSize, {},
                               [color](Painter& p) { PaintLevelBadge(p, color); }});
    }
}

}  // namespace game::art
