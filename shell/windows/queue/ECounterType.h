#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace game {

// The busy counters: what is on screen now. Tutorial counts running
// tutorials; Popup and CoreWindow count windows the popup queue shows.
enum class ECounterType : std::int32_t {
    None = 0,
    Tutorial = 1,
    Popup = 2,
    CoreWindow = 3,
    MetaWindow = 4,
};

// Every counter, in the order of its value.
inline constexpr ECounterType AllCounterTypes[] = {ECounterType::None, ECounterType::Tutorial, ECounterType::Popup,
                                                   ECounterType::CoreWindow, ECounterType::MetaWindow};

// The member name of a counter, as the logs write it.
constexpr const char* ToString(ECounterType counter) {
    switch (counter) {
        case ECounterType::None: return "None";
        case ECounterType::Tutorial: return "Tutorial";
        case ECounterType::Popup: return "Popup";
        case ECounterType::CoreWindow: return "CoreWindow";
        case ECounterType::MetaWindow: return "MetaWindow";
    }
    return "Unknown";
}

// The value of every counter.
using CounterMap = std::map<ECounterType, int>;
// A test over the counters, such as "no queued window is shown".
using CounterCondition = std::function<bool(const CounterMap&)>;

}  // namespace game
