/*
 * Sets the strength of the vignette first, so that it holds even when the choice below finds
 * nothing, then picks a background and remembers it.
 */
#include "shell/startup/BackgroundController.h"

#include "engine/log/Log.h"
#include "foundation/collections/ListExtensions.h"

namespace game {

void BackgroundController::Launch() {
    if (engine::ui::Graphic* vignette = vignetteEffect.Get()) {
        engine::Color color = vignette->GetColor();
        // Only the alpha is replaced; red, green and blue stay as the scene set them.
        color.a = vignetteEffectVolume;
        vignette->SetColor(color);
    }
    if (backgrounds.empty() || random_ == nullptr) {
        engine::log::Error("BackgroundController has no backgrounds to choose from");
        return;
    }
    chosen_ = ListExtensions::GetRandom(backgrounds, *random_);
    if (engine::Object* background = chosen_.Get()) background->SetActive(true);
}

}  // namespace game
