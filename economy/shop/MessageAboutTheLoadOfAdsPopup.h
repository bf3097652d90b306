#pragma once

#include <string_view>

#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {

// Tells the player that the rewarded ad is still loading; one at a time.
class MessageAboutTheLoadOfAdsPopup : public Window<MessageAboutTheLoadOfAdsPopup> {
public:
    static constexpr std::string_view ClassName = "MessageAboutTheLoadOfAdsPopup";

    // Takes the window manager, which it registers with.
    void Construct(WindowManager& windowManager);

    // Shows the notice at once unless one is open already.
    void Show();
    // The close button: closes the notice when it is open.
    void OnClose();

private:
    WindowManager* windowManager_ = nullptr;
};

}  // namespace game
