#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "shell/windows/module/IWindow.h"

namespace game::window_module {

// One argument of a window look-up: a window id, or a window class, which
// matches windows of exactly that class (not of classes derived from it).
class WindowQuery {
public:
    // Matches every window with this id.
    WindowQuery(std::string windowId) : windowId_(std::move(windowId)), type_(typeid(void)) {}  // NOLINT: ids read as queries
    WindowQuery(const char* windowId) : WindowQuery(std::string(windowId)) {}                  // NOLINT

    // Matches every window whose run-time class is exactly T.
    template <class T>
    static WindowQuery OfType() {
        static_assert(std::is_base_of_v<IWindow, T>, "IWindow types supported only.");
        return WindowQuery(std::type_index(typeid(T)));
    }

    // True when the window answers this query.
    bool Matches(const IWindow& window) const {
        if (byType_) {
            return std::type_index(typeid(window)) == type_;
        }
        return window.WindowId() == windowId_;
    }

private:
    explicit WindowQuery(std::type_index type) : type_(type), byType_(true) {}

    std::string windowId_;
    std::type_index type_;
    bool byType_ = false;
};

}  // namespace game::window_module
