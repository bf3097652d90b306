/*
 * Builds the shared parts of popup windows under a parent object and hands them back for the
 * caller to fill and adjust. AddPopupFrame joins the dim, panel, header, title and close button
 * into one frame, while the rays and the price button are added to a panel separately. Vertical
 * offsets grow downward, so parts placed from the bottom edge use negative ones.
 */
#include "shell/windows/view/WindowViewKit.h"

#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

namespace game::window_view {

using namespace shell_ui;
namespace ui = engine::ui;

ui::Image& AddDim(engine::Object& parent, const art::SpriteLibrary* library, engine::Color colour) {
    auto& dim = AddImage(parent, library, art::kWhite, colour, "Dim");
    dim.Stretch();
    dim.SetRaycastTarget(true);
    return dim;
}

ui::Image& AddPanel(engine::Object& parent, const art::SpriteLibrary* library, engine::Vec2 offset, engine::Vec2 size) {
    auto& panel = AddImage(parent, library, art::kPanel, {1, 1, 1, 1}, "Panel");
    panel.Place({0.5f, 0.5f}, offset, size);
    // The panel takes pointer hits itself, so a click between its buttons does not fall through to
    // the dim behind it.
    panel.SetRaycastTarget(true);
    return panel;
}

ui::Image& AddPanelHeader(engine::Object& panel, const art::SpriteLibrary* library, float width, float top,
                          float height) {
    auto& header = AddImage(panel, library, art::kPanelHeader, {1, 1, 1, 1}, "Header");
    header.Place({0.5f, 0}, {0, top}, {width, height}, {0.5f, 0});
    return header;
}

ui::Text& AddTitle(engine::Object& header, std::string key, float fontSize) {
    auto& title = AddLocalizedText(header, std::move(key), fontSize, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch();
    title.SetBold(true);
    title.SetOutline(kTitleOutline, 5);
    return title;
}

ui::Button& AddCloseButton(engine::Object& panel, const art::SpriteLibrary* library, float size, float inset,
                           std::string name) {
    auto& close = AddButton(panel, library, "Red", "", 0, std::move(name));
    // Sits at the top right corner, shifted 20 units left and 20 down.
    close.Place({1, 0}, {-20, 20}, {size, size}, {1, 0});
    // The inset applies on all four sides: a button of size 100 with an inset of 20 has an icon 60
    // across.
    AddImage(close, library, art::kCloseIcon, {1, 1, 1, 1}, "Icon").Stretch(inset, inset, inset, inset);
    return close;
}

PopupFrame AddPopupFrame(engine::Object& parent, const art::SpriteLibrary* library, const PopupLook& look) {
    PopupFrame frame;
    // Added to the same parent ahead of the panel, so that it lies behind the panel.
    AddDim(parent, library, look.dim);
    frame.panel = &AddPanel(parent, library, look.offset, look.size);
    frame.header = &AddPanelHeader(*frame.panel, library, look.headerWidth);
    // A title with a key is localized here. Without a key the text starts empty for the caller to
    // set, and it shrinks to fit because its length is not known; the stretch, bold and outline
    // repeat those of AddTitle so both kinds look alike.
    if (!look.titleKey.empty()) {
        frame.title = &AddTitle(*frame.header, look.titleKey, look.titleSize);
    } else {
        frame.title = &AddFittedText(*frame.header, library, look.titleSize, kLight, ui::HorizontalAlignment::Center,
                                     "Title");
        frame.title->Stretch();
        frame.title->SetBold(true);
        frame.title->SetOutline(kTitleOutline, 5);
    }
    if (look.closeButton) frame.close = &AddCloseButton(*frame.panel, library);
    return frame;
}

ui::Image& AddRays(engine::Object& panel, const art::SpriteLibrary* library, engine::Color colour, float size,
                   float top) {
    ui::Image& rays = AddImage(panel, library, art::kRays, colour, "Rays");
    rays.Place({0.5f, 0}, {0, top}, {size, size}, {0.5f, 0});
    // The rays are decoration and let pointer hits pass to what lies beneath.
    rays.SetRaycastTarget(false);
    return rays;
}

PriceButton AddPriceButton(engine::Object& panel, const art::SpriteLibrary* library, const PriceButtonLook& look,
                           const std::string& waitingKey) {
    PriceButton made;
    auto& buy = AddButton(panel, library, look.look, "", 0, "Buy");
    // The bottom distance is negated to move the button up: a value of 40 gives an offset of -40
    // from the panel's lower edge.
    buy.Place({0.5f, 1}, {0, -look.bottom}, look.size, {0.5f, 1});
    made.button = &buy;
    auto& price = AddFittedText(buy, library, look.fontSize, kLight, ui::HorizontalAlignment::Center, "Price",
                                look.minSize);
    price.Stretch(look.inset, 0, look.inset, 0);
    price.SetBold(true);
    price.SetRaycastTarget(false);
    made.price = &price;
    // The waiting text fills the same box as the price, so the two overlap if both are shown at
    // once. It is made only when a key is given.
    if (!waitingKey.empty()) {
        auto& waiting = AddFittedText(buy, library, 44, kLight, ui::HorizontalAlignment::Center, "Waiting", 26);
        waiting.Stretch(look.inset, 0, look.inset, 0);
        waiting.SetRaycastTarget(false);
        Localize(waiting, waitingKey);
        made.waiting = &waiting;
    }
    return made;
}

ui::Text& AddFittedText(engine::Object& parent, const art::SpriteLibrary* library, float fontSize, engine::Color color,
                        ui::HorizontalAlignment alignment, std::string name, float minSize) {
    ui::Text& text = AddText(parent, "", fontSize, color, alignment, std::move(name));
    // A minimum of 0 or less means half the font size, so 44 may shrink to 22; the waiting text
    // above passes 26 to stay larger.
    text.SetAutoSize(minSize > 0.0f ? minSize : fontSize * 0.5f);
    if (library != nullptr) text.SetSpriteAsset(library->Asset(art::kDefaultSpriteAsset));
    return text;
}

void SetShown(engine::Object* object, bool shown) {
    // Accepts null for optional parts, and calls SetActive only on a real change, so repeated
    // refreshes cost no needless switching.
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

void ShowIcon(ui::Image& image, engine::render::SpriteRef sprite, const art::SpriteLibrary* library) {
    // The library's sprite of the same name wins over the one passed in. If the library has none,
    // the passed sprite is used, and a null sprite ends up as the missing-art picture.
    const engine::render::SpriteRef own = sprite ? Sprite(library, sprite->name) : nullptr;
    image.SetSprite(own ? own : sprite ? sprite : Sprite(library, art::kMissing));
    image.SetPreserveAspect(true);
}

}  // namespace game::window_view
