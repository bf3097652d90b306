#pragma once

#include "engine/core/Color.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a rich text is laid out.
struct TextLayoutSettings {
    float fontSize = 36.0f;
    bool bold = false;
    // The width lines wrap at; 0 or less: no limit.
    float maxWidth = 0.0f;
    bool wrap = true;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    // Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
};

// One placed piece of a laid-out text: a run of characters in one style or
// an inline sprite. Boxes are relative to the top-left corner of the text.
struct PlacedRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;
    render::SpriteRef sprite;
    render::RectF box;  // text: its line box (top = baseline - ascent); sprite: the picture
    float size = 0.0f;
    bool bold = false;
    std::optional<Color> color;
    int line = 0;
};

struct TextLine {
    float top = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;
    float width = 0.0f;  // without trailing spaces
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    std::vector<TextLine> lines;
    Vec2 size;  // the widest line and the total height
    // Sprite tags whose sprite the asset does not have, as written.
    std::vector<std::string> missingSprites;
    // True when a word wider than a line had to be broken between characters.
    bool brokeWord = false;
    // The room of the texts of runs a shorter layout left over, handed to
    // the runs of the next longer one.
    std::vector<std::string> spareTexts;
};

// Lays a rich text out in lines: words wrap as whole words (a word may span
// several styles and inline sprites), a word wider than a line is broken
// between characters, spaces at a wrap are dropped, and every line is
// aligned on its own. Inline sprites are as tall as their run's font and
// keep their proportions.
TextLayout LayoutRichText(std::string_view richText, const TextLayoutSettings& settings,
                          const render::IFontMetrics& metrics, const render::SpriteAsset* sprites);
// The same into a layout kept from one text to the next: its lists keep
// their room, so laying a text out again takes no allocation.
void LayoutRichText(std::string_view richText, const TextLayoutSettings& settings, const render::IFontMetrics& metrics,
                    const render::SpriteAsset* sprites, TextLayout& out);

}  // namespace engine::ui
