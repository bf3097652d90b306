/*
 * Paints the prompt's four pictures in code instead of loading image files. Each helper joins an
 * id from rating_art to a canvas size and a lambda of painting steps, which run from back to
 * front: a later call covers an earlier one. RatingArt returns the finished list, and
 * FeedbackPopupView asks the sprite library for the same ids.
 */
#include "activities/rating/RatingArt.h"

#include "shell/art/PaintKit.h"

namespace game {

namespace {

using namespace paint_kit;

constexpr int kStarSize = 160;

// Both variants use the same centre and star shape, so swapping faded for gold changes the colours
// without shifting the outline.
ArtPiece StarPicture(std::string_view id, bool gold) {
    return Piece(std::string(id), kStarSize, kStarSize, [gold](Painter& p) {
        // The star reaches 70 from here, which puts its tip at 84 - 70 = 14, where both gradients
        // begin.
        const Vec2 centre{80, 84};
        if (gold) {
            p.Glow(centre, 78, Color{1, 0.85f, 0.35f, 0.55f});
            p.FillOutlined(Star(centre, 70, 30, 5),
                           VerticalGradient(14, Color{1, 0.95f, 0.55f, 1}, 150, Color{0.98f, 0.62f, 0.12f, 1}), kInk,
                           6);
            p.Fill(Star({72, 70}, 22, 9, 5), Color{1, 1, 0.9f, 0.8f});
        } else {
            p.FillOutlined(Star(centre, 70, 30, 5),
                           VerticalGradient(14, Color{0.86f, 0.82f, 0.9f, 1}, 150, Color{0.62f, 0.56f, 0.7f, 1}),
                           Color{0.36f, 0.28f, 0.44f, 1}, 6);
        }
    });
}

ArtPiece Sparkle() {
    return Piece(std::string(rating_art::kSparkle), kStarSize, kStarSize, [](Painter& p) {
        p.Glow({80, 80}, 80, Color{1, 0.92f, 0.6f, 0.8f});
        p.Fill(Star({80, 80}, 76, 10, 4), Color{1, 1, 0.85f, 1});
        // Turned by 45 degrees, so its four points fall midway between those of the larger star,
        // which are 90 degrees apart.
        p.Fill(Star({80, 80}, 44, 8, 4, 45), Color{1, 0.9f, 0.5f, 0.9f});
    });
}

ArtPiece HeartPicture() {
    return Piece(std::string(rating_art::kHeart), 240, 240, [](Painter& p) {
        p.Glow({120, 120}, 118, Color{1, 0.55f, 0.7f, 0.45f});
        p.FillOutlined(Heart({120, 128}, 170),
                       VerticalGradient(30, Color{1, 0.55f, 0.65f, 1}, 220, Color{0.86f, 0.18f, 0.36f, 1}), kInk, 7);
        p.Fill(Ellipse({88, 92}, 22, 14), Color{1, 1, 1, 0.55f});
        p.FillOutlined(Star({168, 64}, 30, 13, 5), Color{1, 0.9f, 0.4f, 1}, kInk, 4);
    });
}

}  // namespace

std::vector<ArtPiece> RatingArt() {
    return {StarPicture(rating_art::kStarFade, false), StarPicture(rating_art::kStarGold, true), Sparkle(),
            HeartPicture()};
}

}  // namespace game
