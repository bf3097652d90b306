#include "engine/render/TextShaper.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>
#include <utility>

namespace engine::render {
namespace {

// Room for the boxes of this many glyphs a font: both alphabets, the digits
// and the signs, with room to spare. The table is kept at most half full.
constexpr std::size_t kMaxGlyphs = 256;
constexpr std::size_t kBoxSlots = kMaxGlyphs * 2;

// Texts measured both ways when a shaper starts, the number sample first. A
// library that lays text out otherwise answers another width for one of them.
constexpr const char* kSamples[] = {
    "0123456789 .,:%+-/x",
    "AVATAR To Wy Ly 1.25K 10.5M 3h 05m 7d (99%)!?",
    "\xD0\xA2\xD1\x83 \xD0\x93\xD0\xB0 \xD0\x96\xD1\x83\xD0\xBA 12 345,67 \xD0\xBC\xD0\xBB\xD0\xBD 9:05",
};

// A 26.6 fixed-point position rounded down to its pixel.
int FloorToPixel(int position) { return (position & -64) / 64; }

// The character at `at` and its length in bytes; a length of 0 where the
// bytes there are not UTF-8 or are a NUL, which ends the text for the library.
std::pair<char32_t, std::size_t> CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead == 0) return {0, 0};
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        character = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        character = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        character = lead & 0x07;
        smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() - at < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        character = (character << 6) | (next & 0x3F);
    }
    if (character < smallest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return {0, 0};
    return {character, length};
}

// The glyph loading of the open font's hinting, or -1 for a hinting that is
// not laid out from whole glyph boxes.
int LoadTarget(int hinting) {
    switch (hinting) {
        case TTF_HINTING_NORMAL:
            return FT_LOAD_TARGET_NORMAL;
        case TTF_HINTING_LIGHT:
            return FT_LOAD_TARGET_LIGHT;
        case TTF_HINTING_MONO:
            return FT_LOAD_TARGET_MONO;
        case TTF_HINTING_NONE:
            return FT_LOAD_NO_HINTING;
        default:
            return -1;
    }
}

}  // namespace

ShapingFace::ShapingFace(std::span<const unsigned char> fileBytes) {
    if (fileBytes.empty() || fileBytes.size() > static_cast<std::size_t>(INT_MAX)) return;
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(fileBytes.data()),
                                     static_cast<unsigned int>(fileBytes.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                     nullptr);
    face_ = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
}

ShapingFace::~ShapingFace() {
    if (face_ != nullptr) hb_face_destroy(face_);
}

std::unique_ptr<TextShaper> TextShaper::Create(const ShapingFace& face, TTF_Font* font, int pixelSize, Check check) {
    if (face.Get() == nullptr || font == nullptr || pixelSize <= 0 || pixelSize > INT_MAX / 64) return nullptr;
    const int target = LoadTarget(TTF_GetFontHinting(font));
    if (target < 0) return nullptr;
    hb_font_t* shaping = hb_font_create(face.Get());
    // The shaping font opens its own face of the file at this size, as the
    // open font was sized: the pixel size in 26.6 at 72 dots an inch.
    hb_font_set_scale(shaping, pixelSize * 64, pixelSize * 64);
    hb_ft_font_set_funcs(shaping);
    if (hb_ft_font_get_face(shaping) == nullptr) {
        hb_font_destroy(shaping);
        return nullptr;
    }
    hb_ft_font_set_load_flags(shaping, FT_LOAD_DEFAULT | target);
    hb_buffer_t* buffer = hb_buffer_create();
    std::unique_ptr<TextShaper> shaper(new TextShaper(font, shaping, buffer));
    if (!hb_buffer_allocation_successful(buffer)) return nullptr;
    const std::size_t samples = check == Check::AllSamples ? std::size(kSamples) : 1;
    for (std::size_t i = 0; i < samples; ++i) {
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, kSamples[i], &w, &h) != 0 || shaper->Width(kSamples[i]) != w) return nullptr;
    }
    return shaper;
}

TextShaper::TextShaper(TTF_Font* font, hb_font_t* shaping, hb_buffer_t* buffer)
    : font_(font), shaping_(shaping), buffer_(buffer), boxes_(kBoxSlots) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(shaping_);
}

const TextShaper::GlyphBox* TextShaper::BoxOf(std::uint32_t glyph, char32_t character) {
    if (glyph >= std::numeric_limits<std::uint16_t>::max()) return nullptr;
    const std::size_t mask = boxes_.size() - 1;
    std::size_t slot = glyph & mask;
    for (; boxes_[slot].glyphPlusOne != 0; slot = (slot + 1) & mask) {
        if (boxes_[slot].glyphPlusOne == glyph + 1) return &boxes_[slot];
    }
    if (boxesUsed_ >= kMaxGlyphs) return nullptr;
    int minX = 0;
    int maxX = 0;
    if (TTF_GlyphMetrics32(font_, character, &minX, &maxX, nullptr, nullptr, nullptr) != 0) return nullptr;
    constexpr int kLeast = std::numeric_limits<std::int16_t>::min();
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    if (minX < kLeast || minX > kMost || maxX < kLeast || maxX > kMost) return nullptr;
    boxes_[slot] = GlyphBox{static_cast<std::uint16_t>(glyph + 1), static_cast<std::int16_t>(minX),
                            static_cast<std::int16_t>(maxX)};
    ++boxesUsed_;
    return &boxes_[slot];
}

std::optional<int> TextShaper::Width(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX / 64)) return std::nullopt;
    // The buffer is set up as the library sets up its own for a line.
    hb_buffer_clear_contents(buffer_);
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, HB_SCRIPT_UNKNOWN);
    hb_buffer_guess_segment_properties(buffer_);
    const int length = static_cast<int>(text.size());
    hb_buffer_add_utf8(buffer_, text.data(), length, 0, length);
    const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), static_cast<std::uint32_t>(TTF_GetFontKerning(font_)),
                               HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(shaping_, buffer_, &kerning, 1);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    // Each glyph must be its own character's, in the text's order: then the
    // boxes the open font answers by character are the shaped glyphs' own.
    std::size_t at = 0;
    int pen = 0;
    int minX = 0;
    int maxX = 0;
    for (unsigned int i = 0; i < count; ++i) {
        if (at >= text.size() || infos[i].cluster != at) return std::nullopt;
        const auto [character, bytes] = CharacterAt(text, at);
        if (bytes == 0) return std::nullopt;
        at += bytes;
        hb_codepoint_t nominal = 0;
        if (!hb_font_get_nominal_glyph(shaping_, character, &nominal) || nominal == 0 || nominal != infos[i].codepoint) {
            return std::nullopt;
        }
        const GlyphBox* box = BoxOf(nominal, character);
        if (box == nullptr) return std::nullopt;
        // A glyph is drawn from its pen position rounded down to the pixel.
        const int x = FloorToPixel(pen + positions[i].x_offset);
        minX = std::min(minX, x + box->minX);
        maxX = std::max(maxX, x + box->maxX);
        pen += positions[i].x_advance;
    }
    if (at != text.size()) return std::nullopt;
    // The line reaches at least to where the pen ends (a text of spaces).
    maxX = std::max(maxX, FloorToPixel(pen));
    return maxX - minX;
}

}  // namespace engine::render
