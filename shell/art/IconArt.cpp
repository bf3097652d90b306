/*
 * Paints the icons of currencies, rewards and actions, and the ten digits, from shapes in code.
 * AddIconArt and AddDigitArt append one ArtPiece per picture, pairing its id with a paint function
 * that is stored, not called. The painters work from back to front, so the order of calls decides
 * what stays visible: glows and rims go under faces, glints and marks over them. Icon coordinates
 * are absolute within a 128-unit square.
 */
#include "shell/art/ArtIds.h"
#include "shell/art/ShellArt.h"
#include "shell/art/PaintKit.h"

#include <cmath>
#include <numbers>

namespace game::art {
namespace {

using namespace paint_kit;

// The painters spell out their coordinates for this size, so changing it alone would shift or crop
// the icons, not scale them.
constexpr int kIcon = 128;
// Unqualified kWhite in this namespace finds the sprite id of ArtIds.h, which hides paint_kit's
// colour of the same name, so the colour needs another name here.
const Color kPureWhite{1, 1, 1, 1};

void PaintCoin(Painter& p) {
    const Color rim{0.55f, 0.3f, 0.02f, 1};
    p.FillOutlined(Circle({64, 68}, 54), Color{0.86f, 0.55f, 0.08f, 1}, rim, 5);
    // The face sits 6 higher than the body and is 2 smaller, so the body's bottom at y 122 shows
    // below the face's at 114 as the coin's edge. The gradient is centred at (48, 44), up and left
    // of the middle, as if lit from there.
    p.Fill(Circle({64, 62}, 52), RadialGradient({48, 44}, 70, Color{1, 0.95f, 0.55f, 1}, Color{0.98f, 0.7f, 0.12f, 1}));
    p.Fill(Ring({64, 62}, 40, 4), Color{0.85f, 0.55f, 0.08f, 1});
    p.FillOutlined(Star({64, 62}, 25, 11, 5), Color{1, 0.9f, 0.4f, 1}, Color{0.8f, 0.48f, 0.05f, 1}, 3);
    p.Fill(Ellipse({44, 36}, 14, 7), Color{1, 1, 1, 0.55f});
}

void PaintCrystal(Painter& p) {
    const Color rim{0.35f, 0.05f, 0.35f, 1};
    Shape gem = Polygon({{36, 22}, {92, 22}, {118, 50}, {64, 116}, {10, 50}});
    p.FillOutlined(gem, VerticalGradient(22, Color{1, 0.62f, 0.92f, 1}, 116, Color{0.78f, 0.1f, 0.62f, 1}), rim, 5);
    // The facets reuse the outline's corners, such as (36, 22) and (64, 116), so moving a corner
    // of the gem means moving it here too.
    p.Fill(Polygon({{36, 22}, {92, 22}, {80, 50}, {48, 50}}), Color{1, 0.85f, 0.98f, 0.9f});
    p.Fill(Polygon({{10, 50}, {48, 50}, {64, 116}}), Color{1, 1, 1, 0.18f});
    p.Fill(Polygon({{80, 50}, {118, 50}, {64, 116}}), Color{0.4f, 0, 0.35f, 0.22f});
    p.Fill(Star({34, 36}, 9, 3, 4), Color{1, 1, 1, 0.95f});
}

void PaintSkull(Painter& p) {
    const Color bone{0.96f, 0.93f, 0.86f, 1};
    const Color ink{0.22f, 0.14f, 0.2f, 1};
    // Skull and jaw are joined before outlining, so the rim goes round the whole head and no line
    // separates them.
    Shape head = Union({Circle({64, 56}, 44), RoundRect({38, 74, 52, 36}, 12)});
    p.FillOutlined(head, VerticalGradient(12, kPureWhite, 110, Color{0.85f, 0.8f, 0.72f, 1}), ink, 5);
    p.Fill(Ellipse({46, 60}, 13, 15), ink);
    p.Fill(Ellipse({82, 60}, 13, 15), ink);
    p.Fill(Polygon({{64, 72}, {57, 86}, {71, 86}}), ink);
    for (float x : {52.0f, 64.0f, 76.0f}) p.Fill(Capsule({x, 96}, {x, 108}, 2), ink);
    p.Fill(Circle({42, 56}, 4), WithAlpha(bone, 0.5f));
}

void PaintEnergy(Painter& p) {
    p.Glow({64, 64}, 62, Color{1, 0.9f, 0.3f, 0.5f});
    Shape bolt = Polygon({{74, 6}, {24, 72}, {58, 72}, {48, 122}, {104, 50}, {68, 50}, {84, 6}});
    p.FillOutlined(bolt, VerticalGradient(6, Color{1, 0.98f, 0.6f, 1}, 122, Color{1, 0.62f, 0.08f, 1}),
                   Color{0.55f, 0.25f, 0.02f, 1}, 5);
    p.Fill(Polygon({{74, 14}, {40, 62}, {52, 62}, {78, 20}}), Color{1, 1, 1, 0.5f});
}

void PaintSack(Painter& p, Color cloth, bool rare) {
    const Color rim = Shade(cloth, -0.65f);
    // The glow must come before the sack to stay behind it; the rare sparkles come last to lie on
    // top.
    if (rare) p.Glow({64, 70}, 62, WithAlpha(Shade(cloth, 0.4f), 0.6f));
    Shape sack = Union({Ellipse({64, 82}, 46, 38), Polygon({{44, 48}, {84, 48}, {96, 70}, {32, 70}})});
    p.FillOutlined(sack, VerticalGradient(40, Shade(cloth, 0.25f), 120, Shade(cloth, -0.25f)), rim, 5);
    p.FillOutlined(Union({Ellipse({50, 30}, 14, 12), Ellipse({78, 30}, 14, 12), Circle({64, 36}, 12)}),
                   Shade(cloth, 0.15f), rim, 4);
    // The band hides a seam: the knot's circle ends at y 36 + 12 = 48, where the sack's neck
    // begins, and the band covers 44 to 54.
    p.FillOutlined(RoundRect({42, 44, 44, 10}, 5), Color{0.95f, 0.75f, 0.3f, 1}, rim, 3);
    p.FillOutlined(Circle({64, 84}, 13), Color{1, 0.85f, 0.3f, 1}, rim, 3);
    if (rare) {
        p.Fill(Star({98, 36}, 12, 4, 4), kPureWhite);
        p.Fill(Star({26, 96}, 8, 3, 4), kPureWhite);
    }
}

void PaintExperience(Painter& p) {
    const Color rim{0.06f, 0.18f, 0.45f, 1};
    p.FillOutlined(Star({64, 66}, 60, 30, 5), VerticalGradient(6, Color{0.55f, 0.85f, 1, 1}, 120, Color{0.18f, 0.45f, 0.95f, 1}),
                   rim, 5);
    stroke_font::DrawCentered(p, "XP", {64, 72}, 28, 6, kPureWhite, rim, 3);
}

void PaintStar(Painter& p) {
    p.FillOutlined(Star({64, 66}, 60, 27, 5), VerticalGradient(6, Color{1, 0.96f, 0.55f, 1}, 120, Color{1, 0.66f, 0.1f, 1}),
                   Color{0.6f, 0.3f, 0.02f, 1}, 5);
    p.Fill(Ellipse({50, 44}, 10, 6), Color{1, 1, 1, 0.6f});
}

void PaintSpark(Painter& p) {
    p.Glow({64, 64}, 64, Color{1, 1, 0.85f, 0.6f});
    p.Fill(Star({64, 64}, 62, 12, 4), Color{1, 1, 0.92f, 1});
    p.Fill(Circle({64, 64}, 10), kPureWhite);
}

void PaintCheck(Painter& p) {
    // The same line drawn wide and dark, then narrower and green, leaves a dark rim.
    p.Fill(Polyline({{22, 66}, {52, 96}, {108, 30}}, 15), Color{0.08f, 0.35f, 0.1f, 1});
    p.Fill(Polyline({{22, 66}, {52, 96}, {108, 30}}, 10), Color{0.35f, 0.9f, 0.35f, 1});
}

void PaintCross(Painter& p) {
    const Color rim{0.45f, 0.04f, 0.08f, 1};
    // Both dark bars come before both red ones; drawn bar by bar, the second rim would cut a dark
    // line across the first bar at the crossing.
    p.Fill(Capsule({28, 28}, {100, 100}, 15), rim);
    p.Fill(Capsule({100, 28}, {28, 100}, 15), rim);
    p.Fill(Capsule({28, 28}, {100, 100}, 10), Color{1, 0.3f, 0.32f, 1});
    p.Fill(Capsule({100, 28}, {28, 100}, 10), Color{1, 0.3f, 0.32f, 1});
}

// The disc shared by the close, plus and back icons, painted before their marks because it would
// cover them. Its face is centred at y 62, not 64, and the marks are placed to match: the upright
// of the plus runs from 34 to 90.
void PaintRoundBadge(Painter& p, Color face) {
    const Color rim = Shade(face, -0.65f);
    p.Fill(Circle({64, 68}, 58), WithAlpha(rim, 0.5f));
    p.FillOutlined(Circle({64, 62}, 56), VerticalGradient(6, Shade(face, 0.3f), 118, Shade(face, -0.2f)), rim, 5);
    p.Fill(Ellipse({64, 30}, 36, 14), Color{1, 1, 1, 0.3f});
}

void PaintClose(Painter& p) {
    PaintRoundBadge(p, Color{0.95f, 0.3f, 0.35f, 1});
    p.Fill(Capsule({44, 42}, {84, 82}, 9), kPureWhite);
    p.Fill(Capsule({84, 42}, {44, 82}, 9), kPureWhite);
}

void PaintPlus(Painter& p) {
    PaintRoundBadge(p, Color{0.35f, 0.85f, 0.35f, 1});
    p.Fill(Capsule({64, 34}, {64, 90}, 10), kPureWhite);
    p.Fill(Capsule({36, 62}, {92, 62}, 10), kPureWhite);
}

void PaintBack(Painter& p) {
    PaintRoundBadge(p, Color{0.4f, 0.6f, 0.98f, 1});
    p.Fill(Polyline({{74, 36}, {46, 62}, {74, 88}}, 10), kPureWhite);
}

void PaintLock(Painter& p) {
    const Color rim{0.3f, 0.2f, 0.1f, 1};
    p.Fill(Ring({64, 48}, 26, 12), rim);
    p.Fill(Ring({64, 48}, 26, 6), Color{0.8f, 0.82f, 0.88f, 1});
    // Drawn over the ring, whose centre is at y 48, so the body hides its lower part and leaves
    // only the arch.
    p.FillOutlined(RoundRect({24, 52, 80, 66}, 14), VerticalGradient(52, Color{1, 0.85f, 0.35f, 1}, 118, Color{0.9f, 0.55f, 0.1f, 1}),
                   rim, 5);
    p.Fill(Circle({64, 80}, 8), rim);
    p.Fill(Capsule({64, 82}, {64, 100}, 4), rim);
}

void PaintTimer(Painter& p) {
    const Color rim{0.15f, 0.2f, 0.4f, 1};
    p.FillOutlined(Circle({64, 68}, 52), kPureWhite, rim, 6);
    p.Fill(Ring({64, 68}, 44, 3), Color{0.6f, 0.75f, 1, 1});
    p.FillOutlined(RoundRect({52, 6, 24, 14}, 4), Color{0.6f, 0.75f, 1, 1}, rim, 3);
    p.Fill(Capsule({64, 68}, {64, 34}, 5), rim);
    p.Fill(Capsule({64, 68}, {88, 80}, 5), rim);
    // The hub goes last to cover the point where the hands meet.
    p.Fill(Circle({64, 68}, 7), Color{0.95f, 0.3f, 0.35f, 1});
}

void PaintAd(Painter& p) {
    const Color rim{0.1f, 0.25f, 0.1f, 1};
    p.FillOutlined(RoundRect({8, 22, 112, 84}, 18), VerticalGradient(22, Color{0.5f, 0.95f, 0.45f, 1}, 106, Color{0.15f, 0.6f, 0.2f, 1}),
                   rim, 5);
    // The corners average to about (63, 64), so the triangle looks centred although its bounding
    // box is not.
    p.Fill(Grow(Polygon({{52, 44}, {52, 84}, {86, 64}}), 3), kPureWhite);
}

void PaintGear(Painter& p) {
    const Color rim{0.2f, 0.22f, 0.35f, 1};
    std::vector<Shape> teeth{Circle({64, 64}, 40)};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        // Each tooth starts 30 from the centre, inside the disc of radius 40, so the union has no
        // gaps. With i = 2 the angle is 90 degrees and the tooth runs from (64, 94) to (64, 114).
        teeth.push_back(Capsule({64 + std::cos(a) * 30, 64 + std::sin(a) * 30}, {64 + std::cos(a) * 50, 64 + std::sin(a) * 50}, 11));
    }
    p.FillOutlined(Subtract(Union(teeth), Circle({64, 64}, 16)),
                   VerticalGradient(4, Color{0.85f, 0.88f, 0.98f, 1}, 124, Color{0.5f, 0.55f, 0.72f, 1}), rim, 5);
}

void PaintHeart(Painter& p) {
    p.FillOutlined(Heart({64, 62}, 110), VerticalGradient(10, Color{1, 0.5f, 0.6f, 1}, 120, Color{0.85f, 0.1f, 0.25f, 1}),
                   Color{0.45f, 0.03f, 0.12f, 1}, 5);
    p.Fill(Ellipse({42, 40}, 10, 6), Color{1, 1, 1, 0.6f});
}

}  // namespace

void AddIconArt(std::vector<ArtPiece>& out) {
    auto add = [&](std::string_view id, std::function<void(Painter&)> paint) {
        out.push_back(ArtPiece{std::string(id), kIcon, kIcon, {}, std::move(paint)});
    };
    add(kGoldIcon, PaintCoin);
    add(kCrystalIcon, PaintCrystal);
    add(kSkullIcon, PaintSkull);
    add(kEnergyIcon, PaintEnergy);
    add(kLootIcon, [](Painter& p) { PaintSack(p, Color{0.72f, 0.5f, 0.3f, 1}, false); });
    add(kRareLootIcon, [](Painter& p) { PaintSack(p, Color{0.55f, 0.35f, 0.9f, 1}, true); });
    add(kExperienceIcon, PaintExperience);
    add(kStarIcon, PaintStar);
    add(kSparkIcon, PaintSpark);
    add(kCheckIcon, PaintCheck);
    add(kCrossIcon, PaintCross);
    add(kCloseIcon, PaintClose);
    add(kPlusIcon, PaintPlus);
    add(kBackIcon, PaintBack);
    add(kLockIcon, PaintLock);
    add(kTimerIcon, PaintTimer);
    add(kAdIcon, PaintAd);
    add(kSettingsIcon, PaintGear);
    add(kHeartIcon, PaintHeart);
}

void AddDigitArt(std::vector<ArtPiece>& out) {
    for (int d = 0; d <= 9; ++d) {
        // The digit is captured by value, since the painter outlives the loop. The text is centred
        // on (28, 36), the middle of the 56 by 72 piece, so a new size needs a new centre.
        out.push_back(ArtPiece{DigitSpriteId(d), 56, 72, {}, [d](Painter& p) {
                                   stroke_font::DrawCentered(p, std::to_string(d), {28, 36}, 56, 11, kPureWhite,
                                                             Color{0.2f, 0.1f, 0.25f, 1}, 5);
                               }});
    }
}

}  // namespace game::art
