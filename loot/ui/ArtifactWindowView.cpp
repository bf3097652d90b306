/*
 * Builds the artifact window's widgets once, then copies the window's state into them on each
 * update. Build creates the whole tree in code, keeps handles to the parts that change and sends
 * clicks straight to the window, its upgrade panel or the list popup. The view stores no game
 * state of its own: a click goes to the model, and the next Redraw shows whatever the model then
 * holds. Handles are resolved with Get on each pass, and a part whose handle gives null is
 * skipped. The number of widgets is fixed, so Redraw fits the model by showing and hiding them.
 */
#include "loot/ui/ArtifactWindowView.h"

#include "engine/art/SpriteLibrary.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "loot/windows/UpgradeTableListPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// The step from one row's top to the next, not the frame's height: each frame is 16 shorter, which
// leaves the gap between rows. The tops fall at 140, 440, 740 and 1040, so the last row ends at
// 1040 + 284 = 1324, above the inventory button, whose top is at 1660 - 30 - 120 = 1510.
constexpr float kRowHeight = 300.0f;

}  // namespace

// The window, the library and the list are kept as plain pointers in the view or its click
// handlers, so they must live as long as the view can update or be clicked. window_ and art_ are
// set near the top because the Redraw at the end reads both. A null list only leaves out the book
// button.
ArtifactWindowView& ArtifactWindowView::Build(ArtifactLevelingThroughLootWindow& window,
                                              const art::SpriteLibrary& library, UpgradeTableListPopup* list) {
    auto& view = window.AddChild<ArtifactWindowView>();
    // The loot inventory, the artifact list and the missing-loot popup use 520, 530 and 540, so
    // these numbers decide together how the windows stack; change one only with the others in
    // mind.
    view.SetSortingOrder(500);
    view.window_ = &window;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;
    ArtifactLevelingThroughLootWindow* w = &window;

    auto& panel = *AddPopupFrame(view, lib, {{0, 20}, {1020, 1660}, 620, "ArtifactWindowTitle", 64}).panel;
    auto& close = AddCloseButton(panel, lib);
    view.OnClick(close, [w] { w->CloseButtonClick(); });
    if (list != nullptr) {
        auto& open = AddButton(panel, lib, "Blue", "", 0, "List");
        open.Place({0, 0}, {20, 20}, {110, 110}, {0, 0});
        AddImage(open, lib, "artifact.demonicbook.0", {1, 1, 1, 1}, "Icon").Stretch(12, 12, 12, 12);
        view.OnClick(open, [list] { list->Show(); });
    }

    // Four row widgets are made however many rows the window has now. Redraw hides the spare ones,
    // and a fifth row in the model would have no widget to show it.
    for (int i = 0; i < 4; ++i) {
        Row row;
        auto& frame = AddImage(panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Row" + std::to_string(i));
        frame.Place({0.5f, 0}, {0, 140 + i * kRowHeight}, {950, kRowHeight - 16}, {0.5f, 0});
        auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0, 0}, {16, 20}, {170, 170}, {0, 0});
        icon.SetPreserveAspect(true);
        // The lock is a child of the icon and anchored to its bottom right corner, so it moves
        // with the picture. Redraw shows it for special offers only.
        auto& lock = AddImage(icon, lib, art::kLockIcon, {1, 1, 1, 1}, "Lock");
        lock.Place({1, 1}, {0, 0}, {64, 64}, {1, 1});
        auto& level = AddText(frame, "", 34, kInk, ui::HorizontalAlignment::Center, "Level");
        level.Place({0, 0}, {16, 196}, {170, 50}, {0, 0});
        level.SetBold(true);
        auto& name = AddText(frame, "", 40, kInk, ui::HorizontalAlignment::Left, "Name");
        name.Place({0, 0}, {205, 14}, {480, 54}, {0, 0});
        name.SetBold(true);
        name.SetWordWrap(false);
        name.SetAutoSize(24);
        auto& description = AddText(frame, "", 30, kMuted, ui::HorizontalAlignment::Left, "Description");
        description.Place({0, 0}, {205, 74}, {470, 110}, {0, 0});
        description.SetWordWrap(true);
        description.SetAutoSize(18);
        // Each cell takes 160 units: the icon, then the count 67 units to the right of the icon's
        // left edge. For k = 2 the icon starts at 525 and the count at 592, ending at 682, just
        // short of the accept button's left edge at 950 - 16 - 250 = 684. A wider step or count
        // box would run under the button.
        for (int k = 0; k < 3; ++k) {
            auto& cellIcon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Loot" + std::to_string(k));
            cellIcon.Place({0, 0}, {205.0f + k * 160, 190}, {64, 64}, {0, 0});
            cellIcon.SetPreserveAspect(true);
            auto& count = AddText(frame, "", 30, kInk, ui::HorizontalAlignment::Left, "Count" + std::to_string(k));
            count.Place({0, 0}, {272.0f + k * 160, 200}, {90, 44}, {0, 0});
            count.SetBold(true);
            row.cells[static_cast<std::size_t>(k)] = {cellIcon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>()};
        }
        auto& accept = AddButton(frame, lib, "Green", "", 0, "Accept");
        accept.Place({1, 0.5f}, {-16, 0}, {250, 150}, {1, 0.5f});
        auto& acceptText = AddText(accept, "", 32, kLight, ui::HorizontalAlignment::Center, "Caption");
        acceptText.Stretch(10, 10, 10, 10);
        acceptText.SetBold(true);
        acceptText.SetWordWrap(true);
        acceptText.SetOutline({0.1f, 0.2f, 0.1f, 1}, 3);
        auto& badge = AddImage(frame, lib, art::kPlusIcon, {1, 0.25f, 0.25f, 1}, "Badge");
        badge.Place({1, 0}, {-6, 6}, {60, 60}, {1, 0});
        row.frame = frame.GetHandle<ui::Image>();
        row.icon = icon.GetHandle<ui::Image>();
        row.name = name.GetHandle<ui::Text>();
        row.level = level.GetHandle<ui::Text>();
        row.description = description.GetHandle<ui::Text>();
        row.badge = badge.GetHandle<ui::Image>();
        row.accept = accept.GetHandle<ui::Button>();
        row.acceptText = acceptText.GetHandle<ui::Text>();
        row.lock = lock.GetHandle<ui::Image>();
        // The offer is looked up by index at the moment of the click, not kept from Build, so the
        // handler follows the window's current rows. The size check covers a window with fewer
        // than four rows.
        view.OnClick(accept, [w, i] {
            const auto& rows = w->Rows();
            if (static_cast<std::size_t>(i) < rows.size()) rows[static_cast<std::size_t>(i)]->AcceptButtonClick();
        });
        // Row holds nothing but handles, so a copy refers to the same widgets; it must be pushed
        // after all of them are filled in. Pushing in loop order keeps rows_[i] in step with the i
        // held by the click handler.
        view.rows_.push_back(row);
    }
    auto& inventory = AddLocalizedButton(panel, lib, "Orange", "ArtifactWindowToInventory", 46, "ToInventory");
    inventory.Place({0.5f, 1}, {0, -30}, {460, 120}, {0.5f, 1});
    AddImage(inventory, lib, art::kLootIcon, {1, 1, 1, 1}, "Icon").Place({0, 0.5f}, {10, 0}, {90, 90}, {0, 0.5f});
    view.OnClick(inventory, [w] { w->GoToInventoryButtonClick(); });

    // The upgrade panel over the rows.
    auto& sub = view.AddChild<ui::RectTransform>("UpgradePanel");
    // The dimming and the box are both children of this one object, so a single SetActive in
    // Redraw shows or hides the whole upgrade panel.
    sub.Stretch();
    view.panel_ = sub.GetHandle();
    auto& subDim = AddImage(sub, lib, art::kWhite, {0.05f, 0.0f, 0.1f, 0.55f}, "Dim");
    subDim.Stretch();
    // The dimming takes the pointer, so that presses beside the box do not reach the row buttons
    // beneath it.
    subDim.SetRaycastTarget(true);
    auto& box = AddImage(sub, lib, art::kPanel, {1, 1, 1, 1}, "Box");
    box.Place({0.5f, 0.5f}, {0, 0}, {900, 1240});
    box.SetRaycastTarget(true);
    auto& subTitle = AddText(box, "", 50, kInk, ui::HorizontalAlignment::Center, "Title");
    subTitle.Place({0.5f, 0}, {0, 40}, {760, 130}, {0.5f, 0});
    subTitle.SetBold(true);
    auto& exit = AddButton(box, lib, "Red", "", 0, "Exit");
    exit.Place({1, 0}, {-20, 20}, {100, 100}, {1, 0});
    AddImage(exit, lib, art::kCloseIcon, {1, 1, 1, 1}, "Icon").Stretch(16, 16, 16, 16);
    // The glow shares its centre with the icon below: 170 + 150 and 190 + 130 are both 320. It
    // reaches 20 units past the icon on each side, so move or resize the two together.
    auto& glow = AddImage(box, lib, art::kGlow, {1, 0.9f, 0.5f, 0.8f}, "Glow");
    glow.Place({0.5f, 0}, {0, 170}, {300, 300}, {0.5f, 0});
    auto& subIcon = AddImage(box, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
    subIcon.Place({0.5f, 0}, {0, 190}, {260, 260}, {0.5f, 0});
    subIcon.SetPreserveAspect(true);
    auto& subDescription = AddText(box, "", 34, kMuted, ui::HorizontalAlignment::Center, "Description");
    subDescription.Place({0.5f, 0}, {0, 470}, {780, 130}, {0.5f, 0});
    subDescription.SetWordWrap(true);
    auto& cost = AddLocalizedText(box, "ArtifactUpgradePanelCost", 34, kInk, ui::HorizontalAlignment::Center, "Cost");
    cost.Place({0.5f, 0}, {0, 610}, {780, 50}, {0.5f, 0});
    // The loot rows start at 670, 790 and 910, and the last ends at 1018. The upgrade button
    // begins at 1240 - 40 - 130 = 1070, which leaves no room for a fourth row.
    for (int k = 0; k < 3; ++k) {
        // A reference into the view's own array, so the handles assigned below are stored directly
        // and nothing has to be pushed.
        PanelRow& pr = view.panelRows_[static_cast<std::size_t>(k)];
        auto& f = AddImage(box, lib, art::kSlotFrame, {1, 1, 1, 1}, "Loot" + std::to_string(k));
        f.Place({0.5f, 0}, {0, 670.0f + k * 120}, {740, 108}, {0.5f, 0});
        auto& cellIcon = AddImage(f, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        cellIcon.Place({0, 0.5f}, {20, 0}, {86, 86}, {0, 0.5f});
        cellIcon.SetPreserveAspect(true);
        auto& count = AddText(f, "", 42, kInk, ui::HorizontalAlignment::Left, "Count");
        count.Place({0, 0.5f}, {130, 0}, {300, 70}, {0, 0.5f});
        count.SetBold(true);
        auto& check = AddImage(f, lib, art::kCheckIcon, {1, 1, 1, 1}, "Check");
        check.Place({1, 0.5f}, {-30, 0}, {80, 80}, {1, 0.5f});
        // The buy button and the check mark occupy the same right end of the row; the model's
        // buyButton and checkMark flags choose which of them is seen.
        auto& buy = AddButton(f, lib, "Blue", "", 0, "Buy");
        buy.Place({1, 0.5f}, {-16, 0}, {180, 88}, {1, 0.5f});
        AddImage(buy, lib, art::kPlusIcon, {1, 1, 1, 1}, "Plus").Place({0, 0.5f}, {12, 0}, {56, 56}, {0, 0.5f});
        AddImage(buy, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Crystal").Place({1, 0.5f}, {-12, 0}, {70, 70}, {1, 0.5f});
        pr.frame = f.GetHandle<ui::Image>();
        pr.cell = {cellIcon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>()};
        pr.check = check.GetHandle<ui::Image>();
        pr.buy = buy.GetHandle<ui::Button>();
        // k is also the index into the panel's LootRows that Redraw uses, so the button buys for
        // the row it is drawn in.
        view.OnClick(buy, [w, k] { w->UpgradePanel().BuyButtonClick(k); });
    }
    auto& upgrade = AddButton(box, lib, "Green", "", 0, "Upgrade");
    upgrade.Place({0.5f, 1}, {0, -40}, {520, 130}, {0.5f, 1});
    auto& upgradeText = AddText(upgrade, "", 44, kLight, ui::HorizontalAlignment::Center, "Caption");
    upgradeText.Stretch(10, 10, 10, 10);
    upgradeText.SetBold(true);
    upgradeText.SetOutline({0.1f, 0.3f, 0.1f, 1}, 3);
    view.panelTitle_ = subTitle.GetHandle<ui::Text>();
    view.panelIcon_ = subIcon.GetHandle<ui::Image>();
    view.panelDescription_ = subDescription.GetHandle<ui::Text>();
    view.panelUpgrade_ = upgrade.GetHandle<ui::Button>();
    view.panelUpgradeText_ = upgradeText.GetHandle<ui::Text>();
    view.OnClick(exit, [w] { w->UpgradePanel().ExitButtonClick(); });
    view.OnClick(upgrade, [w] { w->UpgradePanel().UpgradeButtonClick(); });
    // The first fill happens here, so the placeholder pictures, empty captions and the upgrade
    // panel's visibility match the model before the first Update.
    view.Redraw();
    return view;
}

void ArtifactWindowView::Update(const engine::FrameTime&) { Redraw(); }

// Rewrites each part from the model without comparing old and new values, so there is no changed
// flag to maintain. window_ is used unchecked, which is why a view has to come from Build. The
// rows are done first, then the upgrade panel, which may end the method early.
void ArtifactWindowView::Redraw() {
    const auto& rows = window_->Rows();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        ui::Image* frame = row.frame.Get();
        if (frame == nullptr) continue;
        // The frame is switched before the size test below, so a row that has lost its offer is
        // hidden and rows[i] is never read past the end.
        frame->SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        const OfferItemForArtifact& offer = *rows[i];
        const bool special = offer.IsSpecialOffer();
        frame->SetColor(special ? engine::Color{0.82f, 0.78f, 0.88f, 1} : engine::Color{1, 1, 1, 1});
        if (auto* icon = row.icon.Get()) {
            ShowIcon(*icon, offer.artifactIcon, art_);
            icon->SetColor({1, 1, 1, special ? 0.5f : 1.0f});
        }
        if (auto* lock = row.lock.Get()) lock->SetActive(special);
        if (auto* t = row.name.Get()) t->SetText(offer.artefactName);
        if (auto* t = row.level.Get()) t->SetText(offer.artifactLevel);
        if (auto* t = row.description.Get()) {
            // The special offer type alone carries informationText, which goes on a line above the
            // common description. The cast decides this text, while IsSpecialOffer decides the
            // colours and the lock.
            const auto* specialRow = dynamic_cast<const LevelingArtifactOfferItemSpecialOffer*>(&offer);
            t->SetText(specialRow != nullptr ? specialRow->informationText + "\n" + offer.Description : offer.Description);
        }
        // Null for an offer of another type; the badge and all three loot cells are then hidden.
        const auto* leveling = dynamic_cast<const LevelingArtifactOfferItem*>(&offer);
        if (auto* badge = row.badge.Get()) badge->SetActive(leveling != nullptr && leveling->warningShown);
        for (std::size_t k = 0; k < row.cells.size(); ++k) {
            // A null image marks an unused loot slot. lootQuantity is indexed for each of the
            // three cells, so it must have at least three entries.
            const bool shown = leveling != nullptr && leveling->lootQuantity[k].image != nullptr;
            if (auto* icon = row.cells[k].icon.Get()) {
                icon->SetActive(shown);
                if (shown) icon->SetSprite(leveling->lootQuantity[k].image);
            }
            if (auto* t = row.cells[k].count.Get()) {
                t->SetActive(shown);
                if (shown) t->SetText(leveling->lootQuantity[k].text);
            }
        }
        if (auto* b = row.accept.Get()) {
            // Two separate conditions can disable the button, and its picture follows the combined
            // result. Unusable wins over special: a blocked special offer gets Grey, a usable one
            // Blue and a usable ordinary one Green.
            const bool usable = offer.acceptInteractable && !offer.acceptBlocked_;
            b->SetInteractable(usable);
            b->SetSprite(Sprite(art_, art::ButtonSpriteId(!usable ? "Grey" : special ? "Blue" : "Green")));
        }
        if (auto* t = row.acceptText.Get()) t->SetText(offer.ButtonText);
    }
    ArtifactPurchaseUpgradeSubWindow& panel = window_->UpgradePanel();
    // This has to run before the early return, or a closed panel would stay on screen. While the
    // panel is hidden its texts keep their old values, and they are refreshed in the same pass
    // that shows it again.
    if (auto* p = panel_.Get()) p->SetActive(panel.IsShown());
    if (!panel.IsShown()) return;
    if (auto* t = panelTitle_.Get()) t->SetText(panel.TitleText());
    if (auto* i = panelIcon_.Get()) ShowIcon(*i, panel.ArtifactIcon(), art_);
    if (auto* t = panelDescription_.Get()) t->SetText(panel.DescriptionText());
    if (auto* t = panelUpgradeText_.Get()) t->SetText(panel.UpgradeButtonText());
    if (auto* b = panelUpgrade_.Get()) {
        b->SetInteractable(panel.UpgradeInteractable());
        b->SetSprite(Sprite(art_, art::ButtonSpriteId(panel.UpgradeInteractable() ? "Green" : "Grey")));
    }
    // The loop runs over the view's three rows, not the model's, so LootRows must hold at least
    // three entries, with shown turned off for those not in use.
    for (std::size_t k = 0; k < panelRows_.size(); ++k) {
        const auto& model = panel.LootRows()[k];
        PanelRow& pr = panelRows_[k];
        if (auto* f = pr.frame.Get()) f->SetActive(model.shown);
        if (auto* i = pr.cell.icon.Get()) ShowIcon(*i, model.quantity.image, art_);
        if (auto* t = pr.cell.count.Get()) t->SetText(model.quantity.text);
        if (auto* ch = pr.check.Get()) ch->SetActive(model.checkMark);
        if (auto* b = pr.buy.Get()) b->SetActive(model.buyButton);
    }
}

}  // namespace game
