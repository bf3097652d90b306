#pragma once

#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class GameSounds;

// The drawn look of a window: a canvas under the window's object that keeps
// the connections of its buttons for as long as it lives.
class WindowView : public engine::ui::Canvas {
public:
    explicit WindowView(std::string name) : engine::ui::Canvas(std::move(name)) {}

    // Runs the action on every click of the button while the view lives,
    // after the click sound when the view has the game's sounds.
    void OnClick(engine::ui::Button& button, std::function<void()> action);

protected:
    // The sounds the buttons click with; none leaves them silent.
    void SetClickSounds(GameSounds* sounds) { clickSounds_ = sounds; }

    std::vector<engine::Connection> connections_;

private:
    GameSounds* clickSounds_ = nullptr;
};

}  // namespace game
