/*
 * Builds art pieces with an empty border and lower-cases text for ids.
 */
#include "shell/art/PaintKit.h"

#include <algorithm>
#include <cctype>

namespace game::paint_kit {

engine::art::ArtPiece Piece(std::string id, int width, int height, std::function<void(Painter&)> paint) {
    return engine::art::ArtPiece{std::move(id), width, height, {}, std::move(paint)};
}

std::string LowerId(std::string_view text) {
    std::string out(text);
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace game::paint_kit
