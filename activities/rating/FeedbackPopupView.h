#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/windows/view/WindowView.h"

#include <array>
#include <string>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class FeedbackPopup;
class GameSounds;

// The rating prompt's look: a heart over the question, a row of five star
// buttons ("Star1".."Star5", each with its faded and gold picture and its
// sparkle), the rate button ("Rate", grey until a star is chosen) and the
// close button ("Close", the exit). It redraws when the popup changes.
class FeedbackPopupView : public WindowView {
public:
    explicit FeedbackPopupView(std::string name = "FeedbackPopupView") : WindowView(std::move(name)) {}

    static FeedbackPopupView& Build(FeedbackPopup& popup, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds for the buttons' clicks.
    void Construct(GameSounds* sounds);

private:
    struct StarView {
        engine::Handle<engine::ui::Image> fade;
        engine::Handle<engine::ui::Image> gold;
        engine::Handle<engine::ui::Image> sparkle;
    };

    void Redraw();

    FeedbackPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::array<StarView, 5> stars_;
    engine::Handle<engine::ui::Button> rate_;
};

}  // namespace game
