#include "engine/render/SdlWindow.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowPlacement.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::render {
namespace {

// True when a Wayland compositor's socket can be there. Without one,
// libwayland prints its own complaint while SDL probes for it.
bool WaylandReachable() {
    if (const char* socket = std::getenv("WAYLAND_SOCKET"); socket != nullptr && *socket != '\0') return true;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    std::error_code ignored;
    if (display != nullptr && display[0] == '/') return std::filesystem::exists(display, ignored);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    const std::string name = display != nullptr && *display != '\0' ? display : "wayland-0";
    return std::filesystem::exists(std::filesystem::path(runtime) / name, ignored);
}

// Starts SDL's video part. The driver named by SDL_VIDEODRIVER is SDL's
// own business; otherwise the drivers are tried in SDL's order, leaving out
// those that show nothing (offscreen, dummy) and Wayland when no
// compositor can be reached, so that nothing but the game speaks when there
// is no display. False, with SDL's reason, when none starts.
bool StartVideo(std::string& error) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (wanted != nullptr && *wanted != '\0') {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    const bool wayland = WaylandReachable();
    error = "no display found";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev" || (name == "wayland" && !wayland)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::string(name).c_str());
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started) return true;
    }
    return false;
}

// True when the video driver SDL started shows something: SDL falls back to
// its invisible "offscreen" driver when it finds no display, and a window
// nobody can see is no window, unless asked for.
bool DriverShows(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string_view(driver) == "offscreen" &&
        (wanted == nullptr || std::string_view(wanted) != "offscreen")) {
        error = "no display found";
        return false;
    }
    return true;
}

}  // namespace

SdlWindow::~SdlWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::DisplayAvailable(std::string& error) {
    if (!StartVideo(error)) return false;
    const bool shows = DriverShows(error);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (!StartVideo(error)) return nullptr;
    std::unique_ptr<SdlWindow> out(new SdlWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!DriverShows(error)) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The renderer draws in two dimensions and never tests depth or
    // stencil: asked for none, the driver keeps no such buffer beside the
    // window's colours (a 32-bit depth buffer of a full-screen window is
    // megabytes that are never read).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // The largest portrait window the first display's free area takes; the
    // settings' size where the display cannot tell.
    WindowRect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), settings.width,
                     settings.height};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        place = PlacePortraitWindow({usable.x, usable.y, usable.w, usable.h});
    }
    out->window_ = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width, place.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (out->window_ == nullptr) {
        error = SDL_GetError();
        return nullptr;  // the destructor stops the video part again
    }
    SDL_SetWindowMinimumSize(out->window_, kMinimumWindowWidth, kMinimumWindowHeight);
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
