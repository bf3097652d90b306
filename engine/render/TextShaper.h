#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct _TTF_Font;
struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace engine::render {

// The shaping tables of one font file, shared by every size opened from it.
// They are read in place from the file's bytes, which must outlive it.
class ShapingFace {
public:
    explicit ShapingFace(std::span<const unsigned char> fileBytes);
    ~ShapingFace();
    ShapingFace(const ShapingFace&) = delete;
    ShapingFace& operator=(const ShapingFace&) = delete;

    hb_face_t* Get() const { return face_; }

private:
    hb_face_t* face_ = nullptr;
};

// Measures a line of text in one open font exactly as the font library
// measures it, without allocating once the text's glyphs are known: the
// text is shaped in a buffer kept between calls, at the open font's size and
// hinting, and the width is made from the shaped pen positions and each
// glyph's box, which the open font answers once per glyph (kept in room
// taken once). A text it cannot measure that way (a character shaped into
// another glyph or into none, a character the font lacks, bytes that are not
// UTF-8) is left to the library.
class TextShaper {
public:
    // The sample texts a new shaper measures both ways: all of them (kerned
    // pairs of both alphabets, every digit and the signs of the game's
    // numbers), or the digits and signs alone, for another size of a style
    // whose first font passed them all (they cost only glyphs that numbers
    // load anyway).
    enum class Check { AllSamples, NumberSample };

    // A shaper for `font`, opened at `pixelSize` from the file of `face`, or
    // null when shaping cannot start or when its width of a sample text
    // differs from the library's (another build or setup of the library).
    static std::unique_ptr<TextShaper> Create(const ShapingFace& face, _TTF_Font* font, int pixelSize,
                                              Check check = Check::AllSamples);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // The text's width in whole pixels, or nothing when it is left to the
    // library.
    std::optional<int> Width(std::string_view text);
    // The glyphs whose boxes are kept.
    std::size_t KnownGlyphs() const { return boxesUsed_; }

private:
    // The horizontal extent of a glyph drawn at a whole-pixel pen position.
    struct GlyphBox {
        std::uint16_t glyphPlusOne = 0;  // 0: a free slot
        std::int16_t minX = 0;
        std::int16_t maxX = 0;
    };

    TextShaper(_TTF_Font* font, hb_font_t* shaping, hb_buffer_t* buffer);
    const GlyphBox* BoxOf(std::uint32_t glyph, char32_t character);

    _TTF_Font* font_;
    hb_font_t* shaping_;
    hb_buffer_t* buffer_;
    std::vector<GlyphBox> boxes_;
    std::size_t boxesUsed_ = 0;
};

}  // namespace engine::render
