#pragma once

#include "engine/render/PixelBuffer.h"

namespace engine::render {

// Smooth gradient noise in about 0..1, the same for the same point on every
// run; whole-number points give 0.5.
float PerlinNoise(float x, float y);

// A grey noise image of width x height: the pixel at (i, j) is
// max(PerlinNoise(scale * i / width, scale * j / height), 0.1), opaque.
PixelBuffer MakeNoiseTexture(int width, int height, float scale);

}  // namespace engine::render
