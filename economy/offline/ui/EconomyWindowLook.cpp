/*
 * Builds the parts that economy popups share and animates their panel. AddPopupFrame hands back
 * pointers to the title, panel and close button it added to the view. PlayOpenTween grows the
 * panel, and the action made by CloseTween shrinks it and then hides the window.
 */
#include "economy/offline/ui/EconomyWindowLook.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game::economy_look {

using namespace shell_ui;
namespace ui = engine::ui;

PopupFrame AddPopupFrame(ui::Canvas& view, const art::SpriteLibrary* library, float width, float height,
                         std::string titleKey) {
    PopupFrame frame;
    window_view::AddDim(view, library, {0.08f, 0.02f, 0.12f, 0.55f});
    ui::Image& panel = window_view::AddPanel(view, library, {0, 0}, {width, height});
    // The header and the close button hang on the panel, so they scale with it in the open and
    // close tweens; the dim belongs to the view and keeps its size.
    ui::Image& header = window_view::AddPanelHeader(panel, library, 680);
    frame.title = &window_view::AddTitle(header, std::move(titleKey), 60);
    frame.panel = &panel;
    frame.close = &window_view::AddCloseButton(panel, library);
    return frame;
}

ui::Button& AddIconButton(engine::Object& parent, const art::SpriteLibrary* library, std::string_view colour,
                          std::string_view icon, std::string name, ui::Text** caption) {
    auto& button = AddButton(parent, library, colour, "", 0, std::move(name));
    auto& picture = AddImage(button, library, icon, {1, 1, 1, 1}, "Icon");
    picture.Place({0, 0.5f}, {24, 0}, {84, 84}, {0, 0.5f});
    auto& text = AddText(button, "", 50, kLight, ui::HorizontalAlignment::Center, "Caption");
    // Starts at 110 to clear the icon, which ends at 24 + 84 = 108.
    text.Stretch(110, 0, 16, 0);
    text.SetBold(true);
    text.SetOutline({0.2f, 0.1f, 0.3f, 1}, 4);
    text.SetAutoSize(24);
    if (caption != nullptr) *caption = &text;
    return button;
}

std::function<void()> CloseTween(ui::Image& panel, engine::Object& window, std::function<bool()> isOpen) {
    engine::Handle<ui::Image> p = panel.GetHandle<ui::Image>();
    engine::Handle<engine::Object> w = window.GetHandle();
    return [p, w, isOpen] {
        ui::Image* image = p.Get();
        if (image == nullptr) {
            if (engine::Object* object = w.Get()) object->SetActive(false);
            return;
        }
        engine::Tweens::Scale(*image, 0.85f, 0.15f)
            .SetEase(engine::Ease::InQuad)
            .SetUpdate(true)
            .OnKill([w, isOpen] {
                engine::Object* object = w.Get();
                // A window reopened within the 0.15 seconds must stay visible, so isOpen is asked
                // when the tween ends and not when it starts.
                if (object != nullptr && !isOpen()) object->SetActive(false);
            });
    };
}

void PlayOpenTween(ui::Image& panel) {
    // Sets the start size itself, as a finished closing leaves the panel at 0.85.
    panel.SetLocalScale({0.8f, 0.8f});
    engine::Tweens::Scale(panel, 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

}  // namespace game::economy_look
