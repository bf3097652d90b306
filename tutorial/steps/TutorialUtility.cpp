/*
 * Greys out and disables a set of buttons held by handle, then reverses both, skipping those whose
 * handle no longer resolves.
 */
#include "tutorial/steps/TutorialUtility.h"

#include <memory>
#include <string>

namespace game {

TutorialUtility::TutorialUtility()
    : grayscale_(std::make_shared<engine::render::Material>(std::string(engine::render::kGrayscaleShader))) {}

void TutorialUtility::BlockingTopUiButtons() {
    blocked_ = true;
    for (const auto& handle : buttons_) {
        if (auto* button = handle.Get()) button->SetInteractable(false);
    }
    SetGrayscale(true);
}

void TutorialUtility::UnblockingTopUiButtons() {
    blocked_ = false;
    // No earlier state is kept, so a button disabled before the block also becomes interactable
    // here.
    for (const auto& handle : buttons_) {
        if (auto* button = handle.Get()) button->SetInteractable(true);
    }
    SetGrayscale(false);
}

// Changes only the material, not interactability or blocked_; all the buttons share the one
// grayscale_ instance.
void TutorialUtility::SetGrayscale(bool grey) {
    for (const auto& handle : buttons_) {
        if (auto* button = handle.Get()) button->SetMaterial(grey ? grayscale_ : nullptr);
    }
}

}  // namespace game
