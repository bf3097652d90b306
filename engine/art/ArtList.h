#pragma once

#include "engine/art/ArtPiece.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::art {

// An inline sprite asset of texts made of listed pictures: its name and its
// entries in index order, each the name texts know it by and a sprite id.
struct ArtAsset {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
};

// Everything a sprite library paints and serves: the pictures in the order
// they are listed, the inline sprite assets made of them, and the id of the
// picture shown for an id the library does not hold (none when empty).
struct ArtList {
    std::vector<ArtPiece> pieces;
    // Pictures shown together, each set on pages of its own (after the
    // pieces): atlas pages are painted when first drawn, so the pictures of
    // a window or of the higher doll levels cost nothing until they are shown.
    std::vector<std::vector<ArtPiece>> sheets;
    std::vector<ArtAsset> assets;
    std::string missing;
};

}  // namespace engine::art
