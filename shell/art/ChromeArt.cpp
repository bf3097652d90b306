/*
 * Draws the stretchable window parts and some whole pictures from simple shapes. AddChromeArt
 * paints nothing itself: each ArtPiece it appends stores an id, a size, a border and a paint
 * function to be called later. Within a painter the order of calls is the stacking order, so a
 * shadow has to precede the face above it. Coordinates are mostly fixed, with y growing downward,
 * so a piece's size and the numbers in its painter must change together.
 */
#include "shell/art/ArtIds.h"
#include "shell/art/ShellArt.h"
#include "shell/art/PaintKit.h"

#include <cmath>
#include <numbers>

namespace game::art {
namespace {

using namespace paint_kit;

void PaintPanel(Painter& p) {
    const Color rim{0.3f, 0.16f, 0.42f, 1};
    p.Fill(RoundRect({4, 10, 120, 116}, 36), Color{0.1f, 0.03f, 0.15f, 0.35f});
    p.FillOutlined(RoundRect({6, 4, 116, 116}, 34), Color{0.99f, 0.95f, 0.9f, 1}, rim, 5);
    // Subtracting the same shape moved 4 down (y 12 against 16) leaves a thin crescent along the
    // top edge as a highlight. PaintSlotFrame makes the same cut in a dark colour and so looks
    // sunken.
    p.Fill(Subtract(RoundRect({14, 12, 100, 100}, 28), RoundRect({14, 16, 100, 100}, 28)), Color{1, 1, 1, 0.8f});
}

void PaintHeader(Painter& p) {
    const Color rim{0.3f, 0.1f, 0.35f, 1};
    p.FillOutlined(RoundRect({6, 6, 116, 84}, 28), VerticalGradient(6, Color{0.88f, 0.45f, 0.95f, 1}, 90, Color{0.55f, 0.22f, 0.78f, 1}),
                   rim, 5);
    p.Fill(RoundRect({18, 14, 92, 16}, 8), Color{1, 1, 1, 0.3f});
}

void PaintDarkPanel(Painter& p) {
    p.Fill(RoundRect({2, 2, 92, 92}, 30), Color{0.12f, 0.06f, 0.2f, 0.55f});
}

void PaintButton(Painter& p, Color face) {
    const Color rim = Shade(face, -0.7f);
    p.Fill(RoundRect({4, 12, 152, 104}, 36), WithAlpha(rim, 0.55f));
    // The darker body sits 12 below the face, so its lower edge at y 112 shows beneath the face's
    // edge at 100 as the button's thickness.
    p.FillOutlined(RoundRect({6, 16, 148, 96}, 34), Shade(face, -0.35f), rim, 4);
    p.Fill(RoundRect({6, 4, 148, 96}, 34), VerticalGradient(4, Shade(face, 0.25f), 100, Shade(face, -0.08f)));
    // Drawn as a ring after the face, the rim covers the join with the body and leaves the face
    // untouched. Grown by 4 from y 4 it reaches y 0, the picture's edge, so the face has no room
    // to move up.
    Shape rimLine = Subtract(Grow(RoundRect({6, 4, 148, 96}, 34), 4), RoundRect({6, 4, 148, 96}, 34));
    p.Fill(rimLine, rim);
    p.Fill(RoundRect({22, 12, 116, 26}, 13), Color{1, 1, 1, 0.35f});
}

void PaintSlotFrame(Painter& p) {
    const Color rim{0.42f, 0.3f, 0.55f, 1};
    p.FillOutlined(RoundRect({5, 5, 86, 86}, 22), Color{0.93f, 0.88f, 0.97f, 1}, rim, 4);
    p.Fill(Subtract(RoundRect({11, 11, 74, 74}, 17), RoundRect({11, 15, 74, 74}, 17)), Color{0.5f, 0.38f, 0.62f, 0.35f});
}

void PaintBarBack(Painter& p) {
    p.FillOutlined(RoundRect({4, 4, 88, 40}, 20), Color{0.22f, 0.14f, 0.3f, 1}, Color{0.1f, 0.05f, 0.14f, 1}, 3);
    p.Fill(RoundRect({8, 8, 80, 10}, 5), Color{0, 0, 0, 0.25f});
}

void PaintBarFill(Painter& p) {
    p.Fill(RoundRect({4, 4, 88, 40}, 20), VerticalGradient(4, Color{0.6f, 1, 0.45f, 1}, 44, Color{0.2f, 0.7f, 0.2f, 1}));
    p.Fill(RoundRect({12, 8, 72, 10}, 5), Color{1, 1, 1, 0.4f});
}

void PaintCardFrame(Painter& p, Color metal) {
    const Color rim = Shade(metal, -0.65f);
    // The middle is cut out and stays transparent. The opening's corners end at 24 + 12 = 36,
    // exactly the border AddChromeArt gives this frame, so a larger radius needs a larger border.
    Shape frame = Subtract(RoundRect({4, 4, 120, 120}, 24), RoundRect({24, 24, 80, 80}, 12));
    p.FillOutlined(frame, VerticalGradient(4, Shade(metal, 0.35f), 124, Shade(metal, -0.3f)), rim, 4);
    p.Fill(Subtract(RoundRect({24, 24, 80, 80}, 12), Grow(RoundRect({28, 28, 72, 72}, 10), 0)), WithAlpha(rim, 0.8f));
    for (Vec2 c : {Vec2{14, 14}, Vec2{114, 14}, Vec2{14, 114}, Vec2{114, 114}}) {
        p.FillOutlined(Circle(c, 6), Shade(metal, 0.45f), rim, 2);
    }
}

void PaintBackground(Painter& p) {
    const float w = static_cast<float>(p.Width());
    const float h = static_cast<float>(p.Height());
    p.Fill(RoundRect({0, 0, w, h}, 0), VerticalGradient(0, Color{0.42f, 0.26f, 0.62f, 1}, h, Color{0.95f, 0.55f, 0.62f, 1}));
    // Soft floating lights.
    const Vec2 spots[] = {{30, 60}, {200, 40}, {120, 160}, {240, 220}, {60, 300}, {180, 360}, {20, 420}, {230, 450}};
    // The radius cycles through 26, 36 and 46. The spots are fixed for a 270 by 480 picture, while
    // the gradient follows the painter's size.
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        p.Glow(spots[i], 26.0f + static_cast<float>(i % 3) * 10.0f, Color{1, 1, 1, 0.16f});
    }
}

void PaintRays(Painter& p) {
    const Vec2 c{128, 128};
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6.0f;
        const float b = a + std::numbers::pi_v<float> / 14.0f;
        // Rays start 30 degrees apart and are about 13 degrees wide (pi / 14), leaving gaps of
        // about 17. The triangles run out to 180, past the circle of 127, so the intersection
        // gives them rounded ends.
        Shape ray = Polygon({c, {c.x + std::cos(a) * 180, c.y + std::sin(a) * 180}, {c.x + std::cos(b) * 180, c.y + std::sin(b) * 180}});
        p.Fill(Intersect(ray, Circle(c, 127)), RadialGradient(c, 128, Color{1, 0.95f, 0.6f, 0.8f}, Color{1, 0.9f, 0.5f, 0}));
    }
    p.Glow(c, 90, Color{1, 1, 0.8f, 0.7f});
}

}  // namespace

void AddChromeArt(std::vector<ArtPiece>& out) {
    auto add = [&](std::string_view id, int w, int h, render::SpriteBorder border, std::function<void(Painter&)> paint) {
        out.push_back(ArtPiece{std::string(id), w, h, border, std::move(paint)});
    };
    // A border must clear the rounded corner, or stretching distorts it: the panel's face starts
    // at 6 with radius 34, so its corner ends at 40, inside 44.
    add(kPanel, 128, 128, {44, 44, 44, 48}, PaintPanel);
    add(kPanelHeader, 128, 96, {40, 36, 40, 40}, PaintHeader);
    add(kPanelDark, 96, 96, {34, 34, 34, 34}, PaintDarkPanel);
    add(kSlotFrame, 96, 96, {30, 30, 30, 30}, PaintSlotFrame);
    // One face for each name in kButtonColours, in the same order: index 0 is Green, 6 is Yellow.
    // A name added there needs a face here, since the loop runs over the names.
    const Color faces[] = {{0.4f, 0.85f, 0.3f, 1}, {0.3f, 0.62f, 1.0f, 1}, {1.0f, 0.62f, 0.18f, 1}, {0.96f, 0.3f, 0.32f, 1},
                           {0.7f, 0.4f, 0.95f, 1}, {0.7f, 0.7f, 0.75f, 1}, {1.0f, 0.85f, 0.25f, 1}};
    for (std::size_t i = 0; i < kButtonColours.size(); ++i) {
        const Color face = faces[i];
        // Captured by value, because the painter outlives the loop's variable.
        add(ButtonSpriteId(kButtonColours[i]), 160, 120, {50, 44, 50, 52}, [face](Painter& p) { PaintButton(p, face); });
    }
    add(kBarBack, 96, 48, {24, 22, 24, 22}, PaintBarBack);
    add(kBarFill, 96, 48, {24, 22, 24, 22}, PaintBarFill);
    add(kToggleBack, 96, 96, {30, 30, 30, 30}, PaintSlotFrame);
    add(kSliderHandle, 80, 80, {}, [](Painter& p) {
        p.Fill(Circle({40, 44}, 32), Color{0.1f, 0.05f, 0.15f, 0.35f});
        p.FillOutlined(Circle({40, 40}, 30), VerticalGradient(10, Color{1, 1, 1, 1}, 70, Color{0.8f, 0.78f, 0.9f, 1}),
                       Color{0.3f, 0.2f, 0.4f, 1}, 4);
    });
    add(kDropdownArrow, 64, 64, {}, [](Painter& p) {
        p.FillOutlined(Grow(Polygon({{16, 22}, {48, 22}, {32, 44}}), 3), Color{1, 1, 1, 1}, Color{0.3f, 0.2f, 0.4f, 1}, 3);
    });
    add(kWhite, 8, 8, {3, 3, 3, 3}, [](Painter& p) { p.Fill(RoundRect({0, 0, 8, 8}, 0), Color{1, 1, 1, 1}); });
    add(kBackground, 270, 480, {}, PaintBackground);
    add(kShadow, 128, 48, {}, [](Painter& p) { p.Fill(Ellipse({64, 24}, 60, 20), Color{0.1f, 0.04f, 0.15f, 0.35f}); });
    add(kGlow, 128, 128, {}, [](Painter& p) { p.Glow({64, 64}, 64, Color{1, 1, 1, 1}); });
    add(kRays, 256, 256, {}, PaintRays);
    add(kMissing, 64, 64, {}, [](Painter& p) {
        p.Fill(RoundRect({0, 0, 64, 64}, 8), Color{1, 0, 1, 1});
        p.Fill(Capsule({12, 12}, {52, 52}, 5), Color{0, 0, 0, 1});
    });
    // Matched by index to kCardFrames: Wood, Silver, Gold.
    const Color metals[] = {{0.7f, 0.45f, 0.25f, 1}, {0.8f, 0.84f, 0.9f, 1}, {1.0f, 0.78f, 0.25f, 1}};
    for (std::size_t i = 0; i < kCardFrames.size(); ++i) {
        const Color metal = metals[i];
        add("Frame-" + std::string(kCardFrames[i]), 128, 128, {36, 36, 36, 36},
            [metal](Painter& p) { PaintCardFrame(p, metal); });
    }
}

}  // namespace game::art
