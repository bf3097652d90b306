#include "engine/render/SdlQuadBatch.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::render {
namespace {

struct TextCase {
    const char* text;
    float size;
    bool bold;
    Vec2 position;
    Color color;
};

// Counters, timers, signed and suffixed numbers and words, at whole and
// scaled sizes, at whole and fractional places, in both styles and tints.
const std::vector<TextCase> kTexts = {
    {"0", 28, false, {10, 10}, {1, 1, 1, 1}},
    {"12,345", 64, true, {100.3f, 60.7f}, {1, 0.8f, 0.2f, 1}},
    {"1.5K", 47.6f, true, {400, 60}, {1, 1, 1, 0.8f}},
    {"+10", 36.4f, false, {600.5f, 80.25f}, {0.2f, 1, 0.4f, 1}},
    {"00:59:07", 40, false, {20.75f, 200}, {1, 1, 1, 1}},
    {"Золото 120", 52, true, {300, 220.5f}, {0.9f, 0.9f, 1, 0.6f}},
    {"gold 7", 120, true, {40, 400.4f}, {1, 1, 1, 1}},
    {"Lv 15", 23.2f, false, {700, 300}, {0.3f, 0.2f, 0.5f, 1}},
};

// The software renderer into memory, as the headless screenshots use it.
struct TextPixels : ::testing::Test {
    TtfFonts fonts;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(&fonts);

    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(fonts.Available());
    }

    PixelBuffer Frame(const std::function<void()>& draw) {
        renderer->RequestCapture();
        renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1});
        draw();
        renderer->EndFrame();
        PixelBuffer out;
        EXPECT_TRUE(renderer->ReadFrame(out));
        return out;
    }

    // The texts as SDL_ttf makes them, each from a texture of its own:
    // copied one by one, or as the batch sends them.
    PixelBuffer Reference(bool batched) {
        SDL_Renderer* native = renderer->Native();
        std::vector<SDL_Texture*> made;
        PixelBuffer out = Frame([&] {
            SdlQuadBatch batch;
            for (const TextCase& c : kTexts) {
                const int px = TtfFonts::PixelSize(c.size);
                SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts.Get(px, c.bold), c.text, {255, 255, 255, 255});
                ASSERT_NE(surface, nullptr);
                SDL_Texture* texture = SDL_CreateTextureFromSurface(native, surface);
                ASSERT_NE(texture, nullptr);
                made.push_back(texture);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                const float scale = c.size / static_cast<float>(px);
                const RectF dest{c.position.x, c.position.y, static_cast<float>(surface->w) * scale,
                                 static_cast<float>(surface->h) * scale};
                const SDL_Rect source{0, 0, surface->w, surface->h};
                const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255.0f)); };
                const SDL_Color color{channel(c.color.r), channel(c.color.g), channel(c.color.b), channel(c.color.a)};
                SDL_FreeSurface(surface);
                if (batched) {
                    batch.Add(native, texture, source, dest, color);
                } else {
                    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(texture, color.a);
                    const SDL_FRect to{dest.x, dest.y, dest.w, dest.h};
                    SDL_RenderCopyF(native, texture, &source, &to);
                }
            }
            batch.Flush(native);
        });
        for (SDL_Texture* texture : made) SDL_DestroyTexture(texture);
        return out;
    }

    // A frame shown and not kept.
    void Step(const std::function<void()>& draw) {
        renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1});
        draw();
        renderer->EndFrame();
    }

    PixelBuffer Drawn() {
        return Frame([&] {
            for (const TextCase& c : kTexts) renderer->DrawText({c.text, c.size, c.bold, c.position, c.color});
        });
    }
};

int DifferingPixels(const PixelBuffer& a, const PixelBuffer& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int differing = 0;
    for (std::size_t i = 0; i + 3 < a.bytes.size(); i += 4) {
        if (a.bytes[i] != b.bytes[i] || a.bytes[i + 1] != b.bytes[i + 1] || a.bytes[i + 2] != b.bytes[i + 2]) {
            ++differing;
        }
    }
    return differing;
}

// Drawn from the text pages, the texts show the very pixels of a texture
// of their own: when first rendered and when found again, copied or batched.
TEST_F(TextPixels, TextsFromThePagesDrawTheirOwnTexturesPixels) {
    for (const bool batched : {false, true}) {
        renderer->SetBatching(batched);
        const PixelBuffer reference = Reference(batched);
        const PixelBuffer first = Drawn();
        const PixelBuffer again = Drawn();
        EXPECT_EQ(DifferingPixels(reference, first), 0) << (batched ? "batched" : "copied") << ", first drawn";
        EXPECT_EQ(DifferingPixels(reference, again), 0) << (batched ? "batched" : "copied") << ", drawn again";
    }
    EXPECT_GT(renderer->TextPageBytes(), 0u) << "the texts went to a page";
}

// A number counting at every frame: each new value goes into a slot of the
// pages, and the slot of a value gone for a while is taken again, so once
// the first pages are made the pages do not grow and no texture is made,
// however long it counts.
TEST_F(TextPixels, ACountingNumberMakesNoTextureOnceItsPagesAreMade) {
    std::size_t madeEarly = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        Step([&] {
            const std::string gold = std::to_string(1000000 + frame * 37);
            renderer->DrawText({gold, 64, true, {100, 100}, {1, 1, 1, 1}});
            renderer->DrawText({"Gold", 40, false, {100, 300}, {1, 1, 1, 1}});
        });
        if (frame == 100) madeEarly = renderer->TextTexturesMade();
    }
    EXPECT_GE(madeEarly, 1u);
    EXPECT_EQ(renderer->TextTexturesMade(), madeEarly);
    EXPECT_LE(renderer->TextPageBytes(), 8u * 1024u * 1024u) << "the values of the last half second";
    // The last value shows as SDL_ttf renders it.
    const PixelBuffer last = Frame([&] { renderer->DrawText({"1073963", 64, true, {100, 100}, {1, 1, 1, 1}}); });
    renderer->SetBatching(false);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts.Get(64, true), "1073963", {255, 255, 255, 255});
    ASSERT_NE(surface, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer->Native(), surface);
    const PixelBuffer reference = Frame([&] {
        const SDL_FRect to{100, 100, static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer->Native(), texture, nullptr, &to);
    });
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
    EXPECT_EQ(DifferingPixels(reference, last), 0);
}

// A text wider than a page still draws, from a texture of its own.
TEST_F(TextPixels, ATextTooLargeForASlotGetsATextureOfItsOwn) {
    const std::string wide(60, 'W');
    const PixelBuffer drawn = Frame([&] { renderer->DrawText({wide, 40, true, {0, 500}, {1, 1, 1, 1}}); });
    EXPECT_EQ(renderer->TextPageBytes(), 0u);
    EXPECT_EQ(renderer->TextTexturesMade(), 1u);
    EXPECT_GT(renderer->TextBytes(), 0u);
    int lit = 0;
    for (int x = 0; x < drawn.width; ++x) lit += drawn.At(x, 520).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace engine::render
