#pragma once

#include "foundation/sound/GameSounds.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string_view>

namespace game {


// The warning before a god reset that takes grid levels away: Continue goes
// on to the reset's ad, closing it cancels.
class YouWillLoseSomeOfYourDollsMessagePopup : public Window<YouWillLoseSomeOfYourDollsMessagePopup> {
public:
    static constexpr std::string_view ClassName = "YouWillLoseSomeOfYourDollsMessagePopup";

    // Takes the window manager (which it registers with) and the sounds (optional).
    void Construct(WindowManager& windowManager, GameSounds* sounds);

    // Plays the opening sound and shows the popup at once.
    void Show();
    // The Continue button: tells its listeners; the popup stays open.
    void OnContinueButton();
    // The close control: tells its listeners, then closes.
    void OnClose();

    engine::Event<YouWillLoseSomeOfYourDollsMessagePopup&> ContinueButtonClick;
    engine::Event<YouWillLoseSomeOfYourDollsMessagePopup&> BeforeCloseHandler;

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
};

}  // namespace game
