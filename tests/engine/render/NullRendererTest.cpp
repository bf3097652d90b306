/*
 * Checks that the renderer without pixels still hands out textures that know their size, refuses
 * sizes of zero or less, and cannot read pixels back.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"

namespace engine::render {
namespace {

TEST(NullRenderer, AnUnpaintedTextureKeepsOnlyItsSize) {
    NullRenderer renderer;
    const struct {
        int width;
        int height;
        bool made;
    } cases[] = {{2048, 2048, true}, {1, 3, true}, {0, 16, false}, {16, -1, false}};
    for (const auto& c : cases) {
        const TextureId texture = renderer.CreateBlankTexture(c.width, c.height);
        EXPECT_EQ(texture != kNoTexture, c.made) << c.width << "x" << c.height;
        // A refused size gave no texture, so there is nothing to measure or destroy.
        if (!c.made) continue;
        EXPECT_EQ(renderer.TextureSize(texture), (Vec2{static_cast<float>(c.width), static_cast<float>(c.height)}));
        PixelBuffer read;
        EXPECT_FALSE(renderer.ReadTexture(texture, {0, 0, 1, 1}, read)) << "a renderer that keeps no pixels reads none";
        renderer.DestroyTexture(texture);
    }
    // Each texture made was destroyed in its own round, so the count must be back at zero.
    EXPECT_EQ(renderer.LiveTextures(), 0u);
}

}  // namespace
}  // namespace engine::render
