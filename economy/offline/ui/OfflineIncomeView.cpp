/*
 * Builds the widgets of the offline-income window once and then keeps them in step with the window
 * model frame by frame. Data flows one way: the window's signals only set dirty_, and Update later
 * reads the model and passes it to the buttons, the reward text and the wheel. Clicks go the other
 * way, straight to the window's own methods. WheelMoved remembers the strip it last saw, so
 * DrawWheel lays out the tiles only when something differs.
 */
#include "economy/offline/ui/OfflineIncomeView.h"

#include "economy/offline/OfflineIncome.h"
#include "economy/offline/ui/EconomyWindowLook.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

// The window must outlive the view, which keeps a raw pointer to it; the view is added as the
// window's child. The widgets are kept as handles, and the later code tests each one before using
// it.
OfflineIncomeView& OfflineIncomeView::Build(OfflineIncome& window, const art::SpriteLibrary* library) {
    auto& view = window.AddChild<OfflineIncomeView>();
    view.SetSortingOrder(600);
    view.window_ = &window;
    view.art_ = library;
    // The spinner receives 200 and 760 / 2 + 200 = 580. DrawWheel uses the same 580 as its fading
    // distance, so a change to either constant affects both the model and the drawing.
    if (MultiplierSpinner* spinner = window.Spinner()) spinner->SetGeometry(SectorWidth, WheelWidth / 2.0f + SectorWidth);
    economy_look::PopupFrame frame = economy_look::AddPopupFrame(view, library, 940, 1180, "OfflineIncomeTitle");
    view.panel_ = frame.panel->GetHandle<ui::Image>();
    ui::Image& panel = *frame.panel;

    auto& caption = AddLocalizedText(panel, "OfflineIncomeCaption", 40, kInk, ui::HorizontalAlignment::Center, "Caption");
    caption.Place({0.5f, 0}, {0, 120}, {820, 70}, {0.5f, 0});
    auto& goldRow = AddImage(panel, library, art::kPanelDark, {1, 1, 1, 1}, "GoldRow");
    goldRow.Place({0.5f, 0}, {0, 200}, {700, 150}, {0.5f, 0});
    AddImage(goldRow, library, art::kGoldIcon, {1, 1, 1, 1}, "Coin").Place({0, 0.5f}, {30, 0}, {110, 110}, {0, 0.5f});
    auto& income = AddText(goldRow, "", 86, kLight, ui::HorizontalAlignment::Center, "Income");
    income.Stretch(150, 0, 20, 0);
    income.SetBold(true);
    income.SetOutline({0.35f, 0.2f, 0.05f, 1}, 6);

    // The wheel: a dark window that clips the strip, with the pointer above its middle.
    auto& wheel = AddImage(panel, library, art::kPanelDark, {1, 1, 1, 1}, "Wheel");
    wheel.Place({0.5f, 0}, {0, 420}, {WheelWidth, 230}, {0.5f, 0});
    wheel.SetClipsChildren(true);
    auto& strip = wheel.AddChild<ui::RectTransform>("Strip");
    // The strip has no width of its own and sits at the middle of the wheel, so a tile placed at x
    // 0 stands at the middle of the window. The tiles are positioned one by one; the strip itself
    // stays still.
    strip.Place({0.5f, 0.5f}, {0, 0}, {0, 200});
    // The pointer: a mark above and below the middle of the window, shown with the wheel.
    auto& pointerTop = AddImage(panel, library, art::kWhite, {1.0f, 0.8f, 0.2f, 1}, "PointerTop");
    // The marks are children of the panel, not of the wheel, because the wheel clips its children.
    // The wheel covers y 420 to 650 and the marks 392 to 436 and 634 to 678, so each overlaps it
    // by 16 and sticks out by 28. Redraw therefore has to hide them separately.
    pointerTop.Place({0.5f, 0}, {0, 392}, {16, 44}, {0.5f, 0});
    auto& pointerBottom = AddImage(panel, library, art::kWhite, {1.0f, 0.8f, 0.2f, 1}, "PointerBottom");
    pointerBottom.Place({0.5f, 0}, {0, 634}, {16, 44}, {0.5f, 0});
    view.pointers_ = {pointerTop.GetHandle<ui::Image>(), pointerBottom.GetHandle<ui::Image>()};

    ui::Text* crystalPrice = nullptr;
    auto& crystal = economy_look::AddIconButton(panel, library, "Green", art::kCrystalIcon, "SpinForCrystals",
                                                &crystalPrice);
    crystal.Place({0.5f, 0}, {-210, 700}, {380, 140}, {0.5f, 0});
    ui::Text* adCaption = nullptr;
    auto& ad = economy_look::AddIconButton(panel, library, "Orange", art::kAdIcon, "WatchAd", &adCaption);
    ad.Place({0.5f, 0}, {210, 700}, {380, 140}, {0.5f, 0});
    auto& take = AddLocalizedButton(panel, library, "Purple", "ReceiveUnitButton", 56, "Take");
    take.Place({0.5f, 1}, {0, -60}, {460, 140}, {0.5f, 1});

    view.income_ = income.GetHandle<ui::Text>();
    view.wheel_ = wheel.GetHandle();
    view.strip_ = strip.GetHandle<ui::RectTransform>();
    view.crystal_ = crystal.GetHandle<ui::Button>();
    view.crystalPrice_ = crystalPrice->GetHandle<ui::Text>();
    view.ad_ = ad.GetHandle<ui::Button>();
    view.adCaption_ = adCaption->GetHandle<ui::Text>();
    view.take_ = take.GetHandle<ui::Button>();

    OfflineIncome* w = &window;
    OfflineIncomeView* self = &view;
    auto& c = view.connections_;
    c.push_back(frame.close->OnClick().Subscribe([w] { w->OnCloseButton(); }));
    c.push_back(take.OnClick().Subscribe([w] { w->OnCloseButton(); }));
    c.push_back(crystal.OnClick().Subscribe([w] { w->RotateSpinnerByCrystal(); }));
    c.push_back(ad.OnClick().Subscribe([w] { w->OnWatchAd(); }));
    // Only a flag is set here, so several changes within one frame cost a single Redraw.
    c.push_back(window.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(window.OnWindowOpen.Subscribe([self] {
        self->dirty_ = true;
        if (auto* panel = self->panel_.Get()) economy_look::PlayOpenTween(*panel);
    }));
    // The close animation asks this question later, so it holds a handle instead of a raw pointer:
    // a window that is gone by then counts as not open.
    engine::Handle<OfflineIncome> owner = window.GetHandle<OfflineIncome>();
    window.closeAnimation = economy_look::CloseTween(*frame.panel, window, [owner] {
        const OfflineIncome* w = owner.Get();
        return w != nullptr && w->IsOpen();
    });
    return view;
}

// A closed window is skipped entirely and dirty_ keeps its value until it opens. During a spin
// Redraw runs every frame, so the buttons follow the model without waiting for Changed. The reward
// text is compared separately because the shown reward can count up while nothing else changes;
// shownIncome_ starts empty, so the first comparison sets the text.
void OfflineIncomeView::Update(const engine::FrameTime&) {
    if (window_ == nullptr || !window_->IsOpen()) return;
    if (dirty_ || window_->IsSpinning()) Redraw();
    const engine::LargeNumber& reward = window_->ShownReward();
    if (shownIncome_ != reward) {
        if (auto* t = income_.Get()) t->SetText(reward.ToNaturalString());
        shownIncome_ = reward;
    }
    if (WheelMoved()) DrawWheel();
}

// Besides answering, this records the new strip, so a true result has to be followed by DrawWheel;
// a second call in the same frame would return false and the movement would be lost. Without a
// spinner it returns true and leaves it to DrawWheel to return early.
bool OfflineIncomeView::WheelMoved() {
    const MultiplierSpinner* spinner = window_->Spinner();
    if (spinner == nullptr) return true;
    const auto& items = spinner->Items();
    // Three numbers for each item plus the strip's length: 4 items make 13. The extra one keeps
    // back() valid for an empty list, and the size differs from the initially empty record, which
    // forces the first drawing.
    const std::size_t size = items.size() * 3 + 1;
    bool moved = drawnStrip_.size() != size;
    if (!moved) {
        for (std::size_t i = 0; i < items.size() && !moved; ++i) {
            moved = drawnStrip_[i * 3] != items[i].x || drawnStrip_[i * 3 + 1] != items[i].Width ||
                    drawnStrip_[i * 3 + 2] != items[i].Multiplier;
        }
        moved = moved || drawnStrip_.back() != spinner->StripLength();
    }
    if (!moved) return false;
    drawnStrip_.resize(size);
    for (std::size_t i = 0; i < items.size(); ++i) {
        drawnStrip_[i * 3] = items[i].x;
        drawnStrip_[i * 3 + 1] = items[i].Width;
        drawnStrip_[i * 3 + 2] = items[i].Multiplier;
    }
    drawnStrip_.back() = spinner->StripLength();
    return true;
}

void OfflineIncomeView::DrawWheel() {
    ui::RectTransform* strip = strip_.Get();
    MultiplierSpinner* spinner = window_->Spinner();
    if (strip == nullptr || spinner == nullptr) return;
    const auto& items = spinner->Items();
    // The strip is endless: it is drawn three times, side by side, so a
    // short row still fills the window as it scrolls.
    const std::size_t copies = 3;
    // The pool of tiles only grows: 4 items need 12 tiles, and if the list later shrinks to 3, the
    // last 3 tiles are hidden below and kept for reuse.
    while (sectors_.size() < items.size() * copies) {
        auto& tile = AddImage(*strip, art_, art::kSlotFrame, {1, 1, 1, 1}, "Sector");
        auto& text = AddText(tile, "", 70, kLight, ui::HorizontalAlignment::Center, "Multiplier");
        text.Stretch();
        text.SetBold(true);
        text.SetOutline({0.25f, 0.1f, 0.35f, 1}, 5);
        sectors_.push_back({tile.GetHandle<ui::Image>(), text.GetHandle<ui::Text>(), std::nullopt});
    }
    const float length = spinner->StripLength();
    for (std::size_t i = 0; i < sectors_.size(); ++i) {
        ui::Image* tile = sectors_[i].tile.Get();
        if (tile == nullptr) continue;
        // An empty list hides every tile here, so the remainder and the division below never have
        // a zero divisor.
        if (items.empty() || i >= items.size() * copies) {
            tile->SetActive(false);
            continue;
        }
        const SpinnerItem& item = items[i % items.size()];
        // The whole-number division gives the copy, 0 to 2, and subtracting 1 places the copies
        // left of, on and right of the model's row. With 3 items, tile 7 shows item 1 in copy 2,
        // shifted right by one strip length.
        const float offset = (static_cast<float>(i / items.size()) - 1.0f) * length;
        const float x = item.x + offset;
        // Full in the middle, smaller and paler toward the window's edges.
        const float fill = std::clamp(1.0f - std::fabs(x) / (WheelWidth / 2.0f + SectorWidth), 0.0f, 1.0f);
        // A tile hidden while the list was shorter has to be shown again. The 16 taken off its
        // width below leaves a gap between neighbours: a 200 wide sector gets a 184 wide tile.
        tile->SetActive(true);
        // A sector stands centred on its x; the middle of the window is 0.
        tile->Place({0.5f, 0.5f}, {x, 0}, {item.Width - 16, 180});
        // At x 0 the fill is 1, giving full size and opacity. At x 290 it is 0.5, giving scale
        // 0.775 and opacity 0.65. From 580 outward it stays at 0, so the scale never drops below
        // 0.55 nor the opacity below 0.3.
        tile->SetLocalScale({0.55f + 0.45f * fill, 0.55f + 0.45f * fill});
        tile->SetColor({1, 1, 1, 0.3f + 0.7f * fill});
        if (ui::Text* text = sectors_[i].text.Get()) {
            // The wheel turns every frame; its texts change only with its items.
            if (sectors_[i].shown != item.Multiplier) {
                text->SetText(item.Text());
                sectors_[i].shown = item.Multiplier;
            }
            text->SetColor({kLight.r, kLight.g, kLight.b, 0.3f + 0.7f * fill});
        }
    }
}

void OfflineIncomeView::Redraw() {
    dirty_ = false;
    // Every mode except Second counts as the wheel stage. In Second the wheel, its marks and the
    // crystal button disappear, and the ad button moves from x 210 to the centre.
    const bool first = window_->Mode() != EMode::Second;
    if (engine::Object* wheel = wheel_.Get()) wheel->SetActive(first);
    for (auto& pointer : pointers_) {
        if (ui::Image* mark = pointer.Get()) mark->SetActive(first);
    }
    if (auto* b = crystal_.Get()) {
        b->SetActive(first);
        b->SetInteractable(window_->CrystalButtonInteractable());
    }
    if (auto* t = crystalPrice_.Get()) t->SetText(std::to_string(window_->Row().crystalPrice));
    if (auto* b = ad_.Get()) {
        b->SetActive(window_->AdButtonShown());
        b->SetInteractable(window_->AdButtonInteractable());
        b->Place({0.5f, 0}, {first ? 210.0f : 0.0f, 700}, {380, 140}, {0.5f, 0});
    }
    if (auto* t = adCaption_.Get()) t->SetText(first ? "Spin" : "x2");
    if (auto* b = take_.Get()) b->SetInteractable(window_->CloseButtonInteractable());
}

}  // namespace game
