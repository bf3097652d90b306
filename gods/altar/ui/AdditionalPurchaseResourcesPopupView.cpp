/*
 * Creates the popup's widgets once and refreshes them each frame from the popup's state. Build
 * makes every tile and name pair up front and keeps handles to them; Update hides the spare pairs,
 * spreads the used ones in a row and fills in icons, names and price. Clicks go the other way,
 * straight to the popup, whose changed offer then shows at the next update.
 */
#include "gods/altar/ui/AdditionalPurchaseResourcesPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// With tiles 170 wide and a step of 260, neighbours stand 90 apart, and the 250 wide names below
// them 10 apart. Three tiles span 2 * 260 + 170 = 690.
constexpr float kTile = 170.0f;
constexpr float kTileStep = 260.0f;

}  // namespace

// The view becomes a child of the popup and keeps plain pointers to the goods service and the
// sprite library, so both must outlive it.
AdditionalPurchaseResourcesPopupView& AdditionalPurchaseResourcesPopupView::Build(
    AdditionalPurchaseResourcesPopup& popup, const GameResourceService& goods, const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<AdditionalPurchaseResourcesPopupView>();
    // Over the altar window; the notices it may raise stand over it.
    view.SetSortingOrder(560);
    view.popup_ = &popup;
    view.goods_ = &goods;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;
    AdditionalPurchaseResourcesPopup* p = &popup;

    auto& panel = *AddPopupFrame(view, lib, {{0, 0}, {900, 800}, 640, "AdditionalPurchaseResourcesTitle", 56}).panel;
    view.OnClick(AddCloseButton(panel, lib), [p] { p->ExitButtonClick(); });
    auto& info = AddLocalizedText(panel, "AdditionalPurchaseResourcesInfo", 40, kMuted, ui::HorizontalAlignment::Center,
                                  "Info");
    info.Place({0.5f, 0}, {0, 130}, {780, 100}, {0.5f, 0});
    info.SetWordWrap(true);
    info.SetAutoSize(26);
    for (int i = 0; i < kTiles; ++i) {
        auto& tile = panel.AddChild<RitualGoodPresenter>("Item" + std::to_string(i));
        // All tiles start on the same centred spot. The first Update with something to sell moves
        // them apart, since shownCount_ starts at 0 and so differs from the count.
        tile.Place({0.5f, 0}, {0, 250}, {kTile, kTile}, {0.5f, 0});
        tile.Build(lib, kTile);
        auto& name =
            AddFittedText(panel, lib, 34, kInk, ui::HorizontalAlignment::Center, "ItemName" + std::to_string(i), 20);
        name.Place({0.5f, 0}, {0, 435}, {250, 80}, {0.5f, 0});
        name.SetWordWrap(true);
        view.tiles_[static_cast<std::size_t>(i)] = tile.GetHandle<RitualGoodPresenter>();
        view.names_[static_cast<std::size_t>(i)] = name.GetHandle<ui::Text>();
    }
    auto& buy = AddButton(panel, lib, "Green", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -50}, {440, 140}, {0.5f, 1});
    AddImage(buy, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Crystal").Place({0, 0.5f}, {60, 0}, {80, 80}, {0, 0.5f});
    auto& price = AddFittedText(buy, lib, 60, kLight, ui::HorizontalAlignment::Center, "Price", 30);
    price.Stretch(150, 10, 30, 14);
    price.SetBold(true);
    price.SetWordWrap(false);
    price.SetOutline({0.1f, 0.3f, 0.1f, 1}, 4);
    view.price_ = price.GetHandle<ui::Text>();
    view.OnClick(buy, [p] { p->BuyButtonClick(); });
    return view;
}

void AdditionalPurchaseResourcesPopupView::Update(const engine::FrameTime&) {
    if (!popup_->ActiveInHierarchy()) return;
    const MissingGoodsOffer& offer = popup_->Offer();
    const std::vector<std::string> names = popup_->ItemNames();
    const std::size_t count = names.size();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        RitualGoodPresenter* tile = tiles_[i].Get();
        ui::Text* name = names_[i].Get();
        const bool used = i < count;
        SetShown(tile, used);
        SetShown(name, used);
        // A tile whose handle is empty is skipped as well, so the code below may use it without a
        // test; the name is still tested on its own.
        if (!used || tile == nullptr) continue;
        // The tiles stand in a row centred on the panel.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kTileStep;
        // Placing is redone only when the number of tiles changes. Three tiles get x = -260, 0 and
        // 260, two get -130 and 130, and a single one stands at 0.
        if (count != shownCount_) {
            tile->Place({0.5f, 0}, {x, 250}, {kTile, kTile}, {0.5f, 0});
            if (name != nullptr) name->Place({0.5f, 0}, {x, 435}, {250, 80}, {0.5f, 0});
        }
        // An index past the goods can only be the gold entry, which ItemNames adds last. With two
        // goods and gold, index 2 takes the other branch and shows the gold icon with its amount.
        if (i < offer.goods.size()) {
            tile->Initialize(offer.goods[i], *goods_);
        } else {
            tile->Show(Sprite(art_, art::kGoldIcon), offer.gold.ToNaturalString());
        }
        if (name != nullptr) name->SetText(names[i]);
    }
    // Stored after the loop, because each tile must compare against the previous count; setting it
    // earlier would leave the tiles unplaced.
    shownCount_ = count;
    if (auto* t = price_.Get()) t->SetText(popup_->BuyButtonText());
}

}  // namespace game
