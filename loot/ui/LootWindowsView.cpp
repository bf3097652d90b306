#include "loot/ui/LootWindowsView.h"

#include "engine/art/ArtIds.h"
#include "engine/art/SpriteLibrary.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/LootInventoryWindow.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;
namespace art = engine::art;
namespace ui = engine::ui;

namespace {

constexpr int kInventorySlots = 16;
constexpr engine::Color kMuted{0.45f, 0.36f, 0.55f, 1};

ui::Image& AddPanel(ui::Canvas& view, const art::SpriteLibrary* lib, engine::Vec2 size, const char* titleKey) {
    auto& dim = AddImage(view, lib, art::kWhite, {0.08f, 0.02f, 0.12f, 0.6f}, "Dim");
    dim.Stretch();
    dim.SetRaycastTarget(true);
    auto& panel = AddImage(view, lib, art::kPanel, {1, 1, 1, 1}, "Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, size);
    panel.SetRaycastTarget(true);
    auto& header = AddImage(panel, lib, art::kPanelHeader, {1, 1, 1, 1}, "Header");
    header.Place({0.5f, 0}, {0, -40}, {600, 130}, {0.5f, 0});
    auto& title = AddLocalizedText(header, titleKey, 58, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch();
    title.SetBold(true);
    title.SetOutline({0.3f, 0.1f, 0.4f, 1}, 5);
    return panel;
}

ui::Button& AddClose(ui::Image& panel, const art::SpriteLibrary* lib) {
    auto& close = AddButton(panel, lib, "Red", "", 0, "Close");
    close.Place({1, 0}, {-20, 20}, {110, 110}, {1, 0});
    AddImage(close, lib, art::kCloseIcon, {1, 1, 1, 1}, "Icon").Stretch(18, 18, 18, 18);
    return close;
}

}  // namespace

LootInventoryView& LootInventoryView::Build(LootInventoryWindow& window, const art::SpriteLibrary& library) {
    auto& view = window.AddChild<LootInventoryView>();
    view.SetSortingOrder(520);
    view.window_ = &window;
    const art::SpriteLibrary* lib = &library;
    auto& panel = AddPanel(view, lib, {960, 1300}, "LootInventoryTitle");
    LootInventoryWindow* w = &window;
    view.connections_.push_back(AddClose(panel, lib).OnClick().Subscribe([w] { w->CloseButtonClick(); }));
    auto& ok = AddButton(panel, lib, "Green", "OK", 52, "Exit");
    ok.Place({0.5f, 1}, {0, -30}, {360, 120}, {0.5f, 1});
    view.connections_.push_back(ok.OnClick().Subscribe([w] { w->CloseButtonClick(); }));
    for (int i = 0; i < kInventorySlots; ++i) {
        const float x = (i % 4 - 1.5f) * 215.0f;
        const float y = 150.0f + (i / 4) * 245.0f;
        auto& frame = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Cell" + std::to_string(i));
        frame.Place({0.5f, 0}, {x, y}, {200, 230}, {0.5f, 0});
        auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0.5f, 0}, {0, 14}, {150, 150}, {0.5f, 0});
        icon.SetPreserveAspect(true);
        auto& count = AddText(frame, "", 46, kInk, ui::HorizontalAlignment::Center, "Count");
        count.Place({0.5f, 1}, {0, -10}, {190, 60}, {0.5f, 1});
        count.SetBold(true);
        view.cells_.push_back({frame.GetHandle<ui::Image>(), icon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>()});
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
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        ui::Image* frame = cells_[i].frame.Get();
        if (frame == nullptr) continue;
        frame->SetActive(i < panels.size());
        if (i >= panels.size()) continue;
        if (auto* icon = cells_[i].icon.Get()) icon->SetSprite(panels[i].image);
        if (auto* t = cells_[i].count.Get()) t->SetText("x" + panels[i].text);
    }
    if (auto* e = empty_.Get()) e->SetActive(panels.empty());
}

AdditionalPurchaseLootView& AdditionalPurchaseLootView::Build(AdditionalPurchaseLootPopup& popup,
                                                              const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<AdditionalPurchaseLootView>();
    view.SetSortingOrder(540);
    view.popup_ = &popup;
    const art::SpriteLibrary* lib = &library;
    auto& panel = AddPanel(view, lib, {900, 900}, "AdditionalPurchaseLootTitle");
    AdditionalPurchaseLootPopup* p = &popup;
    view.connections_.push_back(AddClose(panel, lib).OnClick().Subscribe([p] { p->ExitButtonClick(); }));
    auto& info = AddLocalizedText(panel, "AdditionalPurchaseLootInfo", 40, kMuted, ui::HorizontalAlignment::Center, "Info");
    info.Place({0.5f, 0}, {0, 130}, {780, 80}, {0.5f, 0});
    info.SetWordWrap(true);
    for (int i = 0; i < 3; ++i) {
        auto& frame = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Cell" + std::to_string(i));
        frame.Place({0.5f, 0}, {(i - 1) * 250.0f, 240}, {230, 280}, {0.5f, 0});
        auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0.5f, 0}, {0, 16}, {170, 170}, {0.5f, 0});
        icon.SetPreserveAspect(true);
        auto& count = AddText(frame, "", 50, kInk, ui::HorizontalAlignment::Center, "Count");
        count.Place({0.5f, 1}, {0, -14}, {200, 70}, {0.5f, 1});
        count.SetBold(true);
        view.cells_.push_back({frame.GetHandle<ui::Image>(), icon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>()});
    }
    auto& buy = AddButton(panel, lib, "Blue", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -50}, {440, 140}, {0.5f, 1});
    auto& price = AddText(buy, "", 56, kLight, ui::HorizontalAlignment::Center, "Price");
    price.Stretch(10, 10, 10, 10);
    price.SetBold(true);
    price.SetOutline({0.1f, 0.15f, 0.4f, 1}, 3);
    view.price_ = price.GetHandle<ui::Text>();
    view.connections_.push_back(buy.OnClick().Subscribe([p] { p->BuyButtonClick(); }));
    return view;
}

void AdditionalPurchaseLootView::Update(const engine::FrameTime&) {
    const auto& panels = popup_->LootQuantity();
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        ui::Image* frame = cells_[i].frame.Get();
        if (frame == nullptr) continue;
        frame->SetActive(i < panels.size());
        if (i >= panels.size()) continue;
        if (auto* icon = cells_[i].icon.Get()) icon->SetSprite(panels[i].image);
        if (auto* t = cells_[i].count.Get()) t->SetText("x" + panels[i].text);
    }
    if (auto* t = price_.Get()) t->SetText(popup_->BuyButtonText());
}

}  // namespace game
