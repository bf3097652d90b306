#include "shell/startup/ShellUi.h"

namespace game::shell_ui {

engine::render::SpriteRef Sprite(const engine::art::SpriteLibrary* art, std::string_view id) {
    return art != nullptr ? art->Find(id) : nullptr;
}

engine::ui::Image& AddImage(engine::Object& parent, const engine::art::SpriteLibrary* art, std::string_view sprite,
                            engine::Color color, std::string name) {
    auto& image = parent.AddChild<engine::ui::Image>(std::move(name));
    image.SetSprite(Sprite(art, sprite));
    image.SetType(sprite == engine::art::kPanel || sprite == engine::art::kPanelDark ||
                          sprite == engine::art::kPanelHeader || sprite == engine::art::kBarBack ||
                          sprite == engine::art::kSlotFrame
                      ? engine::ui::ImageType::Sliced
                      : engine::ui::ImageType::Simple);
    image.SetColor(color);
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
    button.SetSprite(Sprite(art, engine::art::ButtonSpriteId(colour)));
    button.SetType(engine::ui::ImageType::Sliced);
    if (!caption.empty()) {
        auto& label = AddText(button, std::move(caption), fontSize, kLight, engine::ui::HorizontalAlignment::Center,
                              "Caption");
        label.Stretch(12, 6, 12, 10);
        label.SetBold(true);
        label.SetOutline({0.2f, 0.1f, 0.3f, 0.8f}, 3.0f);
    }
    return button;
}

}  // namespace game::shell_ui
