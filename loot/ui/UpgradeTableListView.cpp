/*
 * Shows the popup's items as rows with an upgrade button each. Build lays out a fixed set of four
 * rows and ties each button to its row's index; Update then copies the popup's items into the rows
 * by that same index. Nothing is filled in during Build, so the first Update supplies the texts,
 * pictures and button states. The popup and the library are held by plain pointer and have to
 * outlive the view's updates and clicks.
 */
#include "loot/ui/UpgradeTableListView.h"

#include "engine/art/SpriteLibrary.h"
#include "loot/windows/UpgradeTableListPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

UpgradeTableListView& UpgradeTableListView::Build(UpgradeTableListPopup& popup, const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<UpgradeTableListView>();
    view.SetSortingOrder(530);
    view.popup_ = &popup;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;
    UpgradeTableListPopup* p = &popup;
    AddDim(view, lib);
    auto& panel = AddPanel(view, lib, {0, 0}, {980, 1300});
    auto& header = AddPanelHeader(panel, lib, 600);
    auto& title = AddLocalizedText(header, "ArtifactWindowTitle", 58, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch();
    title.SetBold(true);
    auto& close = AddCloseButton(panel, lib);
    view.OnClick(close, [p] { p->CloseButton(); });
    // The rows start at 150, 430, 710 and 990 and are 264 high, 16 units apart. The last one ends
    // at 1254 in a panel of 1300, so another row would not fit without a new layout.
    for (int i = 0; i < 4; ++i) {
        Row row;
        auto& frame = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Row" + std::to_string(i));
        frame.Place({0.5f, 0}, {0, 150.0f + i * 280}, {920, 264}, {0.5f, 0});
        auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0, 0.5f}, {16, 0}, {180, 180}, {0, 0.5f});
        icon.SetPreserveAspect(true);
        // The level on a plate under the artifact's picture.
        auto& level = AddText(icon, "", 34, kLight, ui::HorizontalAlignment::Center, "Level");
        level.Place({0.5f, 1}, {0, 6}, {180, 46}, {0.5f, 1});
        level.SetBold(true);
        level.SetOutline({0.2f, 0.1f, 0.3f, 1}, 4);
        auto& name = AddText(frame, "", 40, kInk, ui::HorizontalAlignment::Left, "Name");
        // The name and the description both end at 214 + 440 = 654, 20 units before the button's
        // left edge at 920 - 16 - 230 = 674; widen them only together with the button's place.
        name.Place({0, 0}, {214, 20}, {440, 56}, {0, 0});
        name.SetBold(true);
        name.SetWordWrap(false);
        name.SetAutoSize(24);
        auto& description = AddText(frame, "", 30, kInk, ui::HorizontalAlignment::Left, "Description");
        description.Place({0, 0}, {214, 84}, {440, 160}, {0, 0});
        description.SetWordWrap(true);
        auto& upgrade = AddButton(frame, lib, "Blue", "", 0, "Upgrade");
        upgrade.Place({1, 0.5f}, {-16, 0}, {230, 130}, {1, 0.5f});
        auto& text = AddText(upgrade, "", 36, kLight, ui::HorizontalAlignment::Center, "Caption");
        text.Stretch(8, 8, 8, 8);
        text.SetBold(true);
        text.SetWordWrap(true);
        row.frame = frame.GetHandle<ui::Image>();
        row.icon = icon.GetHandle<ui::Image>();
        row.name = name.GetHandle<ui::Text>();
        row.level = level.GetHandle<ui::Text>();
        row.description = description.GetHandle<ui::Text>();
        row.upgrade = upgrade.GetHandle<ui::Button>();
        row.upgradeText = text.GetHandle<ui::Text>();
        // The index is copied into the handler, so each button keeps its own number. It must stay
        // equal to the position in Items(), because Update draws items[i] in rows_[i] and the
        // popup receives only this number.
        const std::size_t index = static_cast<std::size_t>(i);
        view.OnClick(upgrade, [p, index] { p->ItemUpgradeButton(index); });
        view.rows_.push_back(row);
    }
    return view;
}

// Runs over the widgets rather than the items: with two items the rows 0 and 1 are filled and 2
// and 3 hidden, while items past the fourth are not drawn.
void UpgradeTableListView::Update(const engine::FrameTime&) {
    const auto& items = popup_->Items();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ui::Image* frame = rows_[i].frame.Get();
        if (frame == nullptr) continue;
        // The row is hidden before the size test skips it, so a row whose item has gone does not
        // stay visible with old texts.
        frame->SetActive(i < items.size());
        if (i >= items.size()) continue;
        const auto& item = items[i];
        if (auto* icon = rows_[i].icon.Get()) {
            // An item without a picture gets the placeholder from the library, so the previous
            // item's picture is not left in the row.
            icon->SetSprite(item.params.itemInfo.icon ? item.params.itemInfo.icon : Sprite(art_, art::kMissing));
        }
        if (auto* t = rows_[i].name.Get()) t->SetText(item.itemName);
        if (auto* t = rows_[i].level.Get()) t->SetText(item.itemLevel);
        if (auto* t = rows_[i].description.Get()) t->SetText(item.itemDescription);
        if (auto* t = rows_[i].upgradeText.Get()) t->SetText(item.upgradeButtonText);
        if (auto* b = rows_[i].upgrade.Get()) {
            // The same test sets both the click state and the colour, so a grey button is also one
            // that cannot be pressed.
            b->SetInteractable(item.CanUpgrade());
            b->SetSprite(Sprite(art_, art::ButtonSpriteId(item.CanUpgrade() ? "Blue" : "Grey")));
        }
    }
}

}  // namespace game
