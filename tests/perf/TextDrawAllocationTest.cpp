#include "engine/render/SdlRenderer.h"
#include "engine/render/TtfFonts.h"
#include "tests/support/AllocationCounter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::render::SdlRenderer;
using engine::render::TextDraw;
using engine::render::TtfFonts;

// What a steady screen shows while numbers count: a gold counter at each
// frame, a timer at each second, a rising income text, labels that stay.
struct CountingCase {
    const char* what;
    int everyFrames;  // a new value every so many frames
    float size;
    bool bold;
    const char* suffix;
};

const std::vector<CountingCase> kCounting = {
    {"gold counter", 1, 64, true, ""},
    {"timer", 60, 40, false, ":00"},
    {"rising income", 7, 47.6f, true, " K"},
    {"a long Russian label with a number", 13, 30, false,
     " золотых монет за прошедшее время"},
};

std::string ValueAt(const CountingCase& c, int frame) {
    std::string text(1, '+');
    text += std::to_string(12345 + frame / c.everyFrames * 17);
    text += c.suffix;
    return text;
}

// After a warm-up, a frame that draws new numbers (with the real fonts, on
// SDL's software renderer) allocates nothing in the game's own code and
// makes no texture: each new value goes into a slot of the text pages.
TEST(TextDrawAllocations, NewNumbersInASteadyFrameAllocateNothingAndMakeNoTexture) {
    TtfFonts fonts;
    ASSERT_TRUE(fonts.Available());
    const std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(&fonts);
    ASSERT_NE(renderer, nullptr);
    std::vector<std::string> texts(kCounting.size());
    const auto frame = [&](int index) {
        for (std::size_t i = 0; i < kCounting.size(); ++i) texts[i] = ValueAt(kCounting[i], index);
        const CountedAllocations counted;
        renderer->BeginFrame({0, 0, 0, 1});
        for (std::size_t i = 0; i < kCounting.size(); ++i) {
            const CountingCase& c = kCounting[i];
            renderer->DrawText({texts[i], c.size, c.bold, {20, 100.0f + 120.0f * static_cast<float>(i)}, {1, 1, 1, 1}});
        }
        renderer->DrawText({"Gold", 40, false, {20, 900}, {1, 1, 1, 1}});
        renderer->EndFrame();
        return counted.Count();
    };
    for (int index = 0; index < 300; ++index) frame(index);
    const std::size_t texturesBefore = renderer->TextTexturesMade();
    for (int index = 300; index < 900; ++index) {
        const long long allocated = frame(index);
        ASSERT_EQ(allocated, 0) << "frame " << index << " drawing " << texts[0] << ", " << texts[1] << ", "
                                << texts[2] << ", " << texts[3];
    }
    EXPECT_EQ(renderer->TextTexturesMade(), texturesBefore);
}

}  // namespace
}  // namespace game::testing
