/*
 * Checks materials and the pixel effects behind them. A material takes its kind and its set of
 * properties from the shader name, and refuses to set a property that its shader does not declare.
 * Grayscale and Dissolve work on plain pixel buffers, and the noise texture is the kind of input
 * that Dissolve compares with its level.
 */
#include "engine/render/Material.h"
#include "engine/render/Noise.h"
#include "engine/render/TextureEffects.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(Material, ShadersDeclareTheirPropertiesAndCopiesAreIndependent) {
    Material dissolve{std::string(kDissolveShader)};
    EXPECT_EQ(dissolve.Kind(), ShaderKind::Dissolve);
    EXPECT_TRUE(dissolve.HasProperty("_Level"));
    EXPECT_TRUE(dissolve.HasProperty("_NoiseTex"));
    EXPECT_FALSE(dissolve.HasProperty("_FillAmount"));
    EXPECT_FALSE(dissolve.SetFloat("_FillAmount", 1.0f));
    // Read after the refused write, so the later rise can only come from the accepted one.
    const auto before = dissolve.Version();
    EXPECT_TRUE(dissolve.SetFloat("_Level", 1.5f));  // stored as given
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_Level"), 1.5f);
    EXPECT_GT(dissolve.Version(), before);

    auto copy = dissolve.Clone();
    copy->SetFloat("_Level", 0.25f);
    EXPECT_FLOAT_EQ(dissolve.GetFloat("_Level"), 1.5f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Level"), 0.25f);

    Material fill{std::string(kFillAmountShader)};
    EXPECT_TRUE(fill.HasProperty("_FillAmount"));
    // An unknown shader name is no error: it falls back to the default kind.
    Material unknown{"Custom/Nothing"};
    EXPECT_EQ(unknown.Kind(), ShaderKind::Default);
    EXPECT_FALSE(unknown.HasProperty("_Level"));
}

TEST(TextureEffects, GrayscaleAndDissolveFollowTheirInputs) {
    PixelBuffer image(4, 1);
    image.Set(0, 0, {1, 0, 0, 1});
    image.Set(1, 0, {0, 1, 0, 0.5f});
    image.Set(2, 0, {0, 0, 1, 1});
    image.Set(3, 0, {1, 1, 1, 1});
    const PixelBuffer grey = Grayscale(image);
    for (int x = 0; x < 4; ++x) {
        const Color c = grey.At(x, 0);
        EXPECT_FLOAT_EQ(c.r, c.g);
        EXPECT_FLOAT_EQ(c.g, c.b);
        // Only the colour is greyed; transparency passes through, including the 0.5 of the second
        // pixel.
        EXPECT_FLOAT_EQ(c.a, image.At(x, 0).a);
    }
    EXPECT_GT(grey.At(1, 0).r, grey.At(2, 0).r);  // green is brighter than blue

    // Noise 0.2, 0.4, 0.6, 0.8 from left to right.
    PixelBuffer noise(4, 1);
    for (int x = 0; x < 4; ++x) noise.Set(x, 0, {0.2f * (x + 1), 0.2f * (x + 1), 0.2f * (x + 1), 1});
    // Tells for each pixel whether anything of it is left at the given level.
    auto alphas = [&](float level) {
        const PixelBuffer out = Dissolve(image, noise, level, {1, 0.5f, 0, 1});
        std::vector<bool> kept;
        for (int x = 0; x < 4; ++x) kept.push_back(out.At(x, 0).a > 0);
        return kept;
    };
    EXPECT_EQ(alphas(0.0f), (std::vector<bool>{true, true, true, true}));
    // Pixels whose noise lies below the level vanish: 0.2 and 0.4 go, 0.6 and 0.8 stay. A level of
    // 1.5 is above all the noise, so nothing is left.
    EXPECT_EQ(alphas(0.5f), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(alphas(1.5f), (std::vector<bool>{false, false, false, false}));
}

TEST(Noise, IsRepeatableAndNeverBelowATenth) {
    const PixelBuffer a = MakeNoiseTexture(32, 16, 6.0f);
    const PixelBuffer b = MakeNoiseTexture(32, 16, 6.0f);
    EXPECT_EQ(a.bytes, b.bytes);
    // Both start at the opposite end of the range, so the first pixel already replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            lowest = std::min(lowest, a.At(x, y).r);
            highest = std::max(highest, a.At(x, y).r);
            EXPECT_FLOAT_EQ(a.At(x, y).a, 1.0f);
        }
    }
    // Values are stored in bytes, so one step of 1/255 is allowed for rounding.
    EXPECT_GE(lowest, 0.1f - 1.0f / 255.0f);
    EXPECT_GT(highest - lowest, 0.2f);  // it varies
    // Gradient noise has no contribution at whole coordinates, which leaves the middle value 0.5.
    EXPECT_NEAR(PerlinNoise(3.0f, 7.0f), 0.5f, 1e-6);
}

}  // namespace
}  // namespace engine::render
