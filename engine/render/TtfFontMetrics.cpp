#include "engine/render/TtfFontMetrics.h"

#include <SDL_ttf.h>

namespace engine::render {
namespace {

// Far more than the texts of a screen; when a counting number has filled the
// table, every width is measured again once, without allocating.
constexpr std::size_t kMaxCachedWidths = 8192;
// The keys' characters: the size, the style and the text, some 24 a text.
constexpr std::size_t kCachedKeyBytes = kMaxCachedWidths * 24;

}  // namespace

TtfFontMetrics::TtfFontMetrics(TtfFonts& fonts) : fonts_(fonts), widths_(kMaxCachedWidths, kCachedKeyBytes) {
    key_.reserve(64);
    zeroTerminated_.reserve(64);
}

float TtfFontMetrics::MeasureWidth(std::string_view text, float size, bool bold) const {
    if (text.empty()) return 0.0f;
    const int px = TtfFonts::PixelSize(size);
    TTF_Font* font = fonts_.Get(px, bold);
    if (font == nullptr) return fallback_.MeasureWidth(text, size, bold);
    TtfFonts::TextKey(key_, px, bold, text);
    if (const std::optional<float> known = widths_.Find(key_)) return *known * (size / static_cast<float>(px));
    int w = 0;
    TextShaper* shaper = ShaperOf(px, bold, font);
    if (const std::optional<int> shaped = shaper != nullptr ? shaper->Width(text) : std::nullopt) {
        w = *shaped;
    } else {
        int h = 0;
        zeroTerminated_.assign(text);
        if (TTF_SizeUTF8(font, zeroTerminated_.c_str(), &w, &h) != 0) w = 0;
    }
    widths_.Insert(key_, static_cast<float>(w));
    return static_cast<float>(w) * (size / static_cast<float>(px));
}

TextShaper* TtfFontMetrics::ShaperOf(int pixelSize, bool bold, TTF_Font* font) const {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = shapers_.find(key); it != shapers_.end()) return it->second.get();
    std::unique_ptr<ShapingFace>& face = faces_[bold ? 1 : 0];
    if (face == nullptr) face = std::make_unique<ShapingFace>(fonts_.FileBytes(bold));
    // The library lays out every size of a style alike: once one size passed
    // every sample, another is checked on the number sample alone.
    bool& checked = styleChecked_[bold ? 1 : 0];
    std::unique_ptr<TextShaper> shaper = TextShaper::Create(
        *face, font, pixelSize, checked ? TextShaper::Check::NumberSample : TextShaper::Check::AllSamples);
    checked = checked || shaper != nullptr;
    return shapers_.emplace(key, std::move(shaper)).first->second.get();
}

float TtfFontMetrics::Ascent(float size, bool bold) const {
    const int px = TtfFonts::PixelSize(size);
    TTF_Font* font = fonts_.Get(px, bold);
    if (font == nullptr) return fallback_.Ascent(size, bold);
    return static_cast<float>(TTF_FontAscent(font)) * (size / static_cast<float>(px));
}

float TtfFontMetrics::Descent(float size, bool bold) const {
    const int px = TtfFonts::PixelSize(size);
    TTF_Font* font = fonts_.Get(px, bold);
    if (font == nullptr) return fallback_.Descent(size, bold);
    return static_cast<float>(-TTF_FontDescent(font)) * (size / static_cast<float>(px));
}

float TtfFontMetrics::LineHeight(float size, bool bold) const {
    const int px = TtfFonts::PixelSize(size);
    TTF_Font* font = fonts_.Get(px, bold);
    if (font == nullptr) return fallback_.LineHeight(size, bold);
    return static_cast<float>(TTF_FontHeight(font)) * (size / static_cast<float>(px));
}

}  // namespace engine::render
