/*
 * Gives the fixed-advance font its text widths by counting characters instead of bytes.
 */
#include "engine/render/FontMetrics.h"

#include <cstddef>

namespace engine::render {

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes match 10xxxxxx and are skipped: C3 A9 counts as one.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

float FixedFontMetrics::MeasureWidth(std::string_view text, float size, bool bold) const {
    return static_cast<float>(CountCodePoints(text)) * size * (advance_ + (bold ? boldExtra_ : 0.0f));
}

}  // namespace engine::render
