#pragma once

#include "engine/render/FontMetrics.h"
#include "engine/render/TextWidthCache.h"
#include "engine/render/TtfFonts.h"

#include <string>

namespace engine::render {

// Font metrics measured with the game's fonts. Where a font cannot be
// opened it answers like FixedFontMetrics. Each text is measured once per
// style and whole-pixel size; a width asked for again is found without
// allocating (the key is built in a buffer kept between calls), and a new
// text's width is kept in room taken once.
class TtfFontMetrics : public IFontMetrics {
public:
    explicit TtfFontMetrics(TtfFonts& fonts);

    float MeasureWidth(std::string_view text, float size, bool bold) const override;
    float Ascent(float size, bool bold) const override;
    float Descent(float size, bool bold) const override;
    float LineHeight(float size, bool bold) const override;

private:
    TtfFonts& fonts_;
    FixedFontMetrics fallback_{0.55f, 0.8f, 0.2f};
    mutable TextWidthCache widths_;
    // The key of the latest lookup, and the text handed to SDL_ttf; their
    // room is kept from one call to the next.
    mutable std::string key_;
    mutable std::string zeroTerminated_;
};

}  // namespace engine::render
