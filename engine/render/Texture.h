#pragma once

#include <cstdint>

namespace engine::render {

// A texture held by a renderer; 0 is no texture.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

}  // namespace engine::render
