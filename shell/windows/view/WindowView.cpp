/*
 * Wires a button to a click sound and an action, looking up the sounds at each click, so
 * SetClickSounds also affects buttons wired earlier.
 */
#include "shell/windows/view/WindowView.h"

#include "foundation/sound/GameSounds.h"

namespace game {

void WindowView::OnClick(engine::ui::Button& button, std::function<void()> action) {
    connections_.push_back(button.OnClick().Subscribe([this, action = std::move(action)] {
        if (clickSounds_ != nullptr) {
            if (SoundSource* click = clickSounds_->Find(GameSounds::Click)) click->Play(this);
        }
        if (action) action();
    }));
}

}  // namespace game
