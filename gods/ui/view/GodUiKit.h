#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "shell/startup/ShellUi.h"

#include <string>

namespace game::god_ui {

// A text that shrinks to fit its rectangle and draws the game's inline
// sprites (crystal, gold, experience).
engine::ui::Text& AddFittedText(engine::Object& parent, const engine::art::SpriteLibrary* art, float fontSize,
                                engine::Color color, engine::ui::HorizontalAlignment alignment, std::string name,
                                float minSize = 0.0f);
// A dimmed full-screen layer that takes the taps, with a panel and a title
// of a localization key on its header; answers the panel.
engine::ui::Image& AddPopupPanel(engine::Object& parent, const engine::art::SpriteLibrary* art, const char* titleKey,
                                 engine::Vec2 size, engine::ui::Text** title = nullptr);
// The red round close button at the panel's top right.
engine::ui::Button& AddCloseButton(engine::Object& panel, const engine::art::SpriteLibrary* art);

inline constexpr engine::Color kMuted{0.45f, 0.36f, 0.55f, 1};
inline constexpr engine::Color kGreen{0.29f, 0.55f, 0.0f, 1};

}  // namespace game::god_ui
