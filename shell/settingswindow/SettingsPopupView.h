#pragma once

#include "engine/signal/Connection.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class SettingsPopup;

// The settings window's look: a panel with the three volume sliders, the
// language drop-down, the reset button with its confirmation, the close
// button and the version label, which hides the console's switch. It is a
// child of the window and wires every control to it.
class SettingsPopupView : public engine::ui::Canvas {
public:
    explicit SettingsPopupView(std::string name = "SettingsPopupView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the view under the window and hands the window its controls.
    static SettingsPopupView& Build(SettingsPopup& popup, const engine::art::SpriteLibrary* art);

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace game
