#pragma once

#include "engine/art/Painter.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::art {

// One picture the game draws for itself: its sprite id, its size in pixels,
// the border kept when it is drawn sliced, and how to paint it.
struct ArtPiece {
    std::string id;
    int width = 0;
    int height = 0;
    render::SpriteBorder border;
    std::function<void(Painter&)> paint;
};

// The pictures of each family, appended to a list.
void AddDollArt(std::vector<ArtPiece>& out);
void AddBoxArt(std::vector<ArtPiece>& out);
void AddCellArt(std::vector<ArtPiece>& out);
void AddIconArt(std::vector<ArtPiece>& out);
void AddChromeArt(std::vector<ArtPiece>& out);

}  // namespace engine::art
