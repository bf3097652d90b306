/*
 * Describes the achievements' pictures as art pieces, each joining an id and a size to a function
 * that paints it. The cups share one drawing and differ by background hue and by the sign painted
 * for their kind; the tier marks share one star, with a tick when taken. Cup ids come from
 * AchievementSpriteId, the same function that fills a record's Sprite, so the two cannot drift
 * apart.
 */
#include "activities/achievements/AchievementsArt.h"

#include "activities/achievements/AchievementRows.h"
#include "shell/art/PaintKit.h"

namespace game {

namespace {

using namespace paint_kit;

constexpr int kSize = 160;

// The kind's sign on the cup: two dolls for a merge, a box, a plus, a star.
void PaintSign(Painter& p, EGameEventSignalType type) {
    // A kind and its level variant share one sign here; the blue star added after the switch tells
    // them apart. Kinds without a case of their own, such as OpenUnitCount, get the plain star.
    const Color light{1, 0.98f, 0.92f, 1};
    switch (type) {
        case EGameEventSignalType::MergeUnitCount:
        case EGameEventSignalType::MergeUnitLevelCount:
            p.FillOutlined(Circle({66, 66}, 15), light, kInk, 3);
            p.FillOutlined(Circle({94, 66}, 15), light, kInk, 3);
            break;
        case EGameEventSignalType::UnboxUnitCount:
            p.FillOutlined(RoundRect({60, 54, 40, 30}, 4), Color{0.95f, 0.7f, 0.4f, 1}, kInk, 3);
            break;
        case EGameEventSignalType::CreateUnitCount:
        case EGameEventSignalType::CreateUnitLevelCount:
            p.Fill(Capsule({80, 50}, {80, 84}, 6), light);
            p.Fill(Capsule({63, 67}, {97, 67}, 6), light);
            break;
        default:
            p.FillOutlined(Star({80, 67}, 22, 10, 5), light, kInk, 3);
            break;
    }
    if (type == EGameEventSignalType::MergeUnitLevelCount || type == EGameEventSignalType::CreateUnitLevelCount) {
        p.FillOutlined(Star({124, 30}, 22, 10, 5), Color{0.4f, 0.8f, 1, 1}, kInk, 3);
    }
}

// The hue runs from 0 to 1 and is turned into degrees for Hsv: 1/6 becomes 60. The painter
// captures its values by copy, so it does not depend on this call's locals.
ArtPiece Cup(EGameEventSignalType type, float hue) {
    return Piece(AchievementSpriteId(type), kSize, kSize, [type, hue](Painter& p) {
        p.Fill(Circle({80, 80}, 76), Hsv(hue * 360.0f, 0.35f, 1.0f, 0.55f));
        const Color gold{1, 0.8f, 0.25f, 1};
        const Color deep{0.85f, 0.5f, 0.1f, 1};
        // The handles go before the bowl, which then covers their inner sides; the sign comes last
        // to lie on top of the bowl.
        p.FillOutlined(Ring({36, 66}, 18, 8), gold, kInk, 3);
        p.FillOutlined(Ring({124, 66}, 18, 8), gold, kInk, 3);
        p.FillOutlined(Polygon({{40, 32}, {120, 32}, {112, 88}, {92, 106}, {68, 106}, {48, 88}}),
                       VerticalGradient(32, Color{1, 0.92f, 0.5f, 1}, 106, deep), kInk, 5);
        p.FillOutlined(RoundRect({70, 104, 20, 20}, 3), gold, kInk, 4);
        p.FillOutlined(RoundRect({48, 122, 64, 22}, 6), Hsv(hue * 360.0f, 0.6f, 0.75f), kInk, 4);
        PaintSign(p, type);
    });
}

ArtPiece Tier(std::string_view id, bool taken) {
    return Piece(std::string(id), 64, 64, [taken](Painter& p) {
        const Color fill = taken ? Color{1, 0.82f, 0.25f, 1} : Color{0.8f, 0.76f, 0.86f, 1};
        p.FillOutlined(Star({32, 33}, 29, 14, 5), fill, kInk, 3);
        if (taken) p.Fill(Polyline({{22, 34}, {30, 42}, {43, 25}}, 3.5f), Color{0.2f, 0.5f, 0.05f, 1});
    });
}

}  // namespace

std::vector<ArtPiece> AchievementsArt() {
    // A kind that appears in the table but not in this list gets no cup piece.
    const EGameEventSignalType kinds[] = {
        EGameEventSignalType::MergeUnitCount,       EGameEventSignalType::UnboxUnitCount,
        EGameEventSignalType::CreateUnitCount,      EGameEventSignalType::CreateUnitLevelCount,
        EGameEventSignalType::OpenUnitCount,        EGameEventSignalType::MergeUnitLevelCount};
    std::vector<ArtPiece> pieces;
    float hue = 0.0f;
    for (const EGameEventSignalType kind : kinds) {
        pieces.push_back(Cup(kind, hue));
        // The step matches the six kinds: hues 0, 60, 120 and so on up to 300 degrees. With a
        // seventh kind and the same step, the last would land on 360, the hue of the first.
        hue += 1.0f / 6.0f;
    }
    pieces.push_back(Tier(achievements_art::kTierTaken, true));
    pieces.push_back(Tier(achievements_art::kTier, false));
    return pieces;
}

}  // namespace game
