/*
 * Draws the task badges and the milestone chests from simple shapes on a square canvas of 160
 * units, with y growing downwards. DailyTasksArt makes the list; TaskBadge and Chest each pair an
 * id with a paint function. Those functions capture their values by copy, so they can run after
 * the builder has returned. Later shapes cover earlier ones, so the order of the calls matters.
 */
#include "activities/dailytasks/DailyTasksArt.h"

#include "shell/art/PaintKit.h"

#include <string>

namespace game {

namespace {

using namespace paint_kit;

constexpr int kSize = 160;

// The badge's symbol by task kind.
void PaintSymbol(Painter& p, const std::string& kind) {
    const Color light{1, 0.98f, 0.92f, 1};
    if (kind == "TaskMerge" || kind == "TaskMergeLevel") {
        p.FillOutlined(Circle({58, 86}, 26), light, kInk, 4);
        p.FillOutlined(Circle({102, 86}, 26), light, kInk, 4);
        p.FillOutlined(Star({80, 52}, 18, 8, 5), Color{1, 0.85f, 0.3f, 1}, kInk, 3);
    } else if (kind == "TaskUnbox") {
        p.FillOutlined(RoundRect({40, 62, 80, 60}, 6), Color{0.95f, 0.7f, 0.4f, 1}, kInk, 4);
        p.FillOutlined(Polygon({{34, 62}, {80, 36}, {126, 62}}), Color{1, 0.8f, 0.5f, 1}, kInk, 4);
    } else if (kind == "TaskCreate" || kind == "TaskCreateLevel") {
        p.FillOutlined(Circle({80, 84}, 34), light, kInk, 4);
        p.Fill(Capsule({80, 64}, {80, 104}, 6), kInk);
        p.Fill(Capsule({60, 84}, {100, 84}, 6), kInk);
    } else if (kind == "TaskOpen") {
        p.FillOutlined(Star({80, 82}, 44, 20, 5), Color{1, 0.9f, 0.35f, 1}, kInk, 4);
    } else {
        // A clock face with two hands. "TaskPlayTime" is drawn this way, and so is any kind not
        // named above.
        p.FillOutlined(Circle({80, 84}, 40), light, kInk, 4);
        p.Fill(Capsule({80, 84}, {80, 56}, 5), kInk);
        p.Fill(Capsule({80, 84}, {100, 94}, 5), kInk);
    }
    // The level kinds share the symbol of their plain kind and are told apart by this small blue
    // disc with a star, painted last at the lower right.
    if (kind == "TaskMergeLevel" || kind == "TaskCreateLevel") {
        p.FillOutlined(Circle({124, 124}, 20), Color{0.35f, 0.75f, 1, 1}, kInk, 3);
        p.Fill(Star({124, 124}, 12, 5, 5), light);
    }
}

ArtPiece TaskBadge(const std::string& kind, float hue) {
    return Piece("task." + LowerId(kind), kSize, kSize, [kind, hue](Painter& p) {
        const Color top = Hsv(hue * 360.0f, 0.45f, 1.0f);
        const Color bottom = Hsv(hue * 360.0f, 0.7f, 0.8f);
        // A radius of 72 around 80 spans 8 to 152, the same range as the gradient, and leaves a
        // margin of 8 for the outline.
        p.FillOutlined(Circle({80, 80}, 72), VerticalGradient(8, top, 152, bottom), kInk, 6);
        PaintSymbol(p, kind);
    });
}

ArtPiece Chest(int index, bool open) {
    const std::string id = "reward.dailyreward" + std::to_string(index) + (open ? ".open" : ".close");
    return Piece(id, kSize, kSize, [index, open](Painter& p) {
        // The index counts from 1 and four hues repeat: chests 1 to 4 get 0.08, 0.26, 0.44 and
        // 0.62, and chest 5 looks like chest 1 again.
        const float hue = 0.08f + 0.18f * static_cast<float>((index - 1) % 4);
        const Color wood = Hsv(hue * 360.0f, 0.65f, 0.85f);
        const Color band{1, 0.84f, 0.3f, 1};
        // The glow comes first so that the body and the lid lie over it.
        if (open) p.Glow({80, 70}, 70, Color{1, 0.9f, 0.5f, 0.7f});
        p.FillOutlined(RoundRect({22, 72, 116, 68}, 10), VerticalGradient(72, wood, 140, Shade(wood, 0.7f)), kInk, 5);
        p.Fill(RoundRect({72, 72, 16, 68}, 2), band);
        if (open) {
            p.FillOutlined(Polygon({{26, 70}, {134, 70}, {118, 28}, {42, 28}}), Shade(wood, 0.85f), kInk, 5);
            p.FillOutlined(Star({80, 70}, 22, 9, 5), Color{1, 1, 0.8f, 1}, kInk, 3);
        } else {
            // The shut lid reaches down to 80 and so overlaps the body, which starts at 72; the
            // lock from 62 to 90 covers the seam.
            p.FillOutlined(RoundRect({18, 44, 124, 36}, 14), VerticalGradient(44, Shade(wood, 1.1f), 80, wood), kInk, 5);
            p.FillOutlined(RoundRect({68, 62, 24, 28}, 5), band, kInk, 3);
        }
    });
}

}  // namespace

std::vector<ArtPiece> DailyTasksArt() {
    const char* kinds[] = {"TaskMerge", "TaskUnbox", "TaskCreate", "TaskCreateLevel",
                           "TaskOpen", "TaskMergeLevel", "TaskPlayTime"};
    std::vector<ArtPiece> pieces;
    float hue = 0.0f;
    for (const char* kind : kinds) {
        pieces.push_back(TaskBadge(kind, hue));
        // Seven kinds share the colour wheel evenly, from 0 to 6/7. Adding a kind means changing
        // this 7, and reordering the list changes the badges' colours.
        hue += 1.0f / 7.0f;
    }
    for (int index = 1; index <= 8; ++index) {
        pieces.push_back(Chest(index, false));
        pieces.push_back(Chest(index, true));
    }
    return pieces;
}

}  // namespace game
