/*
 * Builds the tutorials' pictures in code, from shapes placed by fixed coordinates on a canvas of
 * stated size. Small builders each return one piece made of an id, a width, a height and a
 * painting function, and a single public function gathers them into a list. The ids come from the
 * header's constants, so the code that shows a picture and the code that paints it share one
 * spelling.
 */
#include "tutorial/art/TutorialArt.h"

#include "shell/art/PaintKit.h"

#include <string>

namespace game {
namespace {

using namespace paint_kit;

// A white-gloved pointing hand, the fingertip at the picture's top centre.
ArtPiece Finger() {
    return Piece(std::string(tutorial_art::kFinger), 160, 220, [](Painter& p) {
        const Color glove{1, 0.98f, 0.95f, 1};
        p.Glow({80, 30}, 40, Color{1, 0.95f, 0.6f, 0.6f});
        // The index finger is centred on x = 80, half of the 160 wide canvas. Moving it would
        // shift the fingertip away from the point the hand is meant to mark.
        p.FillOutlined(Capsule({80, 24}, {80, 120}, 20), glove, kInk, 6);
        p.FillOutlined(RoundRect({34, 96, 96, 100}, 30), glove, kInk, 6);
        p.FillOutlined(Capsule({104, 110}, {104, 140}, 14), glove, kInk, 5);
        p.FillOutlined(Capsule({56, 110}, {56, 140}, 14), glove, kInk, 5);
        p.FillOutlined(RoundRect({46, 186, 72, 30}, 8), Color{0.55f, 0.3f, 0.75f, 1}, kInk, 5);
    });
}

// A glowing golden frame with a clear middle, drawn over a cell.
ArtPiece CellMask() {
    return Piece(std::string(tutorial_art::kCellMask), 160, 160, [](Painter& p) {
        // Both rings share the centre of the 160 by 160 canvas, and nothing is filled inside them,
        // so the cell below stays visible.
        p.Fill(Ring({80, 80}, 70, 14), Color{1, 0.85f, 0.3f, 0.9f});
        p.Fill(Ring({80, 80}, 76, 4), Color{1, 1, 0.8f, 0.8f});
    });
}

// A hooded figure with glowing eyes.
ArtPiece Voice() {
    return Piece(std::string(tutorial_art::kVoiceNormal), 256, 256, [](Painter& p) {
        p.Glow({128, 128}, 120, Color{0.55f, 0.35f, 0.9f, 0.6f});
        p.FillOutlined(Polygon({{128, 20}, {220, 120}, {236, 250}, {20, 250}, {36, 120}}),
                       VerticalGradient(20, Color{0.35f, 0.2f, 0.5f, 1}, 250, Color{0.15f, 0.08f, 0.25f, 1}), kInk, 6);
        p.Fill(Ellipse({128, 140}, 60, 70), Color{0.06f, 0.03f, 0.1f, 1});
        p.Glow({104, 134}, 16, Color{0.6f, 1, 0.9f, 1});
        p.Glow({152, 134}, 16, Color{0.6f, 1, 0.9f, 1});
        p.Fill(Circle({104, 134}, 7), Color{0.85f, 1, 0.95f, 1});
        p.Fill(Circle({152, 134}, 7), Color{0.85f, 1, 0.95f, 1});
    });
}

// A crowned porcelain goddess, calm or smiling.
ArtPiece Goddess(bool happy) {
    const std::string id(happy ? tutorial_art::kGoddessHappy : tutorial_art::kGoddessNormal);
    // The mood is captured by value, so the painting function does not depend on the parameter
    // outliving this call.
    return Piece(id, 256, 256, [happy](Painter& p) {
        const Color skin{1, 0.93f, 0.9f, 1};
        p.Glow({128, 120}, 120, Color{1, 0.85f, 0.5f, 0.5f});
        p.FillOutlined(Ellipse({128, 150}, 100, 104), Color{0.2f, 0.1f, 0.2f, 1}, kInk, 6);
        p.FillOutlined(Ellipse({128, 132}, 64, 76), skin, kInk, 5);
        p.FillOutlined(Polygon({{80, 64}, {96, 26}, {112, 56}, {128, 18}, {144, 56}, {160, 26}, {176, 64}}),
                       Color{1, 0.82f, 0.3f, 1}, kInk, 4);
        // The smiling face narrows its eyes by cutting the second size from 9 to 4.
        p.Fill(Ellipse({104, 128}, 8, happy ? 4 : 9), kInk);
        p.Fill(Ellipse({152, 128}, 8, happy ? 4 : 9), kInk);
        p.Fill(Circle({92, 156}, 10), Color{1, 0.6f, 0.65f, 0.6f});
        p.Fill(Circle({164, 156}, 10), Color{1, 0.6f, 0.65f, 0.6f});
        if (happy) {
            p.Fill(Polyline({{108, 170}, {128, 184}, {148, 170}}, 4), Color{0.7f, 0.2f, 0.3f, 1});
        } else {
            p.Fill(Capsule({114, 176}, {142, 176}, 4), Color{0.7f, 0.2f, 0.3f, 1});
        }
    });
}

}  // namespace

std::vector<engine::art::ArtPiece> TutorialArt() {
    // The goddess is listed twice, as each mood is a separate picture with its own id.
    return {Finger(), CellMask(), Voice(), Goddess(false), Goddess(true)};
}

}  // namespace game
