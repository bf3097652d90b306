#include "tutorial/guide/GuidePopupView.h"

#include "data/localization/LocalizeUi.h"
#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"
#include "tutorial/guide/GuidePopup.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr float kCardHeight = 370.0f;
constexpr float kCardGap = 26.0f;
constexpr float kFirstCardTop = 190.0f;
constexpr engine::Color kCardColour{0.94f, 0.88f, 0.98f, 1};

// The drawn picture of each page: the offerings, the running ritual, the
// gifts; the artifacts, the loot that levels them, their growing power.
std::string_view PagePicture(const std::string& group) {
    static const std::pair<std::string_view, std::string_view> pictures[] = {
        {"Altar0", art::kSkullIcon},       {"Altar1", art::kTimerIcon},   {"Altar2", art::kStarIcon},
        {"Artifact0", art::kCrystalIcon}, {"Artifact1", art::kLootIcon}, {"Artifact2", art::kExperienceIcon}};
    for (const auto& [name, picture] : pictures) {
        if (name == group) return picture;
    }
    return art::kStarIcon;
}

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

}  // namespace

GuidePopupView& GuidePopupView::Build(GuidePopup& popup, const ResourceDatabase* resources,
                                      const engine::art::SpriteLibrary& library) {
    auto& view = popup.AddChild<GuidePopupView>();
    view.SetSortingOrder(545);
    view.popup_ = &popup;
    view.resources_ = resources;
    view.art_ = &library;
    const engine::art::SpriteLibrary* lib = &library;

    AddDim(view, lib, {0.08f, 0.02f, 0.12f, 0.75f});
    auto& panel = AddPanel(view, lib, {0, 0}, {960, 1560});
    auto& header = AddPanelHeader(panel, lib, 600, -40, 120);
    auto& title = AddText(header, "", 56, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch(20, 0, 20, 0);
    title.SetBold(true);
    title.SetAutoSize(30);
    view.title_ = Localize(title, "RitualAltarGuideTitle").GetHandle<LocalizeUi>();
    // The close icon comes once the pages are in.
    auto& close = AddCloseButton(panel, lib, 100, 16);
    view.close_ = close.GetHandle<ui::Button>();

    for (int i = 0; i < GuidePopup::kSlots; ++i) {
        PageSlot& slot = view.slots_[static_cast<std::size_t>(i)];
        auto& card = AddImage(panel, lib, art::kWhite, kCardColour, "Page" + std::to_string(i));
        card.Place({0.5f, 0}, {0, kFirstCardTop + i * (kCardHeight + kCardGap)}, {860, kCardHeight}, {0.5f, 0});
        auto& picture = AddImage(card, lib, art::kStarIcon, {1, 1, 1, 1}, "Picture");
        picture.Place({0, 0.5f}, {30, 0}, {260, 310}, {0, 0.5f});
        picture.SetPreserveAspect(true);
        auto& text = AddText(card, "", 40, kInk, ui::HorizontalAlignment::Left, "Text");
        text.Place({0, 0.5f}, {320, 0}, {510, 330}, {0, 0.5f});
        text.SetWordWrap(true);
        text.SetAutoSize(26);
        slot.card = card.GetHandle<ui::Image>();
        slot.picture = picture.GetHandle<ui::Image>();
        slot.text = text.GetHandle<ui::Text>();
        slot.localized = Localize(text, "Altar0Guide").GetHandle<LocalizeUi>();
    }
    auto& next = AddLocalizedButton(panel, lib, "Green", "GuideNext", 50, "Next");
    next.Place({0.5f, 1}, {0, -40}, {440, 130}, {0.5f, 1});

    GuidePopup* window = &popup;
    GuidePopupView* self = &view;
    view.connections_.push_back(close.OnClick().Subscribe([window] { window->NextClick(); }));
    view.connections_.push_back(next.OnClick().Subscribe([window] { window->NextClick(); }));
    view.connections_.push_back(popup.Changed.Subscribe([self] {
        if (self->shown_ != self->popup_->Pages()) self->Refill();
        self->Fade();
    }));
    return view;
}

void GuidePopupView::Refill() {
    shown_ = popup_->Pages();
    if (auto* title = title_.Get()) {
        title->fieldName = popup_->TitleKey();
        title->UpdateTranslate();
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool used = i < shown_.size();
        SetShown(slots_[i].card, used);
        if (!used) continue;
        if (auto* text = slots_[i].localized.Get()) {
            text->fieldName = GuidePopup::PageTextKey(shown_[i]);
            text->UpdateTranslate();
        }
        if (auto* picture = slots_[i].picture.Get()) picture->SetSprite(Sprite(art_, PagePicture(shown_[i])));
    }
}

void GuidePopupView::Fade() {
    for (std::size_t i = 0; i < slots_.size() && i < shown_.size(); ++i) {
        const float alpha = popup_->PageAlpha(static_cast<int>(i));
        if (auto* card = slots_[i].card.Get()) card->SetColor(WithAlpha(kCardColour, alpha));
        if (auto* picture = slots_[i].picture.Get()) picture->SetColor(WithAlpha({1, 1, 1, 1}, alpha));
        if (auto* text = slots_[i].text.Get()) text->SetColor(WithAlpha(kInk, alpha));
    }
    SetShown(close_, popup_->CloseIconAlpha() > 0.0f);
}

}  // namespace game
