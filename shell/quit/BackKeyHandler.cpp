#include "shell/quit/BackKeyHandler.h"

#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "foundation/sound/GameSounds.h"
#include "shell/quit/QuitConfirmationPopup.h"
#include "shell/windows/WindowManager.h"

#include <vector>

namespace game {

void BackKeyHandler::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BackKeyHandler::Construct(engine::input::InputSystem& input, WindowManager& windowManager,
                               QuitConfirmationPopup& quit, GameSounds* sounds) {
    windows_ = &windowManager;
    quit_ = &quit;
    sounds_ = sounds;
    back_ = input.BackPressed.Subscribe([this](double) { OnBack(); });
}

void BackKeyHandler::OnBack() {
    if (windows_ == nullptr) return;
    if (sounds_ != nullptr) {
        if (SoundSource* click = sounds_->Find(GameSounds::Click)) click->Play(this);
    }
    const std::vector<engine::Handle<window_module::Window>> open = windows_->OpenedWindows();
    if (!open.empty()) {
        // A window already closing takes the key without another close.
        if (window_module::Window* top = open.back().Get()) top->Close(false);
        return;
    }
    if (quit_ != nullptr) quit_->Show();
}

}  // namespace game
