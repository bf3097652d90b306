/*
 * Draws the reward cards and plays a fading glow over each one as it is turned. Build creates a
 * fixed set of slots and subscribes to two events of the popup: Changed leads to Redraw, which
 * copies the items into the slots, and Revealed leads to Burst, which starts the glow. Update then
 * fades it frame by frame. The glow's remaining time is kept here, while the revealed state
 * belongs to the popup.
 */
#include "monetization/chests/FastGrowthOfferRewardPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/time/FrameTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/FastGrowthOfferRewardPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Differs from the purchase window's 560, so the two windows do not share an order.
constexpr int kSortingOrder = 565;
constexpr float kTile = 240.0f;
constexpr float kGap = 30.0f;
constexpr engine::Color kBurst{1.0f, 0.92f, 0.5f, 1.0f};

// Where a card sits: the first three in the upper row, the rest centred below.
engine::Vec2 SlotPlace(int index) {
    const int row = FastGrowthOfferRewardPopup::RowOf(index);
    // The lower row's length follows from kSlots, so it stays centred if the number of slots
    // changes.
    const int inRow = row == 0 ? 3 : FastGrowthOfferRewardPopupView::kSlots - 3;
    const int column = row == 0 ? index : index - 3;
    // Counts columns from the middle of the row. In the upper row (inRow - 1) / 2 is 1 and the
    // step is 240 + 30 = 270, so columns 0, 1 and 2 land at -270, 0 and 270. The division is done
    // in floats because a row with an even number of cards has its middle between two columns.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * (kTile + kGap);
    // The point is the middle of the card's top edge: 230 for the upper row and 230 + 300 = 530
    // for the lower, which leaves 60 between the rows.
    return {x, 230.0f + static_cast<float>(row) * (kTile + 60.0f)};
}

}  // namespace

FastGrowthOfferRewardPopupView& FastGrowthOfferRewardPopupView::Build(FastGrowthOfferRewardPopup& popup,
                                                                      const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<FastGrowthOfferRewardPopupView>();
    view.SetSortingOrder(kSortingOrder);
    // Needed before the Redraw that ends Build, which reads the popup without a null test.
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {940, 1180};
    look.headerWidth = 680;
    look.titleKey = "FastGrowthOfferRewardTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;

    auto& counter = AddText(panel, "", 52, kInk, ui::HorizontalAlignment::Center, "Counter");
    counter.Place({0.5f, 0}, {0, 130}, {400, 80}, {0.5f, 0});
    counter.SetBold(true);
    for (int i = 0; i < kSlots; ++i) {
        auto& tile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Reward" + std::to_string(i + 1));
        tile.Place({0.5f, 0}, SlotPlace(i), {kTile, kTile}, {0.5f, 0});
        tile.SetRaycastTarget(false);
        // Each card holds both faces at once, the dark back with its question mark and the
        // content. Turning it over is a matter of which one Redraw shows.
        auto& back = AddImage(tile, library, art::kPanelDark, {1, 1, 1, 1}, "Back");
        back.Stretch(14, 14, 14, 14);
        back.SetRaycastTarget(false);
        auto& mark = AddText(back, "?", 110, kLight, ui::HorizontalAlignment::Center, "Mark");
        mark.Stretch();
        mark.SetBold(true);
        mark.SetRaycastTarget(false);
        auto& content = AddImage(tile, library, art::kMissing, {1, 1, 1, 1}, "Content");
        content.Stretch(26, 26, 26, 26);
        content.SetPreserveAspect(true);
        content.SetRaycastTarget(false);
        auto& upper = AddText(tile, "", 46, kInk, ui::HorizontalAlignment::Center, "UpperText");
        upper.Place({0.5f, 0}, {0, 6}, {kTile - 20, 60}, {0.5f, 0});
        upper.SetBold(true);
        upper.SetRaycastTarget(false);
        view.slots_.push_back({tile.GetHandle<ui::Image>(), back.GetHandle<ui::Image>(), content.GetHandle<ui::Image>(),
                               upper.GetHandle<ui::Text>()});
    }
    auto& burst = AddImage(panel, library, art::kGlow, kBurst, "Burst");
    // The pivot is the glow's centre, unlike the cards', which is at their top edge; Burst allows
    // for this when it places the glow. It stays inactive until a card is turned.
    burst.Place({0.5f, 0}, {0, 0}, {kTile * 1.8f, kTile * 1.8f}, {0.5f, 0.5f});
    burst.SetRaycastTarget(false);
    burst.SetActive(false);

    auto& next = AddButton(panel, library, "Green", "", 0, "Next");
    next.Place({0.5f, 1}, {0, -60}, {560, 150}, {0.5f, 1});
    auto& nextCaption = AddFittedText(next, library, 50, kLight, ui::HorizontalAlignment::Center, "Caption", 28);
    nextCaption.Stretch(30, 0, 30, 0);
    nextCaption.SetBold(true);
    nextCaption.SetRaycastTarget(false);
    Localize(nextCaption, "FastGrowthOfferRewardNext");
    auto& collect = AddButton(panel, library, "Orange", "", 0, "Collect");
    // Takes the same place as the next button. Redraw shows one or the other, so the second
    // replaces the first after the last card.
    collect.Place({0.5f, 1}, {0, -60}, {560, 150}, {0.5f, 1});
    auto& collectCaption = AddFittedText(collect, library, 50, kLight, ui::HorizontalAlignment::Center, "Caption", 28);
    collectCaption.Stretch(30, 0, 30, 0);
    collectCaption.SetBold(true);
    collectCaption.SetRaycastTarget(false);
    Localize(collectCaption, "ChestOfferAccept");

    FastGrowthOfferRewardPopup* model = &popup;
    view.OnClick(next, [model] { model->OnNextRewardButton(); });
    view.OnClick(collect, [model] { model->OnCollectButton(); });
    view.burst_ = burst.GetHandle<ui::Image>();
    view.counter_ = counter.GetHandle<ui::Text>();
    view.next_ = next.GetHandle<ui::Button>();
    view.collect_ = collect.GetHandle<ui::Button>();
    FastGrowthOfferRewardPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Revealed fires before Changed, so on a press the glow is placed first and the card is
    // redrawn after it, within the same call.
    view.connections_.push_back(popup.Revealed.Subscribe([self](int index) { self->Burst(index); }));
    view.Redraw();
    return view;
}

void FastGrowthOfferRewardPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void FastGrowthOfferRewardPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void FastGrowthOfferRewardPopupView::Burst(int index) {
    ui::Image* burst = burst_.Get();
    // An item beyond the slots has no card on screen, so it gets no glow.
    if (burst == nullptr || index < 0 || index >= kSlots) return;
    const engine::Vec2 at = SlotPlace(index);
    // SlotPlace gives the top edge, so half a card is added to reach the centre: card 1 at (0,
    // 230) puts the glow at (0, 350). Its side is 240 * 1.8 = 432, which makes it spill over the
    // card's edges.
    burst->Place({0.5f, 0}, {at.x, at.y + kTile / 2}, {kTile * 1.8f, kTile * 1.8f}, {0.5f, 0.5f});
    // Restores full opacity, which an earlier fade may have lowered. A press during a fade moves
    // the single glow to the new card and restarts its time.
    burst->SetColor(kBurst);
    burst->SetActive(true);
    burstLeft_ = kBurstSeconds;
}

void FastGrowthOfferRewardPopupView::Update(const engine::FrameTime& time) {
    if (burstLeft_ <= 0.0f) return;
    // Uses unscaled time, so the fade does not depend on the game's time scale. The clamp at zero
    // keeps a long frame from giving a negative opacity and lets the last test end the glow.
    burstLeft_ = std::max(0.0f, burstLeft_ - static_cast<float>(time.unscaledDeltaTime));
    ui::Image* burst = burst_.Get();
    if (burst == nullptr) return;
    engine::Color colour = kBurst;
    // Falls in a straight line from 1 to 0; with half the time left the opacity is 0.5.
    colour.a = burstLeft_ / kBurstSeconds;
    burst->SetColor(colour);
    if (burstLeft_ <= 0.0f) burst->SetActive(false);
}

void FastGrowthOfferRewardPopupView::Redraw() {
    const auto& items = popup_->Items();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool used = i < items.size();
        // Slots without an item are hidden whole, so a shorter list leaves no blank cards.
        SetShown(slots_[i].tile, used);
        if (!used) continue;
        const FastGrowthItem& item = items[i];
        SetShown(slots_[i].back, !item.revealed);
        SetShown(slots_[i].content, item.revealed);
        // The text is held back until the card is turned, as it would give away the crystals.
        // Dolls and the artifact have none, so theirs stays hidden.
        SetShown(slots_[i].upperText, item.revealed && !item.upperText.empty());
        if (auto* content = slots_[i].content.Get()) {
            const bool crystals = item.kind == FastGrowthItem::EKind::Crystals;
            // The crystals' item carries no picture of its own, so its icon comes from the sprite
            // library. Contents are set on face-down cards too; they are hidden until revealed.
            if (crystals) {
                content->SetSprite(Sprite(art_, art::kCrystalIcon));
            } else if (item.image) {
                ShowIcon(*content, item.image, art_);
            }
        }
        if (auto* upper = slots_[i].upperText.Get()) upper->SetText(item.upperText);
    }
    if (auto* counter = counter_.Get()) counter->SetText(popup_->CounterText());
    // Both buttons follow the same test, so exactly one is meant to show; with no items at all it
    // is the collect button.
    SetShown(next_, !popup_->IsCollectShown());
    SetShown(collect_, popup_->IsCollectShown());
}

}  // namespace game
