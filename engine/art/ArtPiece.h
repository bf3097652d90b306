#pragma once

#include "engine/art/Painter.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::art {

// One picture painted by code: its sprite id, its size in pixels,
// the border kept when it is drawn sliced, and how to paint it.
struct ArtPiece {
    std::string id;
    int width = 0;
    int height = 0;
    render::SpriteBorder border;
    std::function<void(Painter&)> paint;
};

}  // namespace engine::art
