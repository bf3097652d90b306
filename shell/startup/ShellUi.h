#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/art/ArtIds.h"

#include <string>
#include <string_view>

namespace game {
class LocalizeUi;
}

// Small builders of the shell's interface pieces (loading screen, settings
// window, console): images from the generated art, texts and buttons.
namespace game::shell_ui {

// The sprite of an art id, or none without art (headless tests).
engine::render::SpriteRef Sprite(const engine::art::SpriteLibrary* art, std::string_view id);

// An image child with a sprite (sliced when the sprite has borders) and a colour.
engine::ui::Image& AddImage(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view sprite,
                            engine::Color color = {1, 1, 1, 1}, std::string name = "Image");

// A text child.
engine::ui::Text& AddText(engine::Object& parent, std::string text, float fontSize,
                          engine::Color color = {1, 1, 1, 1},
                          engine::ui::HorizontalAlignment alignment = engine::ui::HorizontalAlignment::Center,
                          std::string name = "Text");

// A button child with a caption; colour is one of game::art::kButtonColours.
engine::ui::Button& AddButton(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view colour,
                              std::string caption, float fontSize = 44.0f, std::string name = "Button");

// Makes a label show the text of a localization key in the current language,
// from its start and again after every language change.
LocalizeUi& Localize(engine::ui::Text& label, std::string key);
// A text child that shows the text of a localization key.
engine::ui::Text& AddLocalizedText(engine::Object& parent, std::string key, float fontSize,
                                   engine::Color color = {1, 1, 1, 1},
                                   engine::ui::HorizontalAlignment alignment = engine::ui::HorizontalAlignment::Center,
                                   std::string name = "Text");
// A button child whose caption shows the text of a localization key.
engine::ui::Button& AddLocalizedButton(engine::Object& parent, const engine::art::SpriteLibrary* art,
                                       std::string_view colour, std::string key, float fontSize = 44.0f,
                                       std::string name = "Button");

// The game's text colours.
inline constexpr engine::Color kInk{0.24f, 0.13f, 0.36f, 1};
inline constexpr engine::Color kLight{1, 0.97f, 0.92f, 1};

}  // namespace game::shell_ui
