#pragma once

#include <string_view>

#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {

// Offers the player a reward for watching an ad. Nothing in the game opens it
// yet; it is there for the features that will.
class OfferForSeeRewardAds : public Window<OfferForSeeRewardAds> {
public:
    static constexpr std::string_view ClassName = "OfferForSeeRewardAds";

    // Takes the window manager, which it registers with.
    void Construct(WindowManager& windowManager);
    // Shows the offer at once.
    void Show();
    // The close button.
    void OnClose();

private:
    WindowManager* windowManager_ = nullptr;
};

}  // namespace game
