#pragma once

#include "engine/core/Engine.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::ui::testing {

// An engine with a canvas system whose texts are measured with fixed
// metrics: every character is half its font size wide, lines are as tall
// as the font size.
struct UiFixture : ::testing::Test {
    Engine engine;
    CanvasSystem& canvases = engine.AddSystem<CanvasSystem>(engine);
    render::NullRenderer renderer{render::NullRenderer::Mode::Record};

    UiFixture() { canvases.SetFontMetrics(std::make_shared<render::FixedFontMetrics>(0.5f, 0.8f, 0.2f)); }

    // Draws one frame into the recording renderer.
    void DrawFrame() {
        renderer.BeginFrame({});
        canvases.Draw(renderer);
        renderer.EndFrame();
    }

    Canvas& MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        Canvas& canvas = engine.PersistentScene().Create<Canvas>(name);
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }
};

// A sprite of a made-up texture, for tests that only look at sizes.
inline render::SpriteRef FakeSprite(int w, int h, render::TextureId texture = 7, render::SpriteBorder border = {}) {
    auto sprite = std::make_shared<render::Sprite>();
    sprite->name = "fake";
    sprite->texture = texture;
    sprite->region = {0, 0, w, h};
    sprite->border = border;
    sprite->textureSize = {static_cast<float>(w), static_cast<float>(h)};
    return sprite;
}

}  // namespace engine::ui::testing
