#pragma once

#include "engine/signal/Event.h"

#include <string>

namespace game {

// The god window's daily tasks page, which the side activities draw: the
// hub shows it for a god when its daily-task button is pressed and hides it
// when it leaves that page.
class IDailyTasksPage {
public:
    virtual ~IDailyTasksPage() = default;

    // Shows the god's daily tasks (her record made when she has none).
    virtual void ShowFor(const std::string& godId) = 0;
    virtual void Hide() = 0;
    // Raised by the page's back button: the hub returns to its main page.
    virtual engine::Event<>& BackPressed() = 0;
};

}  // namespace game
