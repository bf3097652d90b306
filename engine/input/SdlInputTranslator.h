#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/ScreenMapping.h"

#include <array>
#include <cstdint>

union SDL_Event;

namespace engine::input {

// Turns SDL's mouse, touch and key events into the game's pointer and key
// events and submits them to the input system.
//
// The left mouse button is the mouse's contact; mouse moves count only while
// it is held (a phone has no hover). Up to five fingers are tracked, each
// given a fresh touch id (counting from 1) and the lowest free touch slot.
// SDL's mouse events synthesised from touches, and touches synthesised from
// the mouse, are dropped, so one finger never counts twice. Escape and the
// platform's back key are the back key. Losing the window's focus lets go of
// every pointer that is down, so no gesture is left hanging.
class SdlInputTranslator {
public:
    explicit SdlInputTranslator(InputSystem& input);
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // Translates one SDL event stamped with the realtime clock (seconds).
    // Returns true when the event produced game input.
    bool Translate(const SDL_Event& event, double realtimeSeconds);

    // Sets how window coordinates map to screen coordinates; call it when
    // the window or the canvas changes size.
    void SetScreenMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
    const ScreenMapping& Mapping() const { return mapping_; }

    // Lets go of every pointer that is down, at its last position.
    void ReleaseAll(double realtimeSeconds);

    // How many fingers are down now.
    int TouchesDown() const;
    bool MouseDown() const { return mouseDown_; }

private:
    struct Finger {
        bool down = false;
        std::int64_t device = 0;
        std::int64_t finger = 0;
        PointerEvent last;
    };

    bool OnMouseButton(const SDL_Event& event, double time);
    bool OnMouseMotion(const SDL_Event& event, double time);
    bool OnFinger(const SDL_Event& event, double time);
    bool OnKey(const SDL_Event& event, double time);
    void Submit(const PointerEvent& event) { input_.Submit(event); }

    InputSystem& input_;
    ScreenMapping mapping_;
    bool mouseDown_ = false;
    PointerEvent mouseLast_;
    std::array<Finger, MaxTouches> fingers_{};
    int nextTouchId_ = 1;
};

}  // namespace engine::input
