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
    // In the page's lower left corner, under the last pack card (five at
    // most) and beside the shop's gift button.
    auto& button = AddButton(area, art, "Orange", "", 0, "LootChest");
    button.Place({0, 1}, {6, -8}, {250, 110}, {0, 1});
    auto& icon = AddImage(button, art, art::BoxSpriteId("LOOT_CHEST_OFFER"), {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {12, -4}, {90, 90}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& caption = AddFittedText(button, art, 40, kLight, ui::HorizontalAlignment::Center, "Caption", 24);
    caption.Stretch(104, 0, 12, 0);
    caption.SetBold(true);
    caption.SetRaycastTarget(false);
    Localize(caption, "LootChestShopButton");
    const engine::Handle<LootChestOffer> chest = offer.GetHandle<LootChestOffer>();
    view.OnClick(button, [chest] {
        if (LootChestOffer* target = chest.Get()) target->OpenFromShop();
    });
}

}  // namespace game::LootChestShopButton
