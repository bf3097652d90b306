/*
 * Sets up the drawing side of the game and runs its frames. Create picks a renderer, paints the
 * art with it and binds art, canvases and renderer in the project container; Present then draws
 * world and canvases each frame. A picture is saved by calling RequestCapture, Present and
 * SaveCapture in that order.
 */
#include "app/FrontEnd.h"

#include "app/GameArt.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/render/ImageFiles.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/CanvasSystem.h"
#include "field/view/FieldWorldView.h"
#include "shell/art/ArtIds.h"

namespace app {

FrontEnd::~FrontEnd() {
    // Textures go before the renderer, the renderer before the window.
    art_.Release();
    // The renderer may hold the raw pointer to fonts_ it was created with; fonts_ is destroyed
    // only after this body, so it outlives the renderer.
    renderer_.reset();
    window_.reset();
}

std::unique_ptr<FrontEnd> FrontEnd::Create(engine::Engine& engine, const FrontEndOptions& options, std::string& error) {
    std::unique_ptr<FrontEnd> out(new FrontEnd());
    out->engine_ = &engine;
    out->clear_ = options.clearColor;
    out->fonts_ = std::make_unique<engine::render::TtfFonts>(options.fonts);
    if (out->fonts_->Available()) {
        out->metrics_ = std::make_shared<engine::render::TtfFontMetrics>(*out->fonts_);
    } else {
        // Without a usable font, texts are still measured, by fixed proportions.
        out->metrics_ = std::make_shared<engine::render::FixedFontMetrics>(0.55f, 0.8f, 0.2f);
    }
    if (options.headless) {
        if (options.captureFrames) {
            out->renderer_ = engine::render::SdlRenderer::CreateOffscreen(out->fonts_.get());
        }
        // Taken when no frames are wanted, and also when the offscreen renderer could not be
        // created.
        if (!out->renderer_) out->renderer_ = std::make_unique<engine::render::NullRenderer>();
        out->drawOnlyCaptures_ = options.captureFrames;
    } else {
        out->window_ = engine::render::SdlWindow::Open(options.window, error);
        // Nothing is bound in the project container yet, so a failed start leaves no reference
        // there to the destroyed front end.
        if (!out->window_) return nullptr;
        out->renderer_ = std::make_unique<engine::render::SdlRenderer>(out->window_->Renderer(), out->fonts_.get());
    }
    out->art_.Build(*out->renderer_, GameArt());
    // A canvas system the engine already has is reused, so there is no second one.
    auto* found = engine.GetSystem<engine::ui::CanvasSystem>();
    auto& canvases = found != nullptr ? *found : engine.AddSystem<engine::ui::CanvasSystem>(engine);
    out->canvases_ = &canvases;
    canvases.SetFontMetrics(out->metrics_);
    canvases.SetDefaultSpriteAsset(out->art_.Asset(game::art::kDefaultSpriteAsset));
    engine.ProjectContainer().BindInstance<engine::art::SpriteLibrary>(out->art_);
    engine.ProjectContainer().BindInstance<engine::ui::CanvasSystem>(canvases);
    engine.ProjectContainer().BindInstance<engine::render::IRenderer>(*out->renderer_);
    engine::log::Info("Front end ready: " + out->BackendName() + " renderer");
    return out;
}

std::string FrontEnd::BackendName() const {
    if (const auto* sdl = dynamic_cast<const engine::render::SdlRenderer*>(renderer_.get())) return sdl->BackendName();
    return "null";
}

void FrontEnd::SetEventHook(engine::render::SdlEventHook hook) {
    if (window_) window_->SetEventHook(std::move(hook));
}

// Without a window this stays true, so a loop that runs on the result goes on in a headless run.
bool FrontEnd::PumpEvents() { return window_ ? window_->PumpEvents() : true; }

void FrontEnd::Present() {
    // One request lets one frame through: the flag is cleared as soon as that frame starts.
    if (drawOnlyCaptures_ && !captureRequested_) return;
    captureRequested_ = false;
    renderer_->BeginFrame(clear_);
    // The scene is searched only while no live camera is held, so a camera that was destroyed is
    // replaced at the next drawn frame.
    if (!camera_.Alive()) {
        if (auto* camera = engine_->FindObjectOfType<game::OrthographicCamera>()) {
            camera_ = camera->GetHandle<game::OrthographicCamera>();
        }
    }
    const game::OrthographicCamera* camera = camera_.Get();
    engine::render::DrawSpriteRenderers(*engine_, *renderer_, camera != nullptr ? game::FieldWorldView(*camera) : view_);
    canvases_->Draw(*renderer_);
    renderer_->EndFrame();
}

void FrontEnd::RequestCapture() {
    // Both requests are needed: the flag makes a headless run draw the next frame, and the
    // renderer's own request makes it keep the pixels.
    captureRequested_ = true;
    renderer_->RequestCapture();
}

bool FrontEnd::SaveCapture(const std::string& path) {
    engine::render::PixelBuffer frame;
    if (!renderer_->ReadFrame(frame)) {
        engine::log::Error("No frame was captured for \"" + path + "\"");
        return false;
    }
    return engine::render::SavePng(frame, path);
}

}  // namespace app
