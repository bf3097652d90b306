#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::art {
class SpriteLibrary;
}

namespace game::economy_look {

// The parts every economy popup shares: a dimmed backdrop, a panel with a
// header and its title, and a round close button at the top right.
struct PopupFrame {
    engine::ui::Image* panel = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* close = nullptr;
};

// Builds the frame on the view canvas; the panel has the size given and the
// title shows the localization key's text.
PopupFrame AddPopupFrame(engine::ui::Canvas& view, const engine::art::SpriteLibrary* art, float width, float height,
                         std::string titleKey);
// A button with an icon at its left and a caption.
engine::ui::Button& AddIconButton(engine::Object& parent, const engine::art::SpriteLibrary* art,
                                  std::string_view colour, std::string_view icon, std::string name,
                                  engine::ui::Text** caption);
// Starts the opening tween of a panel: it grows from 80% with a small overshoot.
void PlayOpenTween(engine::ui::Image& panel);
// The closing animation of a window whose state is already Inactive: the
// panel shrinks and fades, then the window's object is hidden unless the
// window opened again meanwhile.
std::function<void()> CloseTween(engine::ui::Image& panel, engine::Object& window,
                                 std::function<bool()> isOpen);

}  // namespace game::economy_look
