#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TtfFonts.h"
#include "foundation/camera/OrthographicCamera.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}
namespace engine::render {
class IFontMetrics;
}
namespace engine::ui {
class CanvasSystem;
}

namespace app {

// How the front end starts.
struct FrontEndOptions {
    // No window: the null renderer, or the software renderer into memory
    // when frames are to be captured.
    bool headless = false;
    bool captureFrames = false;
    engine::render::WindowSettings window;
    engine::render::FontSettings fonts;
    engine::Color clearColor{0.24f, 0.13f, 0.36f, 1};
};

// What the player sees: the window (or its headless stand-in), the
// renderer, the fonts, the generated art and the canvas system of the
// engine. It binds the art library and the canvas system in the engine's
// project container so scene objects can take them in Construct.
class FrontEnd {
public:
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Opens the window or the headless renderer and paints the art; null,
    // with the reason in error, when no display can be opened.
    static std::unique_ptr<FrontEnd> Create(engine::Engine& engine, const FrontEndOptions& options, std::string& error);

    engine::render::IRenderer& Renderer() { return *renderer_; }
    engine::art::SpriteLibrary& Art() { return art_; }
    engine::ui::CanvasSystem& Canvases() { return *canvases_; }
    bool IsWindowed() const { return window_ != nullptr; }
    // How sprite renderers in the world are seen while no field camera is
    // live; with one, the world is seen through it.
    engine::render::WorldView& View() { return view_; }
    // The SDL renderer's back end ("software", "opengl", ..., or "null").
    std::string BackendName() const;

    // Hands window events to a hook (pointer and keys for the input system).
    void SetEventHook(engine::render::SdlEventHook hook);
    // Pumps the window's events; false once the window was closed.
    bool PumpEvents();
    // Draws the world's sprite renderers, then the canvases over them, and
    // shows the frame. A headless run that captures frames draws only the
    // frames it keeps: drawing in software costs far more than the game.
    void Present();
    // Keeps the next presented frame for SaveCapture.
    void RequestCapture();
    // Writes the captured frame as a PNG; false (logged) when there is none.
    bool SaveCapture(const std::string& path);

private:
    FrontEnd() = default;

    engine::Engine* engine_ = nullptr;
    engine::Color clear_{};
    engine::render::WorldView view_;
    engine::Handle<game::OrthographicCamera> camera_;
    std::unique_ptr<engine::render::SdlWindow> window_;
    std::unique_ptr<engine::render::TtfFonts> fonts_;
    std::shared_ptr<engine::render::IFontMetrics> metrics_;
    std::unique_ptr<engine::render::IRenderer> renderer_;
    engine::art::SpriteLibrary art_;
    engine::ui::CanvasSystem* canvases_ = nullptr;
    bool drawOnlyCaptures_ = false;
    bool captureRequested_ = false;
};

}  // namespace app
