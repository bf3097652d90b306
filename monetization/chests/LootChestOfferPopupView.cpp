/*
 * Builds the widgets of the loot chest's purchase window and keeps its price and loot pictures up
 * to date. Build lays everything out once, as a child of the popup, and wires the buttons to the
 * popup's methods. From then on the popup's Changed event leads to Redraw, which reads the popup
 * and the loot list anew. The view decides nothing about the purchase itself.
 */
#include "monetization/chests/LootChestOfferPopupView.h"

#include "economy/art/BoxArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootList.h"
#include "monetization/chests/LootChestOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kGoldRays{1, 0.85f, 0.4f, 0.85f};
constexpr int kTilesInRow = 5;
// A full row takes 5 * 140 + 4 * 14 = 756 units, which fits the panel's width of 900.
constexpr float kTile = 140.0f;
constexpr float kTileGap = 14.0f;

}  // namespace

// The popup, the loot list and the sprite library are kept as plain pointers, so they must outlive
// the view. Without a loot list the window is built with no tiles.
LootChestOfferPopupView& LootChestOfferPopupView::Build(LootChestOfferPopup& popup, const LootList* lootList,
                                                        const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<LootChestOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.art_ = library;
    view.loot_ = lootList;

    PopupLook look;
    look.size = {900, 1300};
    look.headerWidth = 640;
    look.titleKey = "LootChestOfferTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kGoldRays, 480, 80);
    auto& chest = AddImage(panel, library, art::BoxSpriteId("LOOT_CHEST_OFFER"), {1, 1, 1, 1}, "Chest");
    chest.Place({0.5f, 0}, {0, 130}, {340, 340}, {0.5f, 0});
    chest.SetPreserveAspect(true);
    // The picture is decoration and must not catch presses.
    chest.SetRaycastTarget(false);

    auto& text = AddFittedText(panel, library, 44, kInk, ui::HorizontalAlignment::Center, "Text", 26);
    text.Place({0.5f, 0}, {0, 490}, {780, 130}, {0.5f, 0});
    text.SetWordWrap(true);
    Localize(text, "LootChestOfferText");

    // One tile for every kind of loot the chest may hold.
    if (const LootList* loot = lootList) {
        const auto& items = loot->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int row = static_cast<int>(i) / kTilesInRow;
            const int column = static_cast<int>(i) % kTilesInRow;
            // The last row may be short and is centred by its own number of tiles. With 7 items
            // row 1 holds min(5, 7 - 5) = 2, so x is -0.5 * 154 = -77 and then 77; a full row runs
            // from -308 to 308.
            const int inRow = std::min<int>(kTilesInRow, static_cast<int>(items.size()) - row * kTilesInRow);
            const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * (kTile + kTileGap);
            auto& tile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Loot" + std::to_string(i + 1));
            tile.Place({0.5f, 0}, {x, 640.0f + static_cast<float>(row) * (kTile + kTileGap)}, {kTile, kTile},
                       {0.5f, 0});
            tile.SetRaycastTarget(false);
            auto& icon = AddImage(tile, library, art::kLootIcon, {1, 1, 1, 1}, "Icon");
            icon.Stretch(16, 16, 16, 16);
            icon.SetPreserveAspect(true);
            icon.SetRaycastTarget(false);
            // The tile starts with the general loot icon; the id is stored beside the handle so
            // that Redraw can find the item's own picture.
            view.icons_.push_back({items[i].id, icon.GetHandle<ui::Image>()});
        }
    }

    const PriceButton priceButton =
        AddPriceButton(panel, library, {.size = {520, 150}, .fontSize = 58, .minSize = 32, .inset = 20});
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;

    LootChestOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->ButtonClose(); });
    view.OnClick(buy, [model] { model->ButtonBuy(); });
    view.price_ = price.GetHandle<ui::Text>();
    LootChestOfferPopupView* self = &view;
    // The callback holds the view by plain pointer, so the subscription must not outlive it; it is
    // kept with the view's own connections.
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Fills in the price and any pictures already there, without waiting for the first Changed.
    view.Redraw();
    return view;
}

void LootChestOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LootChestOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void LootChestOfferPopupView::Redraw() {
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
    // The catalogue's pictures are attached by the art after the popup is built.
    const LootList* loot = loot_;
    if (loot == nullptr) return;
    for (const auto& [id, handle] : icons_) {
        ui::Image* icon = handle.Get();
        const engine::render::SpriteRef sprite = loot->GetLootIcon(id);
        // An item whose picture is not there yet keeps what its tile shows, and a later Changed
        // tries again.
        if (icon != nullptr && sprite) ShowIcon(*icon, sprite, art_);
    }
}

}  // namespace game
