#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace game {

// Lets a button take taps or not; one that takes none is drawn grey, its
// icons too, as the bottom bar greys its buttons.
inline void SetGreyedInteractable(engine::ui::Button& button, bool interactable) {
    static const engine::render::MaterialRef grey =
        std::make_shared<engine::render::Material>(std::string(engine::render::kGrayscaleShader));
    button.SetInteractable(interactable);
    const engine::render::MaterialRef material = interactable ? nullptr : grey;
    button.SetMaterial(material);
    for (const auto& child : button.Children()) {
        if (auto* graphic = dynamic_cast<engine::ui::Graphic*>(child.get())) graphic->SetMaterial(material);
    }
}

}  // namespace game
