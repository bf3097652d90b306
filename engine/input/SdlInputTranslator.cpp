/*
 * Turns SDL events into pointer and key events and hands them to the input system at once.
 * Translate picks a handler by event type; the mouse and finger handlers compare the event with
 * the remembered state and drop what does not fit it, and moves and finger releases build on the
 * last event sent. That state is updated before each pointer event is submitted, so a listener
 * that asks during delivery sees the new state. ReleaseAll ends open contacts through the same
 * state.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>

namespace engine::input {

// Only a reference is kept, so the input system must outlive the translator.
SdlInputTranslator::SdlInputTranslator(InputSystem& input) : input_(input) {}

bool SdlInputTranslator::Translate(const SDL_Event& event, double realtimeSeconds) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouseButton(event, realtimeSeconds);
        case SDL_MOUSEMOTION:
            return OnMouseMotion(event, realtimeSeconds);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return OnFinger(event, realtimeSeconds);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event, realtimeSeconds);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(realtimeSeconds);
            return false;
        default:
            return false;
    }
}

bool SdlInputTranslator::OnMouseButton(const SDL_Event& event, double time) {
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) return false;  // a second press, or a release of a press we never saw
    mouseDown_ = down;
    PointerEvent pointer;
    pointer.device = PointerDevice::Mouse;
    pointer.contact = down;
    pointer.position = mapping_.FromWindow({static_cast<float>(button.x), static_cast<float>(button.y)});
    // The mouse has no pressure of its own, so a held button counts as full pressure.
    pointer.pressure = down ? 1.0f : 0.0f;
    pointer.time = time;
    mouseLast_ = pointer;
    Submit(pointer);
    return true;
}

bool SdlInputTranslator::OnMouseMotion(const SDL_Event& event, double time) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
    // Starting from the last event keeps the device, contact and pressure; only position and time
    // change unless the button turns out to be up.
    PointerEvent pointer = mouseLast_;
    pointer.position = mapping_.FromWindow({static_cast<float>(motion.x), static_cast<float>(motion.y)});
    pointer.time = time;
    if ((motion.state & SDL_BUTTON_LMASK) == 0) {
        // The button went up where SDL could not tell us (outside the window).
        mouseDown_ = false;
        // With mouseDown_ cleared as well, a button-up that still arrives later is dropped by
        // OnMouseButton, so the release is sent once.
        pointer.contact = false;
        pointer.pressure = 0.0f;
    }
    mouseLast_ = pointer;
    Submit(pointer);
    return true;
}

bool SdlInputTranslator::OnFinger(const SDL_Event& event, double time) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return false;
    const auto device = static_cast<std::int64_t>(touch.touchId);
    const auto fingerId = static_cast<std::int64_t>(touch.fingerId);

    Finger* finger = nullptr;
    for (Finger& candidate : fingers_) {
        // The finger id is matched together with its device, so equal ids on two touch devices
        // stay apart.
        if (candidate.down && candidate.device == device && candidate.finger == fingerId) {
            finger = &candidate;
            break;
        }
    }
    const Vec2 position = mapping_.FromNormalized({touch.x, touch.y});

    if (event.type == SDL_FINGERDOWN) {
        if (finger != nullptr) return false;  // already down: SDL repeated itself
        for (int slot = 0; slot < MaxTouches; ++slot) {
            // With slots 0 and 2 down, the next finger gets slot 1.
            if (fingers_[slot].down) continue;
            Finger& fresh = fingers_[slot];
            fresh.down = true;
            fresh.device = device;
            fresh.finger = fingerId;
            fresh.last = PointerEvent{};
            fresh.last.device = PointerDevice::Touch;
            fresh.last.touchIndex = slot;
            // Slots are reused but ids count on, so a listener can tell a new touch in slot 0 from
            // the one before it.
            fresh.last.touchId = nextTouchId_++;
            fresh.last.contact = true;
            fresh.last.position = position;
            fresh.last.pressure = touch.pressure;
            fresh.last.time = time;
            Submit(fresh.last);
            return true;
        }
        return false;  // every slot is taken: the finger is ignored for its whole life
    }

    // Moves and releases of a finger without a slot end here, be it one over the limit or one that
    // ReleaseAll has already let go.
    if (finger == nullptr) return false;
    PointerEvent pointer = finger->last;
    pointer.position = position;
    pointer.time = time;
    if (event.type == SDL_FINGERUP) {
        pointer.contact = false;
        pointer.pressure = 0.0f;
        finger->down = false;
    } else {
        pointer.pressure = touch.pressure;
    }
    finger->last = pointer;
    Submit(pointer);
    return true;
}

bool SdlInputTranslator::OnKey(const SDL_Event& event, double time) {
    const SDL_KeyboardEvent& keyboard = event.key;
    KeyEvent key;
    key.keyCode = keyboard.keysym.sym;
    // Other keys are submitted as well; listeners tell them apart by keyCode.
    key.key = (keyboard.keysym.sym == SDLK_ESCAPE || keyboard.keysym.sym == SDLK_AC_BACK) ? Key::Back : Key::Unknown;
    key.pressed = event.type == SDL_KEYDOWN;
    key.repeat = keyboard.repeat != 0;
    key.time = time;
    input_.Submit(key);
    return true;
}

// A button or finger may physically still be down afterwards. Its moves are then ignored until a
// new press arrives, because the state here already says it is up.
void SdlInputTranslator::ReleaseAll(double realtimeSeconds) {
    if (mouseDown_) {
        mouseDown_ = false;
        PointerEvent pointer = mouseLast_;
        pointer.contact = false;
        pointer.pressure = 0.0f;
        pointer.time = realtimeSeconds;
        mouseLast_ = pointer;
        Submit(pointer);
    }
    for (Finger& finger : fingers_) {
        if (!finger.down) continue;
        finger.down = false;
        PointerEvent pointer = finger.last;
        pointer.contact = false;
        pointer.pressure = 0.0f;
        pointer.time = realtimeSeconds;
        finger.last = pointer;
        Submit(pointer);
    }
}

int SdlInputTranslator::TouchesDown() const {
    int count = 0;
    for (const Finger& finger : fingers_) count += finger.down ? 1 : 0;
    return count;
}

}  // namespace engine::input
