/*
 * Builds two loot views, the inventory grid and the missing-loot popup, from the same panel and
 * cell helpers. Each Build creates a fixed set of cells and keeps their handles; each Update hands
 * the owner's current loot list to one shared routine that fills the cells in order and hides the
 * rest. Neither Build fills in the loot, so the first Update has to run before the cells show real
 * content. Clicks go directly to the owning window or popup, which must outlive its view's updates
 * and handlers.
 */
#include "loot/ui/LootWindowsView.h"

#include "data/localization/LocalizeUi.h"
#include "engine/art/SpriteLibrary.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Four lines of four. The last line ends at 150 + 3 * 245 + 230 = 1115 and the OK button begins at
// 1300 - 30 - 120 = 1150, so a fifth line needs a taller panel. Loot past the sixteenth piece gets
// no cell.
constexpr int kInventorySlots = 16;

// A loot window's panel with its title, and the cells of loot pieces in it.
ui::Image& AddLootPanel(ui::Canvas& view, const art::SpriteLibrary* lib, engine::Vec2 size, const char* titleKey) {
    return *AddPopupFrame(view, lib, {{0, 0}, size, 600, titleKey, 58}).panel;
}

// The sizes of a loot cell: the frame, the picture's top and side, the
// count's font, box and distance from the bottom, and the name's font and
// box under the picture.
struct LootCellLook {
    // The callers fill this struct by position, so the order of the fields matters: swapping two
    // of the floats would still compile and only spoil the layout.
    engine::Vec2 size;
    float iconTop = 0;
    float iconSize = 0;
    float countSize = 0;
    engine::Vec2 countBox;
    float countBottom = 0;
    float nameSize = 0;
    engine::Vec2 nameBox;
};

// A cell of a loot piece at a position of the panel, counted from its top centre.
LootCell AddLootCell(ui::Image& panel, const art::SpriteLibrary* lib, int index, engine::Vec2 position,
                     const LootCellLook& look) {
    auto& frame = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Cell" + std::to_string(index));
    frame.Place({0.5f, 0}, position, look.size, {0.5f, 0});
    auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0.5f, 0}, {0, look.iconTop}, {look.iconSize, look.iconSize}, {0.5f, 0});
    icon.SetPreserveAspect(true);
    auto& name = AddText(frame, "", look.nameSize, kMuted, ui::HorizontalAlignment::Center, "Name");
    // The name starts where the picture ends: with a top of 10 and a size of 118 it sits at 128.
    // The count is placed from the bottom edge instead, so a change of the cell's height moves the
    // count but not the name.
    name.Place({0.5f, 0}, {0, look.iconTop + look.iconSize}, look.nameBox, {0.5f, 0});
    // The auto-size value scales with the font, so each look gets its own: 30 gives 18 and 34
    // gives 20.4.
    name.SetAutoSize(look.nameSize * 0.6f);
    name.SetWordWrap(false);
    auto& count = AddText(frame, "", look.countSize, kInk, ui::HorizontalAlignment::Center, "Count");
    count.Place({0.5f, 1}, {0, look.countBottom}, look.countBox, {0.5f, 1});
    count.SetBold(true);
    // The values follow the order of LootCell's fields; frame and icon have the same handle type,
    // so swapping them would not be caught by the compiler. For the name the localization
    // component is kept rather than the text, because ShowLootCells changes its key.
    return {frame.GetHandle<ui::Image>(), icon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>(),
            Localize(name, "").GetHandle<LocalizeUi>()};
}

// Shows each panel's loot piece and count in a cell of its own; the cells
// past the panels hide.
template <class Cells, class Panels>
void ShowLootCells(Cells& cells, const Panels& panels) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ui::Image* frame = cells[i].frame.Get();
        if (frame == nullptr) continue;
        frame->SetActive(i < panels.size());
        if (i >= panels.size()) continue;
        if (auto* icon = cells[i].icon.Get()) icon->SetSprite(panels[i].image);
        if (auto* t = cells[i].count.Get()) t->SetText("x" + panels[i].text);
        // The name follows the language through its localization.
        if (auto* name = cells[i].name.Get(); name != nullptr && name->fieldName != panels[i].nameKey) {
            name->fieldName = panels[i].nameKey;
            if (auto* text = name->text.Get()) text->SetActive(!name->fieldName.empty());
            name->UpdateTranslate();
        }
    }
}

}  // namespace

LootInventoryView& LootInventoryView::Build(LootInventoryWindow& window, const art::SpriteLibrary& library) {
    auto& view = window.AddChild<LootInventoryView>();
    view.SetSortingOrder(520);
    view.window_ = &window;
    const art::SpriteLibrary* lib = &library;
    auto& panel = AddLootPanel(view, lib, {960, 1300}, "LootInventoryTitle");
    LootInventoryWindow* w = &window;
    view.OnClick(AddCloseButton(panel, lib), [w] { w->CloseButtonClick(); });
    auto& ok = AddLocalizedButton(panel, lib, "Green", "NoticeOkButton", 52, "Exit");
    ok.Place({0.5f, 1}, {0, -30}, {360, 120}, {0.5f, 1});
    view.OnClick(ok, [w] { w->CloseButtonClick(); });
    for (int i = 0; i < kInventorySlots; ++i) {
        const float x = (i % 4 - 1.5f) * 215.0f;
        const float y = 150.0f + (i / 4) * 245.0f;
        view.cells_.push_back(
            AddLootCell(panel, lib, i, {x, y}, {{200, 230}, 10, 118, 44, {190, 56}, -6, 30, {190, 42}}));
    }
    auto& empty = panel.AddChild<ui::RectTransform>("Empty");
    empty.Place({0.5f, 0}, {0, 260}, {820, 700}, {0.5f, 0});
    AddImage(empty, lib, art::kLootIcon, {1, 1, 1, 0.4f}, "Sack").Place({0.5f, 0}, {0, 0}, {280, 280}, {0.5f, 0});
    auto& text = AddLocalizedText(empty, "LootInventoryEmpty", 48, kMuted, ui::HorizontalAlignment::Center, "Text");
    text.Place({0.5f, 0}, {0, 330}, {780, 260}, {0.5f, 0});
    text.SetWordWrap(true);
    view.empty_ = empty.GetHandle();
    return view;
}

void LootInventoryView::Update(const engine::FrameTime&) {
    const auto& panels = window_->LootPanels();
    ShowLootCells(cells_, panels);
    // An empty list hides all the cells in the call above, and the sack with its text takes their
    // place in the same update.
    if (auto* e = empty_.Get()) e->SetActive(panels.empty());
}

AdditionalPurchaseLootView& AdditionalPurchaseLootView::Build(AdditionalPurchaseLootPopup& popup,
                                                              const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<AdditionalPurchaseLootView>();
    view.SetSortingOrder(540);
    view.popup_ = &popup;
    const art::SpriteLibrary* lib = &library;
    auto& panel = AddLootPanel(view, lib, {900, 900}, "AdditionalPurchaseLootTitle");
    AdditionalPurchaseLootPopup* p = &popup;
    view.OnClick(AddCloseButton(panel, lib), [p] { p->ExitButtonClick(); });
    auto& info = AddLocalizedText(panel, "AdditionalPurchaseLootInfo", 40, kMuted, ui::HorizontalAlignment::Center, "Info");
    info.Place({0.5f, 0}, {0, 130}, {780, 80}, {0.5f, 0});
    info.SetWordWrap(true);
    for (int i = 0; i < 3; ++i) {
        // Subtracting 1 centres the three cells at -250, 0 and 250, and a width of 230 leaves 20
        // units between them. With fewer missing pieces the cells on the right hide and the others
        // stay where they are.
        view.cells_.push_back(
            AddLootCell(panel, lib, i, {(i - 1) * 250.0f, 240}, {{230, 280}, 12, 140, 48, {210, 64}, -10, 34, {220, 48}}));
    }
    auto& buy = AddButton(panel, lib, "Blue", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -50}, {440, 140}, {0.5f, 1});
    auto& price = AddText(buy, "", 56, kLight, ui::HorizontalAlignment::Center, "Price");
    price.Stretch(10, 10, 10, 10);
    price.SetBold(true);
    price.SetOutline({0.1f, 0.15f, 0.4f, 1}, 3);
    view.price_ = price.GetHandle<ui::Text>();
    view.OnClick(buy, [p] { p->BuyButtonClick(); });
    return view;
}

void AdditionalPurchaseLootView::Update(const engine::FrameTime&) {
    ShowLootCells(cells_, popup_->LootQuantity());
    // The price is read again on each update, so the caption follows the popup without a call from
    // it.
    if (auto* t = price_.Get()) t->SetText(popup_->BuyButtonText());
}

}  // namespace game
