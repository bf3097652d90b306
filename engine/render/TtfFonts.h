#pragma once

#include "engine/io/MappedFile.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace engine::render {

// Where the game's font files are.
struct FontSettings {
    std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// The game's fonts opened through SDL_ttf, one open font per style and
// whole-pixel size. Each font file is mapped into memory once, when a size
// of its style is first asked for, and every size is opened from that
// mapping: only the parts of the file the fonts read are brought in. A font
// file that cannot be opened is reported once; the fonts then answer null
// and text is laid out with fixed metrics.
class TtfFonts {
public:
    explicit TtfFonts(FontSettings settings = {});
    ~TtfFonts();
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    // The font of a style at a size, or null when its file cannot be opened.
    _TTF_Font* Get(int pixelSize, bool bold);
    // True when the regular font file opens.
    bool Available();
    // The bytes of a style's font file, mapped when a font of that style was
    // first opened (else empty). They live as long as the fonts.
    std::span<const unsigned char> FileBytes(bool bold) const { return files_[bold ? 1 : 0].Bytes(); }
    // The whole-pixel size a size in pixels is drawn at.
    static int PixelSize(float size);
    // Builds in `key` the key of a text at a whole-pixel size and style, as
    // the caches of measured and drawn texts find it: the size, the style,
    // then the text. The key's room is reused, so a key built again in the
    // same string allocates nothing.
    static void TextKey(std::string& key, int pixelSize, bool bold, std::string_view text);

private:
    FontSettings settings_;
    bool initialised_ = false;
    bool failed_[2] = {false, false};
    // Each style's file (regular, bold), mapped once; the mappings outlive
    // every font opened from them.
    io::MappedFile files_[2];
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

}  // namespace engine::render
