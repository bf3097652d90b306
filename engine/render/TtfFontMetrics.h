#pragma once

#include "engine/render/FontMetrics.h"
#include "engine/render/TextShaper.h"
#include "engine/render/TextWidthCache.h"
#include "engine/render/TtfFonts.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine::render {

// Font metrics measured with the game's fonts. Where a font cannot be
// opened it answers like FixedFontMetrics. Each text is measured once per
// style and whole-pixel size; a width asked for again is found without
// allocating (the key is built in a buffer kept between calls), and a new
// text's width is kept in room taken once. A new text is measured by the
// font's TextShaper, which answers the library's width without allocating
// (a counting number measures nothing new on the heap); a text it leaves
// to the library is measured by the library.
class TtfFontMetrics : public IFontMetrics {
public:
    explicit TtfFontMetrics(TtfFonts& fonts);

    float MeasureWidth(std::string_view text, float size, bool bold) const override;
    float Ascent(float size, bool bold) const override;
    float Descent(float size, bool bold) const override;
    float LineHeight(float size, bool bold) const override;

private:
    // The shaper of an open font, started when the font first measures a
    // new text; null when the font's texts are all left to the library.
    TextShaper* ShaperOf(int pixelSize, bool bold, _TTF_Font* font) const;

    TtfFonts& fonts_;
    FixedFontMetrics fallback_{0.55f, 0.8f, 0.2f};
    mutable TextWidthCache widths_;
    // The key of the latest lookup, and the text handed to SDL_ttf; their
    // room is kept from one call to the next.
    mutable std::string key_;
    mutable std::string zeroTerminated_;
    // The shaping tables of each style's file (regular, bold), and the
    // shaper of each open font.
    mutable std::unique_ptr<ShapingFace> faces_[2];
    // Whether a shaper of each style passed every sample text.
    mutable bool styleChecked_[2] = {false, false};
    mutable std::map<std::pair<int, bool>, std::unique_ptr<TextShaper>> shapers_;
};

}  // namespace engine::render
