/*
 * Builds the reward popup's widget tree once and afterwards only refills it. The popup's Changed
 * signal just sets dirty_, and the next Update runs Redraw, so several changes between two updates
 * cost one redraw. Redraw pulls the goods, the button state and the texts from the popup and
 * spreads the goods over one pool of cells shared by both columns. Clicks go straight back to the
 * popup, which decides what they do. Widgets are kept as handles, and Redraw checks each for null
 * before using it.
 */
#include "loot/spirits/ui/EvilSpiritPopupView.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldByTimeResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "engine/art/SpriteLibrary.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Covers a short reward; TakeCell adds more once the two lists together need them.
constexpr int kCellsAtStart = 3;
constexpr float kColumnWidth = 400.0f;
// The step from one cell to the next; a frame is 12 shorter, which leaves the gap. Cells start at
// 0, 132, 264 and 396, so the fourth ends at 516 inside the 600 high column, while a fifth would
// end at 648.
constexpr float kCellHeight = 132.0f;
constexpr float kColumnTop = 96.0f;

// Returns the inner Goods transform rather than the dark panel, so cell positions count from below
// the caption, which ends at 14 + 70 = 84. The panels are 424 wide and centred at -222 and 222,
// which leaves 20 between them.
ui::RectTransform& AddColumn(ui::Image& panel, const art::SpriteLibrary* lib, float x, const char* captionKey,
                             engine::Color tint, const char* name) {
    auto& back = AddImage(panel, lib, art::kPanelDark, tint, name);
    back.Place({0.5f, 0}, {x, 210}, {kColumnWidth + 24, 720}, {0.5f, 0});
    auto& caption = AddLocalizedText(back, captionKey, 44, kLight, ui::HorizontalAlignment::Center, "Caption");
    caption.Place({0.5f, 0}, {0, 14}, {kColumnWidth, 70}, {0.5f, 0});
    caption.SetBold(true);
    caption.SetOutline({0.2f, 0.05f, 0.3f, 1}, 4);
    auto& column = back.AddChild<ui::RectTransform>("Goods");
    column.Place({0.5f, 0}, {0, kColumnTop}, {kColumnWidth, 600}, {0.5f, 0});
    return column;
}

}  // namespace

EvilSpiritPopupView& EvilSpiritPopupView::Build(EvilSpiritPopup& popup, const art::SpriteLibrary* lib,
                                                const LocalizationDatabase* texts) {
    auto& view = popup.AddChild<EvilSpiritPopupView>();
    view.SetSortingOrder(520);
    view.popup_ = &popup;
    view.art_ = lib;
    view.texts_ = texts;

    AddDim(view, lib, {0.08f, 0.02f, 0.12f, 0.7f});
    auto& rays = AddImage(view, lib, art::kRays, {0.9f, 0.4f, 1.0f, 0.35f}, "Rays");
    rays.Place({0.5f, 0.5f}, {0, -560}, {1100, 1100});
    auto& panel = AddPanel(view, lib, {0, 60}, {980, 1180});
    auto& header = AddPanelHeader(panel, lib, 760, -44);
    AddTitle(header, "EvilSpiritPopupCaption", 56);
    auto& skull = AddImage(panel, lib, art::kSkullIcon, {1, 1, 1, 1}, "Skull");
    skull.Place({0.5f, 0}, {0, 96}, {110, 110}, {0.5f, 0});
    skull.SetPreserveAspect(true);

    view.freeColumn_ = AddColumn(panel, lib, -222, "EvilSpiritPopupFreeCaption", {0.55f, 0.45f, 0.75f, 1}, "Free")
                           .GetHandle<ui::RectTransform>();
    view.adColumn_ = AddColumn(panel, lib, 222, "EvilSpiritPopupAdCaption", {0.95f, 0.65f, 0.3f, 1}, "Ad")
                         .GetHandle<ui::RectTransform>();

    auto& free = AddLocalizedButton(panel, lib, "Green", "EvilSpiritPopupFreeButton", 48, "FreeButton");
    free.Place({0.5f, 1}, {-222, -60}, {380, 130}, {0.5f, 1});
    view.freeButton_ = free.GetHandle<ui::Button>();
    auto& ad = AddButton(panel, lib, "Orange", "", 0, "AdButton");
    ad.Place({0.5f, 1}, {222, -60}, {380, 130}, {0.5f, 1});
    auto& adIcon = AddImage(ad, lib, art::kAdIcon, {1, 1, 1, 1}, "Icon");
    adIcon.Place({0, 0.5f}, {16, 0}, {84, 84}, {0, 0.5f});
    adIcon.SetPreserveAspect(true);
    // A separate Text with its own handle, because Redraw changes the wording with the popup's
    // state. It starts at 100, where the icon ends (16 + 84).
    auto& adText = AddText(ad, "", 38, kLight, ui::HorizontalAlignment::Center, "Caption");
    adText.Place({0, 0}, {100, 0}, {270, 130}, {0, 0});
    adText.SetBold(true);
    adText.SetWordWrap(true);
    adText.SetOutline({0.4f, 0.2f, 0.05f, 1}, 3);
    view.adButton_ = ad.GetHandle<ui::Button>();
    view.adText_ = adText.GetHandle<ui::Text>();
    view.adIcon_ = adIcon.GetHandle<ui::Image>();

    // Must come after art_ and freeColumn_ are set, since TakeCell reads both. The cells stay
    // hidden until Redraw gives them a good.
    for (int i = 0; i < kCellsAtStart; ++i) view.TakeCell(static_cast<std::size_t>(i)).frame->SetActive(false);

    // The lambdas hold bare pointers: the view is the popup's child, and the subscription is kept
    // in the view's own connections_.
    EvilSpiritPopup* window = &popup;
    EvilSpiritPopupView* self = &view;
    view.OnClick(free, [window] { window->ButtonFree(); });
    view.OnClick(ad, [window] { window->ButtonAd(); });
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->dirty_ = true; }));
    // Drawn when first shown.
    return view;
}

// Grows the pool until the index exists, then returns that cell. New frames hang under the free
// column only to begin with; Redraw moves them to the column they serve. The reference points into
// cells_, so a later call that grows the pool can invalidate it: finish with one cell before
// taking the next.
EvilSpiritPopupView::Cell& EvilSpiritPopupView::TakeCell(std::size_t index) {
    while (cells_.size() <= index) {
        ui::RectTransform* column = freeColumn_.Get();
        if (column == nullptr) break;
        Cell cell;
        auto& frame = AddImage(*column, art_, art::kSlotFrame, {1, 1, 1, 1}, "Cell" + std::to_string(cells_.size()));
        auto& icon = AddImage(frame, art_, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Place({0, 0.5f}, {14, 0}, {104, 104}, {0, 0.5f});
        icon.SetPreserveAspect(true);
        auto& amount = AddText(frame, "", 44, kInk, ui::HorizontalAlignment::Left, "Amount");
        amount.Place({0, 0}, {134, 0}, {250, kCellHeight - 12}, {0, 0});
        amount.SetBold(true);
        cell.frame = frame.GetHandle<ui::Image>();
        cell.icon = icon.GetHandle<ui::Image>();
        cell.amount = amount.GetHandle<ui::Text>();
        cells_.push_back(cell);
    }
    return cells_[index];
}

// A hidden cell keeps the inAd of its last use, so the frame's active flag must be tested as well.
int EvilSpiritPopupView::FreeCellsShown() const {
    int shown = 0;
    for (const Cell& cell : cells_) {
        if (!cell.inAd && cell.frame.Get() != nullptr && cell.frame->ActiveSelf()) ++shown;
    }
    return shown;
}

int EvilSpiritPopupView::AdCellsShown() const {
    int shown = 0;
    for (const Cell& cell : cells_) {
        if (cell.inAd && cell.frame.Get() != nullptr && cell.frame->ActiveSelf()) ++shown;
    }
    return shown;
}

void EvilSpiritPopupView::Update(const engine::FrameTime&) {
    if (dirty_) Redraw();
}

// Gives null for an empty good, as dynamic_cast of null is null, and for kinds not listed here;
// Redraw then falls back to the missing-picture sprite.
engine::render::SpriteRef EvilSpiritPopupView::FallbackIcon(const IGameResource* good) const {
    // The kinds of the spirit's rewards, for a good that brings no picture of its own.
    if (dynamic_cast<const GoldByTimeResource*>(good) != nullptr) return Sprite(art_, art::kGoldIcon);
    if (dynamic_cast<const SkullsResource*>(good) != nullptr) return Sprite(art_, art::kSkullIcon);
    if (dynamic_cast<const LootResource*>(good) != nullptr) return Sprite(art_, art::kLootIcon);
    return nullptr;
}

// Without a good or the goods service the text is empty, for dolls too. The popup's own texts win
// over those given to Build.
std::string EvilSpiritPopupView::CellText(const IGameResource* good, const GameResourceService* goods) const {
    if (good == nullptr || goods == nullptr) return {};
    // A doll is named by its level, so its number does not read as a count.
    if (const auto* doll = dynamic_cast<const UnitResource*>(good)) {
        const LocalizationDatabase* texts = popup_->Texts() != nullptr ? popup_->Texts() : texts_;
        std::string label = texts != nullptr ? texts->GetTextInCurrentLocale(kDollLevelKey) : "Lv {level}";
        const std::string slot = "{level}";
        // Only the first slot is replaced: level 7 turns "Lv {level}" into "Lv 7". A translation
        // without the slot is shown as it is.
        if (const auto at = label.find(slot); at != std::string::npos) {
            label.replace(at, slot.size(), std::to_string(doll->Level));
        }
        return label;
    }
    return goods->GetDescription(*good);
}

void EvilSpiritPopupView::Redraw() {
    // Cleared first, so a Changed raised while drawing still brings another redraw.
    dirty_ = false;
    GameResourceService* goods = popup_->Goods();
    // Every cell goes back to the pool, then each good takes one in order.
    for (Cell& cell : cells_) {
        if (ui::Image* frame = cell.frame.Get()) frame->SetActive(false);
    }
    // Runs on across both columns, while i restarts in each to place the cells. With 2 free and 3
    // ad goods, cells 0 and 1 go to the free column and 2 to 4 to the ad column, and the pool
    // grows from 3 to 5.
    std::size_t next = 0;
    auto fill = [&](const GameResources& list, ui::RectTransform* column, bool inAd) {
        if (column == nullptr) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Cell& cell = TakeCell(next++);
            ui::Image* frame = cell.frame.Get();
            if (frame == nullptr) continue;
            cell.inAd = inAd;
            frame->SetParent(column);
            frame->Place({0.5f, 0}, {0, static_cast<float>(i) * kCellHeight}, {kColumnWidth, kCellHeight - 12},
                         {0.5f, 0});
            frame->SetActive(true);
            const GameResource& good = list[i];
            engine::render::SpriteRef picture = good && goods != nullptr ? goods->GetSprite(*good) : nullptr;
            // The missing-picture sprite counts as no picture, so the icon by kind gets its chance
            // before it.
            if (!picture || picture == Sprite(art_, art::kMissing)) picture = FallbackIcon(good.get());
            if (ui::Image* icon = cell.icon.Get()) icon->SetSprite(picture ? picture : Sprite(art_, art::kMissing));
            if (ui::Text* amount = cell.amount.Get()) amount->SetText(CellText(good.get(), goods));
        }
    };
    fill(popup_->RewardForFree(), freeColumn_.Get(), false);
    fill(popup_->RewardForAd(), adColumn_.Get(), true);

    const bool freeShown = popup_->IsFreeButtonShown();
    if (ui::Button* free = freeButton_.Get()) free->SetActive(freeShown);
    if (ui::Button* ad = adButton_.Get()) {
        // Moves to the middle when the popup asks for it, else back to its place under the ad
        // column. Grey changes only the sprite here; a click still reaches the popup.
        ad->Place({0.5f, 1}, {popup_->IsAdButtonCentered() ? 0.0f : 222.0f, -60}, {380, 130}, {0.5f, 1});
        ad->SetSprite(Sprite(art_, art::ButtonSpriteId(popup_->CanWatchAdvertising() ? "Orange" : "Grey")));
    }
    if (ui::Text* text = adText_.Get()) {
        const std::string key(popup_->AdButtonTextKey());
        const LocalizationDatabase* texts = popup_->Texts() != nullptr ? popup_->Texts() : texts_;
        text->SetText(texts != nullptr ? texts->GetTextInCurrentLocale(key) : key);
    }
    // The ad icon comes and goes together with the free button.
    if (ui::Image* icon = adIcon_.Get()) icon->SetActive(freeShown);
}

}  // namespace game
