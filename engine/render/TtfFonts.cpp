/*
 * Opens fonts through SDL_ttf the first time a style and size are asked for and keeps them until
 * destruction. Get looks in the cache, then maps the style's file if needed and opens a font over
 * those bytes. A failure marks the whole style, so later calls give null without another try or
 * log line. PixelSize and TextKey are static and use none of this state.
 */
#include "engine/render/TtfFonts.h"

#include "engine/log/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace engine::render {

TtfFonts::TtfFonts(FontSettings settings) : settings_(std::move(settings)) {
    if (TTF_Init() != 0) {
        log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
        return;
    }
    initialised_ = true;
}

TtfFonts::~TtfFonts() {
    for (auto& [key, font] : fonts_) {
        // Open fonts read from the mappings in files_, which are released only after this body has
        // run.
        if (font != nullptr) TTF_CloseFont(font);
    }
    fonts_.clear();
    // TTF_Init counts its callers; this balances our call.
    if (initialised_) TTF_Quit();
}

// 12.5 gives 13, 0.2 gives 1 and 900 gives 512; NaN and infinity give 1.
int TtfFonts::PixelSize(float size) {
    if (!std::isfinite(size)) return 1;
    return std::clamp(static_cast<int>(std::lround(size)), 1, 512);
}

void TtfFonts::TextKey(std::string& key, int pixelSize, bool bold, std::string_view text) {
    key.clear();
    char digits[12];
    const int written = std::snprintf(digits, sizeof digits, "%d", pixelSize);
    key.append(digits, static_cast<std::size_t>(std::clamp(written, 0, static_cast<int>(sizeof digits) - 1)));
    // The letter ends the digits: size 1 with "2x" gives 1r2x, while size 12 with "x" gives 12rx.
    key.push_back(bold ? 'b' : 'r');
    key.append(text);
}

TTF_Font* TtfFonts::Get(int pixelSize, bool bold) {
    if (!initialised_ || failed_[bold ? 1 : 0]) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = bold ? settings_.boldPath : settings_.regularPath;
    io::MappedFile& file = files_[bold ? 1 : 0];
    if (file.Empty()) file = io::MappedFile(path);
    const std::span<const unsigned char> bytes = file.Bytes();
    // The length is passed as an int, so an empty or larger file counts as a failure.
    SDL_RWops* source = bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)
                            ? nullptr
                            : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The font closes its source with it.
    TTF_Font* font = source != nullptr ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        failed_[bold ? 1 : 0] = true;
        log::Error("Font file cannot be opened: \"" + path + "\"");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_.emplace(key, font);
    return font;
}

bool TtfFonts::Available() { return Get(32, false) != nullptr; }

}  // namespace engine::render
