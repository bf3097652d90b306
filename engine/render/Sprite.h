#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine::render {

// Widths in pixels of the edges of a sprite that a sliced image keeps
// unstretched.
struct SpriteBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    constexpr bool IsZero() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// A picture: a region of a texture, with its name, its size in pixels and
// the border kept when it is drawn sliced.
struct Sprite {
    std::string name;
    TextureId texture = kNoTexture;
    RectI region;  // in texture pixels
    SpriteBorder border;
    Vec2 textureSize;  // the whole texture's pixels, for texture coordinates

    Vec2 Size() const { return {static_cast<float>(region.w), static_cast<float>(region.h)}; }
    float Aspect() const { return region.h > 0 ? static_cast<float>(region.w) / static_cast<float>(region.h) : 1.0f; }
};

// Sprites are shared: a sprite stays valid as long as someone shows it.
using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine::render
