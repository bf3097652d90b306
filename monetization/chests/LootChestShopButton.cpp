/*
 * Adds one orange bar with an icon and a caption to the page area it is given, and routes its
 * click to the chest offer's shop entry.
 */
#include "monetization/chests/LootChestShopButton.h"

#include "economy/art/BoxArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/chests/LootChestOffer.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowView.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game::LootChestShopButton {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

void Build(engine::Object& area, WindowView& view, LootChestOffer& offer, const engine::art::SpriteLibrary* art) {
    // Under the last pack card (five at most) of the page.
    auto& button = AddButton(area, art, "Orange", "", 0, "LootChest");
    button.Place({0.5f, 1}, {0, -4}, {900, 118}, {0.5f, 1});
    auto& icon = AddImage(button, art, art::BoxSpriteId("LOOT_CHEST_OFFER"), {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {30, -4}, {100, 100}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& caption = AddFittedText(button, art, 48, kLight, ui::HorizontalAlignment::Center, "Caption", 28);
    // The icon covers 30 to 130 from the left edge, so the left inset of 150 keeps the caption 20
    // clear of it.
    caption.Stretch(150, 0, 40, 0);
    caption.SetBold(true);
    caption.SetRaycastTarget(false);
    Localize(caption, "LootChestShopButton");
    // The click keeps a handle instead of the reference, so pressing the bar after the offer is
    // gone does nothing.
    const engine::Handle<LootChestOffer> chest = offer.GetHandle<LootChestOffer>();
    view.OnClick(button, [chest] {
        if (LootChestOffer* target = chest.Get()) target->OpenFromShop();
    });
}

}  // namespace game::LootChestShopButton
