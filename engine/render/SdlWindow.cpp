#include "engine/render/SdlWindow.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <string_view>

namespace engine::render {

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> out(new SdlWindow());
    // SDL falls back to its invisible "offscreen" driver when it finds no
    // display; a window nobody can see is no window, unless asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string_view(driver) == "offscreen" &&
        (wanted == nullptr || std::string_view(wanted) != "offscreen")) {
        error = "no display found";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    out->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (out->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;  // the destructor stops the video part again
    }
    SDL_SetWindowMinimumSize(out->window_, 180, 320);
    if (settings.allowHardware) {
        out->renderer_ =
            SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        out->accelerated_ = out->renderer_ != nullptr;
    }
    if (out->renderer_ == nullptr) {
        out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (out->renderer_ == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(out->renderer_, kCanvasWidth, kCanvasHeight);
    log::Info(std::string("Window open on the \"") + (driver != nullptr ? driver : "unknown") + "\" video driver");
    return out;
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (hook_) hook_(event);
        if (event.type == SDL_QUIT) quit_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
    }
    return !quit_;
}

}  // namespace engine::render
