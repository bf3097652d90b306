/*
 * Building blocks for the god popups: a text that shrinks to fit, a dimmed panel with a titled
 * header, and a close button. Each function adds its objects under the given parent and answers a
 * reference to the piece the caller goes on to fill or wire up. The panel's title falls back to
 * the fitted text when there is no key to localize.
 */
#include "gods/ui/view/GodUiKit.h"

#include "engine/art/ArtIds.h"

namespace game::god_ui {

using namespace shell_ui;
namespace art = engine::art;
namespace ui = engine::ui;

ui::Text& AddFittedText(engine::Object& parent, const art::SpriteLibrary* library, float fontSize, engine::Color color,
                        ui::HorizontalAlignment alignment, std::string name, float minSize) {
    ui::Text& text = AddText(parent, "", fontSize, color, alignment, std::move(name));
    // Without a minimum of its own the text may shrink to half its size: 48 goes down to 24.
    text.SetAutoSize(minSize > 0.0f ? minSize : fontSize * 0.5f);
    if (library != nullptr) text.SetSpriteAsset(library->Asset(art::kDefaultSpriteAsset));
    return text;
}

ui::Image& AddPopupPanel(engine::Object& parent, const art::SpriteLibrary* library, const char* titleKey,
                         engine::Vec2 size, ui::Text** titleOut) {
    auto& dim = AddImage(parent, library, art::kWhite, {0.08f, 0.02f, 0.12f, 0.6f}, "Dim");
    dim.Stretch();
    dim.SetRaycastTarget(true);
    auto& panel = AddImage(parent, library, art::kPanel, {1, 1, 1, 1}, "Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, size);
    panel.SetRaycastTarget(true);
    auto& header = AddImage(panel, library, art::kPanelHeader, {1, 1, 1, 1}, "Header");
    header.Place({0.5f, 0}, {0, -40}, {680, 130}, {0.5f, 0});
    ui::Text* title = nullptr;
    if (titleKey != nullptr && titleKey[0] != '\0') {
        title = &AddLocalizedText(header, titleKey, 56, kLight, ui::HorizontalAlignment::Center, "Title");
    } else {
        // With a null or empty key the title starts blank, and the caller sets it through
        // titleOut. The SetAutoSize(30) below replaces the minimum of 28 given here.
        title = &AddFittedText(header, library, 56, kLight, ui::HorizontalAlignment::Center, "Title");
    }
    title->Stretch(30, 10, 30, 10);
    title->SetBold(true);
    title->SetAutoSize(30);
    title->SetWordWrap(false);
    title->SetOutline({0.3f, 0.1f, 0.4f, 1}, 5);
    if (titleOut != nullptr) *titleOut = title;
    return panel;
}

ui::Button& AddCloseButton(engine::Object& panel, const art::SpriteLibrary* library) {
    auto& close = AddButton(panel, library, "Red", "", 0, "Close");
    close.Place({1, 0}, {-20, 20}, {110, 110}, {1, 0});
    AddImage(close, library, art::kCloseIcon, {1, 1, 1, 1}, "Icon").Stretch(18, 18, 18, 18);
    return close;
}

}  // namespace game::god_ui
