#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

namespace engine::render {

// The image with every colour replaced by its luminance, alpha kept.
PixelBuffer Grayscale(const PixelBuffer& image);

// The image dissolved to a level: a pixel whose noise value (the noise image
// stretched over the whole image) is below the level disappears, and a thin
// band just above it takes the edge colour. Level 0 keeps every pixel with
// noise; above 1 nothing is left.
PixelBuffer Dissolve(const PixelBuffer& image, const PixelBuffer& noise, float level, Color edge);

}  // namespace engine::render
