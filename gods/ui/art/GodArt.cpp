/*
 * Builds the god and skill pictures from vector shapes, each as an art piece with an id, a size
 * and a paint function. GodArt walks the god and skill tables, takes colours from the sprite
 * catalogue or derives them from the row's position, and binds them to the painters above it.
 * GodChromeArt adds the fixed pieces, which depend on no table. The painters use absolute
 * coordinates for the sizes given where the pieces are made, and later shapes cover earlier ones,
 * so both the sizes and the drawing order matter.
 */
#include "gods/ui/art/GodArt.h"

#include "data/resources/SpriteCatalog.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "foundation/collections/EnumUtils.h"
#include "shell/art/PaintKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game {
namespace {

using namespace paint_kit;

const Color kSkin{1.0f, 0.88f, 0.8f, 1};
const Color kGold{1.0f, 0.84f, 0.3f, 1};

// The accent is used just for the rims of the figure and the head; polaroids and skill icons take
// main alone.
struct Colours {
    Color main;
    Color accent;
};

// A catalogue recipe for the id wins. Otherwise the hue steps by 72 from 280, so index 0 gets 280
// and index 1 gets 352, and five steps make a full turn of 360.
Colours ColoursOf(const SpriteCatalog* catalogue, const std::string& id, int index) {
    if (catalogue != nullptr) {
        if (const SpriteRecipe* recipe = catalogue->Get(id)) return {recipe->color, recipe->accent};
    }
    const Color main = Hsv(static_cast<float>(index) * 72.0f + 280.0f, 0.5f, 0.9f);
    return {main, Shade(main, -0.6f)};
}

// The emblem on a god's brow and dress, one shape for each god in turn.
engine::art::Shape Emblem(int index, Vec2 c, float s) {
    // The shapes repeat after five gods, so gods 0 and 5 share a star.
    switch (index % 5) {
        case 0: return Star(c, 12 * s, 5 * s, 5);
        // A crescent: the cutting circle sits about 6.7 units off centre with radius 9, which
        // reaches 15.7 and so passes the outer radius of 11. That opens the side instead of
        // leaving a hole.
        case 1: return Subtract(Circle(c, 11 * s), Circle({c.x + 6 * s, c.y - 3 * s}, 9 * s));
        case 2: return Union({Circle(c, 7 * s), Star(c, 13 * s, 8 * s, 8)});
        case 3: return Heart(c, 22 * s);
        default: return Star(c, 12 * s, 4 * s, 4, 45);
    }
}

// A goddess standing: a flowing dress in her colour with an emblem, arms
// open, her head with long hair and a halo, on a soft glow.
void PaintFigure(Painter& p, int index, Colours colours) {
    const Color hair = Shade(colours.main, -0.25f);
    const Color dress = colours.main;
    const Color rim = Shade(colours.accent, -0.1f);
    p.Glow({256, 330}, 250, WithAlpha(Shade(dress, 0.5f), 0.55f));
    // The halo goes down before the hair and head, which then cover its lower part and leave the
    // upper arc showing.
    p.Fill(Ring({256, 120}, 92, 10), WithAlpha(kGold, 0.9f));
    // Hair behind.
    p.Fill(Union({Circle({256, 170}, 86), RoundRect({176, 170, 160, 230}, 60)}),
           VerticalGradient(90, Shade(hair, 0.1f), 400, Shade(hair, -0.35f)));
    // Dress.
    p.FillOutlined(Polygon({{206, 260}, {306, 260}, {420, 740}, {92, 740}}),
                   VerticalGradient(260, Shade(dress, 0.25f), 740, Shade(dress, -0.3f)), rim, 6);
    p.Fill(Polygon({{256, 300}, {300, 740}, {212, 740}}), WithAlpha(Shade(dress, 0.45f), 0.45f));
    // A belt slightly wider than the dress: at y 440 the dress spans about 163 to 349, and the
    // belt runs from 150 to 362.
    p.Fill(RoundRect({150, 440, 212, 22}, 11), WithAlpha(kGold, 0.9f));
    p.FillOutlined(Emblem(index, {256, 380}, 2.0f), kGold, kInk, 4);
    // Arms.
    p.FillOutlined(Capsule({214, 290}, {120, 430}, 18), kSkin, kInk, 4);
    // The right arm mirrors the left about x = 256, so each pair of x values adds up to 512 (214
    // and 298, 120 and 392). The hands, eyes, cheeks and buns follow the same rule.
    p.FillOutlined(Capsule({298, 290}, {392, 430}, 18), kSkin, kInk, 4);
    // The hands come after the arms to cover their ends.
    p.FillOutlined(Circle({116, 436}, 20), kSkin, kInk, 4);
    p.FillOutlined(Circle({396, 436}, 20), kSkin, kInk, 4);
    // Head.
    p.FillOutlined(Capsule({256, 220}, {256, 262}, 20), kSkin, kInk, 4);
    // Drawn over the neck, whose top it hides: the face reaches down to y 246 and the neck's line
    // starts at 220.
    p.FillOutlined(Ellipse({256, 178}, 60, 68), kSkin, kInk, 5);
    // The fringe is what remains of one ellipse after a lower one is cut away, on the centre line
    // the band from y 92 to 132.
    p.Fill(Subtract(Ellipse({256, 136}, 70, 44), Ellipse({256, 172}, 64, 40)), hair);
    p.Fill(Ellipse({234, 186}, 7, 9), kInk);
    p.Fill(Ellipse({278, 186}, 7, 9), kInk);
    p.Fill(Circle({222, 208}, 10), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Circle({290, 208}, 10), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Polyline({{242, 222}, {256, 230}, {270, 222}}, 3), Color{0.7f, 0.2f, 0.3f, 1});
    p.FillOutlined(Emblem(index, {256, 128}, 1.2f), kGold, kInk, 3);
    // Gods at odd positions get two hair buns, painted last here so that they lie over the hair.
    if (index % 2 == 1) {
        p.FillOutlined(Circle({186, 112}, 30), Shade(hair, -0.1f), kInk, 4);
        p.FillOutlined(Circle({326, 112}, 30), Shade(hair, -0.1f), kInk, 4);
    }
}

// A god's head on a round backdrop of her colour.
void PaintHead(Painter& p, int index, Colours colours) {
    const Color hair = Shade(colours.main, -0.25f);
    // This hue comes from the index alone, so a catalogue recipe does not change it. Steps of
    // 137.5 keep neighbours well apart: 20, 157.5, 295.
    const Color backdrop = Hsv(static_cast<float>(index) * 137.5f + 20.0f, 0.45f, 0.95f);
    p.FillOutlined(Circle({128, 128}, 120), VerticalGradient(8, Shade(backdrop, 0.3f), 248, Shade(backdrop, -0.2f)),
                   Shade(colours.accent, -0.1f), 8);
    // Unlike in the full figure, the buns are painted before the hair, which covers their inner
    // edges.
    if (index % 2 == 1) {
        p.FillOutlined(Circle({58, 62}, 30), Shade(hair, -0.15f), kInk, 5);
        p.FillOutlined(Circle({198, 62}, 30), Shade(hair, -0.15f), kInk, 5);
    }
    p.Fill(Union({Circle({128, 106}, 80), RoundRect({48, 104, 160, 124}, 40)}),
           VerticalGradient(24, Shade(hair, 0.05f), 228, Shade(hair, -0.4f)));
    p.FillOutlined(Ellipse({128, 132}, 54, 62), kSkin, kInk, 5);
    p.Fill(Subtract(Ellipse({128, 88}, 64, 40), Ellipse({128, 120}, 60, 36)), Shade(hair, -0.1f));
    p.Fill(Ellipse({108, 136}, 7, 9), kInk);
    p.Fill(Ellipse({148, 136}, 7, 9), kInk);
    p.Fill(Circle({96, 156}, 10), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Circle({160, 156}, 10), Color{1, 0.55f, 0.6f, 0.45f});
    p.Fill(Polyline({{116, 168}, {128, 176}, {140, 168}}, 3), Color{0.7f, 0.2f, 0.3f, 1});
    p.FillOutlined(Emblem(index, {128, 52}, 1.6f), kGold, kInk, 4);
}

// A polaroid: a white frame around a little scene in the god's colours,
// each of her photos its own: a heart, a star, a moon, a flower, a crown,
// and as many small hearts on the frame as the photo's number.
void PaintPolaroid(Painter& p, int number, Colours colours) {
    p.FillOutlined(RoundRect({10, 10, 380, 460}, 14), Color{0.98f, 0.97f, 0.94f, 1}, kInk, 6);
    // Photo 3 is the neutral one, and photos 1 to 5 shift the shade from -0.2 to 0.2. The shift
    // moves both ends of the gradient, so photo 1 runs from 0.15 to -0.55.
    const float shade = 0.1f * static_cast<float>(number - 3);
    p.Fill(RoundRect({34, 34, 332, 332}, 8),
           VerticalGradient(34, Shade(colours.main, 0.35f + shade), 366, Shade(colours.main, -0.35f + shade)));
    p.Glow({200, 190}, 150, Color{1, 0.95f, 0.8f, 0.35f});
    const Vec2 c{200, 196};
    const Color pink{1, 0.45f, 0.55f, 1};
    // Photo numbers start at 1, hence the subtraction; a sixth photo would show the heart again.
    switch ((number - 1) % 5) {
        case 0: p.FillOutlined(Heart(c, 170), pink, kInk, 5); break;
        case 1: p.FillOutlined(Star(c, 110, 48, 5), kGold, kInk, 5); break;
        case 2: p.FillOutlined(Subtract(Circle(c, 100), Circle({240, 170}, 86)), Color{1, 0.95f, 0.75f, 1}, kInk, 5); break;
        case 3:
            for (int k = 0; k < 6; ++k) {
                // 1.0472 is a sixth of a turn in radians. The six petals have their centres 62
                // apart and a radius of 46, so neighbours overlap into a closed flower.
                const float a = static_cast<float>(k) * 1.0472f;
                p.FillOutlined(Circle({c.x + 62 * std::cos(a), c.y + 62 * std::sin(a)}, 46), pink, kInk, 4);
            }
            // Painted after the petals to cover the point where they meet.
            p.FillOutlined(Circle(c, 44), kGold, kInk, 4);
            break;
        default:
            p.FillOutlined(Polygon({{90, 270}, {90, 140}, {145, 200}, {200, 110}, {255, 200}, {310, 140}, {310, 270}}),
                           kGold, kInk, 5);
            break;
    }
    for (int i = 0; i < number; ++i) {
        // Centres the row on x = 200 with 62 between hearts: one heart sits at 200, three sit at
        // 138, 200 and 262.
        const float x = 200.0f + (static_cast<float>(i) - static_cast<float>(number - 1) / 2.0f) * 62.0f;
        p.FillOutlined(Heart({x, 414}, 44), pink, kInk, 3);
    }
}

// A skill's icon: a round badge in its colour with a symbol of its kind.
void PaintSkill(Painter& p, int index, Colours colours) {
    p.FillOutlined(Circle({64, 64}, 58), RadialGradient({52, 48}, 80, Shade(colours.main, 0.35f), Shade(colours.main, -0.3f)),
                   kInk, 5);
    const Vec2 c{64, 64};
    // The symbol follows the skill's place in the table and repeats after six, so reordering the
    // table changes the icons.
    switch (index % 6) {
        case 0: p.FillOutlined(Star(c, 34, 15, 5), kGold, kInk, 3); break;
        case 1: p.FillOutlined(Heart(c, 56), Color{1, 0.5f, 0.6f, 1}, kInk, 3); break;
        case 2: p.FillOutlined(Polygon({{64, 22}, {100, 64}, {64, 106}, {28, 64}}), Color{0.6f, 0.9f, 1, 1}, kInk, 3); break;
        case 3: p.FillOutlined(Ring(c, 28, 12), kGold, kInk, 3); break;
        case 4: p.FillOutlined(Star(c, 36, 22, 8), Color{1, 0.95f, 0.7f, 1}, kInk, 3); break;
        default: p.FillOutlined(Union({Capsule({40, 88}, {88, 40}, 9), Circle({88, 40}, 16)}), kGold, kInk, 3); break;
    }
}

}  // namespace

namespace god_art {
// These ids name the pieces and are also the keys ColoursOf looks up in the catalogue, so changing
// their form would also lose the catalogue colours.
std::string BodyId(const std::string& godId) { return "god." + LowerId(godId) + ".body"; }
std::string HeadId(const std::string& godId) { return "god." + LowerId(godId) + ".head"; }
std::string PolaroidId(const std::string& godId, int index) {
    // The index counts from 0 but the id counts from 1, so index 0 ends in "01".
    return "god." + LowerId(godId) + ".polaroid.0" + std::to_string(index + 1);
}
std::string SkillIconId(const std::string& skillType) { return "skill." + LowerId(skillType); }
}  // namespace god_art

// The result holds each god's body, head and polaroids in table order, followed by the skill
// icons.
std::vector<engine::art::ArtPiece> GodArt(const MetaCharacterDatabase& gods, const MetaSkillDatabase& skills,
                                          const SpriteCatalog* catalogue) {
    std::vector<engine::art::ArtPiece> pieces;
    int index = 0;
    for (const MetaCharacterVo& god : gods.GetData()) {
        // One number per god serves her body, head and photos, so their emblems and fallback
        // colours agree.
        const int emblem = index++;
        const Colours body = ColoursOf(catalogue, god_art::BodyId(god.id), emblem);
        const Colours head = ColoursOf(catalogue, god_art::HeadId(god.id), emblem);
        // The paint functions capture their values by copy, so they hold no reference to the
        // tables or the catalogue.
        pieces.push_back(Piece(god_art::BodyId(god.id), 512, 768, [emblem, body](Painter& p) { PaintFigure(p, emblem, body); }));
        pieces.push_back(Piece(god_art::HeadId(god.id), 256, 256, [emblem, head](Painter& p) { PaintHead(p, emblem, head); }));
        for (int n = 1; n <= god_art::kPolaroidsPerGod; ++n) {
            // PolaroidId wants an index from 0, while the painter wants the number from 1.
            const std::string id = god_art::PolaroidId(god.id, n - 1);
            const Colours photo = ColoursOf(catalogue, id, emblem);
            pieces.push_back(Piece(id, 400, 480, [n, photo](Painter& p) { PaintPolaroid(p, n, photo); }));
        }
    }
    int skillIndex = 0;
    for (const MetaSkillVo& skill : skills.GetData()) {
        const std::string id = god_art::SkillIconId(std::string(EnumUtils<EMetaSkillType>::NameOf(skill.type)));
        const Colours colours = ColoursOf(catalogue, id, skillIndex);
        const int kind = skillIndex++;
        pieces.push_back(Piece(id, 128, 128, [kind, colours](Painter& p) { PaintSkill(p, kind, colours); }));
    }
    return pieces;
}

std::vector<engine::art::ArtPiece> GodChromeArt() {
    std::vector<engine::art::ArtPiece> pieces;
    pieces.push_back(Piece(god_art::kPathDot, 32, 32, [](Painter& p) { p.Fill(Circle({16, 16}, 14), Color{1, 1, 1, 1}); }));
    pieces.push_back(Piece(god_art::kMilestone, 96, 96, [](Painter& p) {
        p.FillOutlined(Circle({48, 48}, 42), VerticalGradient(6, Color{0.75f, 0.55f, 1, 1}, 90, Color{0.45f, 0.25f, 0.75f, 1}),
                       kInk, 5);
        p.FillOutlined(Star({48, 48}, 26, 11, 5), kGold, kInk, 3);
    }));
    pieces.push_back(Piece(god_art::kPolaroid, 96, 112, [](Painter& p) {
        p.FillOutlined(RoundRect({6, 6, 84, 100}, 6), Color{0.98f, 0.97f, 0.94f, 1}, kInk, 4);
        p.Fill(RoundRect({14, 14, 68, 66}, 4), VerticalGradient(14, Color{0.6f, 0.85f, 1, 1}, 80, Color{0.95f, 0.6f, 0.8f, 1}));
        p.FillOutlined(Heart({48, 48}, 30), Color{1, 0.45f, 0.55f, 1}, kInk, 2.5f);
    }));
    pieces.push_back(Piece(god_art::kCursor, 120, 140, [](Painter& p) {
        // Circle and triangle are joined before outlining, so no line crosses the pin where they
        // overlap.
        p.FillOutlined(Union({Circle({60, 56}, 50), Polygon({{30, 90}, {90, 90}, {60, 136}})}),
                       VerticalGradient(6, Color{1, 0.9f, 0.4f, 1}, 130, Color{1, 0.6f, 0.15f, 1}), kInk, 5);
        p.Fill(Circle({60, 56}, 36), Color{1, 0.98f, 0.9f, 1});
    }));
    pieces.push_back(Piece(god_art::kAltarBackdrop, 270, 480, [](Painter& p) {
        p.Fill(RoundRect({0, 0, 270, 480}, 0), VerticalGradient(0, Color{0.36f, 0.2f, 0.55f, 1}, 480, Color{0.12f, 0.06f, 0.2f, 1}));
        p.Glow({135, 150}, 150, Color{1, 0.85f, 0.6f, 0.35f});
        for (int i = 0; i < 14; ++i) {
            // The remainders scatter the stars without a random source, so the backdrop comes out
            // the same each time. Star 4 gets 292 mod 260 + 5 = 37, and x stays from 5 to below
            // 265 on a width of 270.
            const float x = std::fmod(static_cast<float>(i) * 73.0f, 260.0f) + 5.0f;
            const float y = std::fmod(static_cast<float>(i) * 131.0f, 300.0f) + 10.0f;
            p.Fill(Star({x, y}, 4, 1.5f, 4), Color{1, 1, 0.9f, 0.6f});
        }
    }));
    return pieces;
}

}  // namespace game
