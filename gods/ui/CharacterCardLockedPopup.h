#pragma once

#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string_view>

namespace game {

// Tells that a god's card cannot be opened yet.
class CharacterCardLockedPopup : public Window<CharacterCardLockedPopup> {
public:
    static constexpr std::string_view ClassName = "CharacterCardLockedPopup";

    void Construct(WindowManager& windowManager);
    // Shows the popup unless it is open.
    void Show();
    // Closes it at once when open.
    void OnCloseClick();

private:
    WindowManager* windowManager_ = nullptr;
};

}  // namespace game
