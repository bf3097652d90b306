#include "shell/quit/BackKeyHandler.h"

#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "shell/quit/QuitConfirmationPopup.h"
#include "shell/windows/WindowManager.h"

#include <string_view>
#include <vector>

namespace game {

void BackKeyHandler::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BackKeyHandler::Construct(engine::input::InputSystem& input, WindowManager& windowManager,
                               QuitConfirmationPopup& quit) {
    windows_ = &windowManager;
    quit_ = &quit;
    back_ = input.BackPressed.Subscribe([this](double) { OnBack(); });
}

void BackKeyHandler::OnBack() {
    if (windows_ == nullptr) return;
    const std::vector<engine::Handle<window_module::Window>> open = windows_->OpenedWindows();
    if (open.empty()) {
        if (quit_ != nullptr) quit_->Show();
        return;
    }
    const window_module::Window* top = open.back().Get();
    if (top == nullptr) return;
    // Nothing happens when the button takes no taps now (a spin, a tutorial step).
    if (engine::ui::Button* close = CloseButtonOf(*top)) close->Click();
}

engine::ui::Button* BackKeyHandler::CloseButtonOf(const engine::Object& window) {
    // The window kit names the round close button "Close"; full-screen
    // windows have a "Back" button in its place.
    for (const auto& child : window.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* button = dynamic_cast<engine::ui::Button*>(child.get())) {
            const std::string_view name = button->Name();
            if (name == "Close" || name == "Back") return button;
        }
        if (engine::ui::Button* found = CloseButtonOf(*child)) return found;
    }
    return nullptr;
}

}  // namespace game
