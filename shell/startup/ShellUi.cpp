/*
 * Builds the shell's images, texts and buttons as children of a given parent and returns
 * references for further styling. The localized builders reuse the plain ones: they create an
 * empty label, allow it to shrink, and attach a LocalizeUi that supplies the text. Sprites are
 * looked up through one helper that accepts missing art, so layouts can be built without any.
 */
#include "shell/startup/ShellUi.h"

#include "data/localization/LocalizeUi.h"
#include "shell/art/ArtIds.h"

namespace game::shell_ui {
namespace {

// How far a localized text may shrink, as a share of its font size.
constexpr float kShortestShare = 0.6f;

// The caption of a button, in the buttons' own look.
engine::ui::Text& AddCaption(engine::ui::Button& button, std::string caption, float fontSize) {
    // The label is a child of the button and, through AddText, takes no raycasts, so it does not
    // catch the presses meant for the button.
    auto& label = AddText(button, std::move(caption), fontSize, kLight, engine::ui::HorizontalAlignment::Center,
                          "Caption");
    label.Stretch(12, 6, 12, 10);
    label.SetBold(true);
    label.SetOutline({0.2f, 0.1f, 0.3f, 0.8f}, 3.0f);
    return label;
}

}  // namespace

engine::render::SpriteRef Sprite(const engine::art::SpriteLibrary* art, std::string_view id) {
    // A null library gives a null sprite, and the callers still create their image or button.
    return art != nullptr ? art->Find(id) : nullptr;
}

engine::ui::Image& AddImage(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view sprite,
                            engine::Color color, std::string name) {
    auto& image = parent.AddChild<engine::ui::Image>(std::move(name));
    image.SetSprite(Sprite(art, sprite));
    // The ids listed here are stretched as sliced sprites, and all others are drawn as simple
    // ones. A new sprite with borders must be added to this list, or its corners are distorted
    // when it is resized.
    image.SetType(sprite == game::art::kPanel || sprite == game::art::kPanelDark ||
                          sprite == game::art::kPanelHeader || sprite == game::art::kBarBack ||
                          sprite == game::art::kSlotFrame
                      ? engine::ui::ImageType::Sliced
                      : engine::ui::ImageType::Simple);
    image.SetColor(color);
    // Pictures are decoration here; a caller that wants one to receive input must switch this back
    // on.
    image.SetRaycastTarget(false);
    return image;
}

engine::ui::Text& AddText(engine::Object& parent, std::string text, float fontSize, engine::Color color,
                          engine::ui::HorizontalAlignment alignment, std::string name) {
    auto& label = parent.AddChild<engine::ui::Text>(std::move(name));
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment, engine::ui::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& AddButton(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view colour,
                              std::string caption, float fontSize, std::string name) {
    auto& button = parent.AddChild<engine::ui::Button>(std::move(name));
    button.SetSprite(Sprite(art, game::art::ButtonSpriteId(colour)));
    button.SetType(engine::ui::ImageType::Sliced);
    // An empty caption creates no label at all, which AddLocalizedButton relies on to add its own.
    if (!caption.empty()) AddCaption(button, std::move(caption), fontSize);
    return button;
}

LocalizeUi& Localize(engine::ui::Text& label, std::string key) {
    // The localizer is a child of the label it writes to, so it belongs to the same branch of the
    // tree and needs the handle below to find its target.
    auto& localize = label.AddChild<LocalizeUi>("Localize");
    localize.fieldName = std::move(key);
    localize.text = label.GetHandle<engine::ui::Text>();
    return localize;
}

engine::ui::Text& AddLocalizedText(engine::Object& parent, std::string key, float fontSize, engine::Color color,
                                   engine::ui::HorizontalAlignment alignment, std::string name) {
    // The label starts empty because its text comes from the localizer.
    auto& label = AddText(parent, "", fontSize, color, alignment, std::move(name));
    // A translation may be longer than the text the layout was made for.
    label.SetAutoSize(fontSize * kShortestShare);
    Localize(label, std::move(key));
    return label;
}

engine::ui::Button& AddLocalizedButton(engine::Object& parent, const engine::art::SpriteLibrary* art,
                                       std::string_view colour, std::string key, float fontSize, std::string name) {
    // The empty caption keeps AddButton from making a label; otherwise the button would carry two.
    auto& button = AddButton(parent, art, colour, "", fontSize, std::move(name));
    // A caption keeps to one line and shrinks to fit its button in every language.
    auto& caption = AddCaption(button, "", fontSize);
    caption.SetWordWrap(false);
    // At the default size of 44 the caption may shrink to 44 * 0.6 = 26.4.
    caption.SetAutoSize(fontSize * kShortestShare);
    Localize(caption, std::move(key));
    return button;
}

}  // namespace game::shell_ui
