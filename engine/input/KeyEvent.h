#pragma once

#include <cstdint>

namespace engine::input {

// The keys the game gives a meaning to; every other key is Unknown.
enum class Key { Unknown, Back };

// One key going down, repeating or going up.
struct KeyEvent {
    Key key = Key::Unknown;
    std::int32_t keyCode = 0;  // the platform's key code, for keys without a meaning here
    bool pressed = false;
    bool repeat = false;
    double time = 0.0;  // seconds of the realtime clock
};

}  // namespace engine::input
