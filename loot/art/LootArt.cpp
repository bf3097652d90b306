/*
 * Builds the list of 128-pixel pictures for loot icons and artifacts out of plain shapes. LootArt
 * pairs an id with a paint function for each picture. A loot icon is a disc with a symbol over it,
 * while an artifact is a glow, a body that changes with the level and a row of stars. The shapes
 * are laid down in call order, so later ones cover earlier ones, and y grows downwards. The paint
 * functions share no changing state, so a picture depends only on the values captured for it.
 */
#include "loot/art/LootArt.h"

#include "shell/art/PaintKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using namespace paint_kit;

const Color kGold{0.98f, 0.78f, 0.22f, 1};

// Paints the backing of a loot icon and so has to run before the symbol. The face is lightened at
// the top and darkened at the bottom. A rare item differs by outline and glow as well as by
// colour.
void Disc(Painter& p, Color face, bool rare) {
    if (rare) {
        p.Glow({64, 64}, 62, Color{0.8f, 0.4f, 1, 0.5f});
        p.FillOutlined(Star({64, 64}, 58, 48, 12), VerticalGradient(6, Shade(face, 0.35f), 122, Shade(face, -0.3f)),
                       kInk, 4);
    } else {
        p.FillOutlined(Circle({64, 64}, 56), VerticalGradient(8, Shade(face, 0.3f), 120, Shade(face, -0.25f)), kInk,
                       4);
    }
    // A faint white ellipse over the upper half, drawn last so that it lies on the face as a
    // shine.
    p.Fill(Ellipse({64, 36}, 34, 14), Color{1, 1, 1, 0.22f});
}

void Candle(Painter& p) {
    p.FillOutlined(RoundRect({48, 50, 32, 54}, 6), VerticalGradient(50, Color{1, 0.97f, 0.88f, 1}, 104,
                                                                    Color{0.92f, 0.82f, 0.66f, 1}),
                   kInk, 3.5f);
    // The glow goes under the flame, and the small pale polygon inside the orange one makes its
    // bright core.
    p.Glow({64, 34}, 26, Color{1, 0.8f, 0.3f, 0.6f});
    p.FillOutlined(Polygon({{64, 18}, {74, 38}, {64, 46}, {54, 38}}), Color{1, 0.62f, 0.12f, 1}, kInk, 3);
    p.Fill(Polygon({{64, 28}, {68, 38}, {64, 42}, {60, 38}}), Color{1, 0.95f, 0.5f, 1});
}

void Needle(Painter& p) {
    p.FillOutlined(Capsule({40, 96}, {92, 30}, 6), VerticalGradient(30, Color{0.92f, 0.94f, 1, 1}, 96,
                                                                    Color{0.55f, 0.6f, 0.72f, 1}),
                   kInk, 3.5f);
    p.Fill(Ellipse({86, 38}, 3, 6), kInk);
    // The thread starts at (86, 38), the centre of the needle's eye, so the two must be moved
    // together.
    p.Fill(Polyline({{86, 38}, {100, 60}, {82, 82}, {96, 100}}, 3), Color{0.9f, 0.2f, 0.3f, 1});
}

void Spool(Painter& p) {
    p.FillOutlined(RoundRect({34, 30, 60, 12}, 4), Color{0.7f, 0.45f, 0.25f, 1}, kInk, 3);
    p.FillOutlined(RoundRect({34, 86, 60, 12}, 4), Color{0.7f, 0.45f, 0.25f, 1}, kInk, 3);
    p.FillOutlined(RoundRect({40, 42, 48, 44}, 6), VerticalGradient(42, Color{0.5f, 0.75f, 1, 1}, 86,
                                                                    Color{0.2f, 0.4f, 0.85f, 1}),
                   kInk, 3);
    // Four slanted threads start at y = 50, 60, 70 and 80. The last ends at 84, still inside the
    // spool body, which spans 42 to 86.
    for (int i = 0; i < 4; ++i) {
        const float y = 50 + i * 10.0f;
        p.Fill(Capsule({44, y}, {84, y + 4}, 1.5f), Color{1, 1, 1, 0.35f});
    }
}

void Button(Painter& p) {
    p.FillOutlined(Circle({64, 66}, 34), VerticalGradient(32, Color{1, 0.5f, 0.6f, 1}, 100, Color{0.75f, 0.15f, 0.3f, 1}),
                   kInk, 4);
    p.Fill(Ring({64, 66}, 24, 3), Color{0.5f, 0.08f, 0.18f, 0.6f});
    // The holes sit 8 pixels either side of the button's centre (64, 66).
    for (Vec2 hole : {Vec2{56, 58}, Vec2{72, 58}, Vec2{56, 74}, Vec2{72, 74}}) p.Fill(Circle(hole, 4.5f), kInk);
}

void Herb(Painter& p) {
    p.Fill(Capsule({64, 104}, {64, 40}, 3), Color{0.25f, 0.45f, 0.15f, 1});
    // Three pairs of leaves: the left ones at y = 48, 66 and 84, the right ones 8 lower, so they
    // alternate along the stem. The top leaf is drawn after them.
    for (int i = 0; i < 3; ++i) {
        const float y = 48 + i * 18.0f;
        p.FillOutlined(Ellipse({50, y}, 16, 8), Color{0.45f, 0.8f, 0.3f, 1}, kInk, 3);
        p.FillOutlined(Ellipse({78, y + 8}, 16, 8), Color{0.38f, 0.72f, 0.26f, 1}, kInk, 3);
    }
    p.FillOutlined(Ellipse({64, 34}, 9, 14), Color{0.5f, 0.86f, 0.35f, 1}, kInk, 3);
}

void Feather(Painter& p) {
    p.FillOutlined(Polygon({{88, 20}, {98, 40}, {80, 80}, {46, 104}, {40, 98}, {56, 62}}),
                   VerticalGradient(20, Color{0.85f, 0.95f, 1, 1}, 104, Color{0.45f, 0.6f, 0.9f, 1}), kInk, 3.5f);
    p.Fill(Polyline({{90, 26}, {62, 72}, {38, 108}}, 2.5f), Color{0.3f, 0.3f, 0.5f, 1});
}

void Rune(Painter& p) {
    p.FillOutlined(Polygon({{44, 26}, {86, 22}, {98, 64}, {84, 104}, {42, 102}, {30, 62}}),
                   VerticalGradient(22, Color{0.7f, 0.68f, 0.78f, 1}, 104, Color{0.38f, 0.36f, 0.48f, 1}), kInk, 4);
    // The glow comes after the stone and before the strokes, so it tints the stone but leaves the
    // carved lines crisp.
    p.Glow({64, 62}, 30, Color{0.4f, 1, 0.9f, 0.55f});
    p.Fill(Polyline({{64, 38}, {64, 88}}, 4), Color{0.4f, 1, 0.9f, 1});
    p.Fill(Polyline({{64, 50}, {80, 40}}, 4), Color{0.4f, 1, 0.9f, 1});
    p.Fill(Polyline({{64, 66}, {48, 56}}, 4), Color{0.4f, 1, 0.9f, 1});
}

void Amulet(Painter& p) {
    // The ring reaches down to about y = 66 while the pendant starts at 50. Drawing the ring first
    // lets the pendant hide its lower part, so it seems to hang from it.
    p.Fill(Ring({64, 40}, 26, 3), kGold);
    p.FillOutlined(Polygon({{64, 50}, {92, 76}, {64, 110}, {36, 76}}), VerticalGradient(50, kGold, 110,
                                                                                        Color{0.7f, 0.45f, 0.1f, 1}),
                   kInk, 4);
    p.FillOutlined(Circle({64, 78}, 12), Color{0.9f, 0.15f, 0.35f, 1}, kInk, 3);
    p.Fill(Circle({60, 74}, 4), Color{1, 1, 1, 0.7f});
}

void Eye(Painter& p) {
    p.FillOutlined(Polygon({{20, 64}, {42, 42}, {64, 36}, {86, 42}, {108, 64}, {86, 86}, {64, 92}, {42, 86}}),
                   Color{0.98f, 0.96f, 0.9f, 1}, kInk, 4);
    // Iris, pupil and glint follow the white of the eye in this order, each lying over the one
    // before.
    p.FillOutlined(Circle({64, 64}, 20), VerticalGradient(44, Color{0.4f, 1, 0.5f, 1}, 84, Color{0.1f, 0.5f, 0.2f, 1}),
                   kInk, 3);
    p.Fill(Ellipse({64, 64}, 5, 14), kInk);
    p.Fill(Circle({58, 56}, 4), Color{1, 1, 1, 0.85f});
}

using Symbol = void (*)(Painter&);

// How one loot item looks: the catalogue id it is matched by, the colour of its disc and the
// function that paints its symbol.
struct LootLook {
    std::string_view id;
    Color disc;
    Symbol symbol;
};

// The ids must be spelled as in the catalogue. An item without a row here still gets an icon, with
// a stock disc and the candle.
const LootLook kLooks[] = {
    {"loot_candle", {0.98f, 0.7f, 0.35f, 1}, Candle},  {"loot_needle", {0.62f, 0.82f, 0.9f, 1}, Needle},
    {"loot_thread", {0.98f, 0.85f, 0.5f, 1}, Spool},   {"loot_button", {0.96f, 0.78f, 0.82f, 1}, Button},
    {"loot_herb", {0.8f, 0.92f, 0.55f, 1}, Herb},      {"loot_feather", {0.7f, 0.75f, 0.98f, 1}, Feather},
    {"loot_rune", {0.62f, 0.38f, 0.92f, 1}, Rune},     {"loot_amulet", {0.78f, 0.3f, 0.85f, 1}, Amulet},
    {"loot_eye", {0.5f, 0.25f, 0.8f, 1}, Eye},
};

// ---------------------------------------------------------------- artifacts

// A glow and gems that grow with the level (0 .. max).
void LevelGlow(Painter& p, int level, int maxLevel, Color tint) {
    // The share of the way to the top level, kept at 0 when there are no levels so that nothing is
    // divided by zero. At level 5 of 10 it is 0.5, which gives a glow of radius 52 and opacity
    // 0.475.
    const float t = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
    if (level > 0) p.Glow({64, 64}, 40 + 24 * t, WithAlpha(tint, 0.25f + 0.45f * t));
    // Only the top level gets the gold star burst. With a top level of 0 there is none.
    if (level >= maxLevel && maxLevel > 0) p.Fill(Star({64, 64}, 64, 50, 16, 11), WithAlpha(kGold, 0.35f));
}

// Draws one small star per level along the bottom edge, at most ten. The row is centred on x = 64
// with 11 pixels between stars: three stars stand at 53, 64 and 75, and ten run from 14.5 to
// 113.5. Level 0 draws none.
void Pips(Painter& p, int level) {
    const int stars = std::min(level, 10);
    for (int i = 0; i < stars; ++i) {
        const float x = 64 + (i - (stars - 1) * 0.5f) * 11.0f;
        p.FillOutlined(Star({x, 116}, 6.5f, 3, 5), kGold, kInk, 1.5f);
    }
}

void Book(Painter& p, int level) {
    // The cover changes by a small step per level: the shade amount is 0 at level 0 and 0.2 at
    // level 10.
    const Color cover = Shade(Color{0.62f, 0.12f, 0.2f, 1}, 0.02f * level);
    p.FillOutlined(RoundRect({26, 22, 76, 86}, 8), VerticalGradient(22, Shade(cover, 0.25f), 108, Shade(cover, -0.3f)),
                   kInk, 4.5f);
    p.Fill(RoundRect({94, 26, 8, 78}, 3), Color{0.96f, 0.9f, 0.78f, 1});
    p.FillOutlined(Star({64, 62}, 20, 8, 5, 0), level > 0 ? kGold : Color{0.75f, 0.65f, 0.5f, 1}, kInk, 3);
    p.Fill(Circle({64, 62}, 6), Color{0.2f, 0.02f, 0.05f, 1});
    // Up to four gold studs run down the left side, at y = 32, 54, 76 and 98. From level 4 on
    // their number stays the same.
    for (int i = 0; i < std::min(level, 4); ++i) p.Fill(Circle({34.0f + 0, 32.0f + i * 22}, 4), kGold);
}

void Alchemy(Painter& p, int level) {
    // The hue falls by 0.03 a level, from 0.33 at level 0 to 0.03 at level 10, so the liquid
    // changes colour at every step.
    const Color liquid = engine::art::Hsv(0.33f - 0.03f * level, 0.75f, 0.95f);
    p.FillOutlined(Polygon({{54, 20}, {74, 20}, {74, 46}, {100, 98}, {28, 98}, {54, 46}}), Color{0.85f, 0.95f, 1, 0.9f},
                   kInk, 4.5f);
    p.Fill(Polygon({{46, 62}, {82, 62}, {96, 92}, {32, 92}}), VerticalGradient(62, Shade(liquid, 0.3f), 92,
                                                                               Shade(liquid, -0.2f)));
    // One bubble at first and one more for every three levels, since the division drops the rest:
    // level 5 shows two, level 9 shows four. Odd ones sit 6 pixels higher.
    for (int i = 0; i < 1 + level / 3; ++i) p.Fill(Circle({52.0f + i * 10, 76.0f - (i % 2) * 6}, 4), Color{1, 1, 1, 0.7f});
    p.FillOutlined(RoundRect({50, 14, 28, 10}, 3), Color{0.6f, 0.4f, 0.2f, 1}, kInk, 3);
}

void Scroll(Painter& p, int level) {
    p.FillOutlined(RoundRect({30, 30, 68, 68}, 6), VerticalGradient(30, Color{1, 0.94f, 0.76f, 1}, 98,
                                                                    Color{0.88f, 0.74f, 0.5f, 1}),
                   kInk, 4);
    p.FillOutlined(Capsule({24, 28}, {104, 28}, 9), Color{0.7f, 0.45f, 0.22f, 1}, kInk, 3.5f);
    p.FillOutlined(Capsule({24, 100}, {104, 100}, 9), Color{0.7f, 0.45f, 0.22f, 1}, kInk, 3.5f);
    // The scroll has only two looks, plain ink at level 0 and violet above it. Higher levels are
    // told apart by the glow and the stars around it.
    const Color ink = level > 0 ? Color{0.55f, 0.15f, 0.75f, 1} : Color{0.45f, 0.35f, 0.3f, 1};
    p.Fill(Ring({64, 64}, 20, 3), ink);
    p.Fill(Star({64, 64}, 16, 7, 5, 180), ink);
}

// Serves both the filled and the empty ball. When empty is set the level has no effect on the
// picture: the colour is fixed and there are no sparks.
void Ball(Painter& p, int level, bool empty) {
    p.FillOutlined(Polygon({{40, 104}, {88, 104}, {80, 88}, {48, 88}}), Color{0.55f, 0.35f, 0.2f, 1}, kInk, 3.5f);
    const Color inner = empty ? Color{0.8f, 0.85f, 0.95f, 0.6f}
                              : engine::art::Hsv(0.72f - 0.035f * level, 0.65f, 0.95f);
    p.FillOutlined(Circle({64, 56}, 36),
                   engine::art::RadialGradient({56, 46}, 44, Shade(inner, 0.45f), Shade(inner, -0.35f)), kInk, 4.5f);
    if (!empty) {
        for (int i = 0; i < std::min(level, 6); ++i) {
            // A step of 1.05 radians is about 60 degrees, so the limit of six sparks closes one
            // ring of radius 20 around the ball's centre.
            const float a = static_cast<float>(i) * 1.05f;
            p.Fill(Circle({64 + 20 * std::cos(a), 56 + 20 * std::sin(a)}, 3), Color{1, 1, 1, 0.8f});
        }
    }
    p.Fill(Ellipse({52, 42}, 10, 6), Color{1, 1, 1, 0.55f});
}

// Every loot picture is a 128-pixel square.
engine::art::ArtPiece Piece(std::string id, std::function<void(Painter&)> paint) {
    return paint_kit::Piece(std::move(id), 128, 128, std::move(paint));
}

}  // namespace

std::string LootSpriteId(std::string_view lootId) { return "Loot-" + std::string(lootId); }

// Returns one icon per catalogue item, then four artifact kinds and the empty ball at each level
// from 0 to the top one inclusive. Nine items and a top level of 10 give 9 + 5 x 11 = 64 pictures.
// A negative top level leaves only the icons.
std::vector<engine::art::ArtPiece> LootArt(const LootList& list, int maxArtifactLevel) {
    std::vector<engine::art::ArtPiece> pieces;
    for (const LootItem& item : list.Items()) {
        const LootLook* look = nullptr;
        for (const LootLook& candidate : kLooks) {
            if (candidate.id == item.id) look = &candidate;
        }
        const bool rare = item.type == ELootType::Rare;
        // For an item without a look of its own, the disc colour still follows its type, so rare
        // and ordinary stay distinct.
        const Color disc = look != nullptr ? look->disc : (rare ? Color{0.6f, 0.35f, 0.9f, 1} : Color{0.9f, 0.7f, 0.4f, 1});
        const Symbol symbol = look != nullptr ? look->symbol : Candle;
        // The captures are copies, because the loop's locals are gone by the time a stored paint
        // function may run.
        pieces.push_back(Piece(LootSpriteId(item.id), [disc, symbol, rare](Painter& p) {
            Disc(p, disc, rare);
            symbol(p);
        }));
    }
    const Color tints[] = {{1, 0.3f, 0.35f, 1}, {0.4f, 1, 0.5f, 1}, {0.8f, 0.5f, 1, 1}, {0.5f, 0.7f, 1, 1}};
    // The position in this list is the artifact's kind: it picks the tint above and the case in
    // the switch below. All three must keep the same order.
    const char* kinds[] = {"DemonicBook", "AlchemySet", "SummoningScroll", "MagicBall"};
    for (int kind = 0; kind < 4; ++kind) {
        for (int level = 0; level <= maxArtifactLevel; ++level) {
            const Color tint = tints[kind];
            pieces.push_back(Piece("artifact." + LowerId(kinds[kind]) + "." + std::to_string(level),
                                   [kind, level, maxArtifactLevel, tint](Painter& p) {
                                       // The glow goes first so that it stays behind the body, and
                                       // the stars go last so that nothing covers them.
                                       LevelGlow(p, level, maxArtifactLevel, tint);
                                       switch (kind) {
                                           case 0: Book(p, level); break;
                                           case 1: Alchemy(p, level); break;
                                           case 2: Scroll(p, level); break;
                                           default: Ball(p, level, false); break;
                                       }
                                       Pips(p, level);
                                   }));
        }
    }
    // The empty ball has no level glow or stars, so its pictures are alike at every level. One is
    // still made per level, so that an id with any level in range finds its picture.
    for (int level = 0; level <= maxArtifactLevel; ++level) {
        pieces.push_back(Piece("artifact.emptymagicball." + std::to_string(level),
                               [level](Painter& p) { Ball(p, level, true); }));
    }
    return pieces;
}

}  // namespace game
