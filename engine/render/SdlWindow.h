#pragma once

#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine::render {

// Receives every SDL event the window pumps (pointer, keys, window changes),
// before the window looks at it for quitting.
using SdlEventHook = std::function<void(const SDL_Event&)>;

// How the game window opens.
struct WindowSettings {
    std::string title = "Poppet";
    int width = 540;
    int height = 960;
    // False: use SDL's software renderer even where a hardware one exists.
    bool allowHardware = true;
};

// The resizable portrait game window with its SDL renderer, which scales the
// 1080x1920 logical canvas into the window. SDL's video part is started by
// Open and stopped when the window goes.
class SdlWindow {
public:
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window; null, with the reason in error, when there is no
    // display or no renderer.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    // True when a display a window can open on is there: SDL's video part
    // starts on a driver that shows something, and is stopped again. False,
    // with the reason in error, otherwise. Nothing is logged.
    static bool DisplayAvailable(std::string& error);

    SDL_Window* Native() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // True when the renderer is a hardware one.
    bool IsAccelerated() const { return accelerated_; }

    void SetEventHook(SdlEventHook hook) { hook_ = std::move(hook); }
    // Hands every waiting event to the hook; false once the window was
    // closed (or the process asked to quit).
    bool PumpEvents();
    bool QuitRequested() const { return quit_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    bool quit_ = false;
    SdlEventHook hook_;
};

}  // namespace engine::render
