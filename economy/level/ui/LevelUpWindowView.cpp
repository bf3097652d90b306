/*
 * Builds the level-up window's controls once and then keeps them in step with the window's state.
 * Button clicks go to the window's methods; the window answers with Changed, which only sets
 * dirty_, and the next Update redraws. Several changes between two updates thus cost one Redraw.
 * The view keeps no reward or ad state of its own but reads it from the window at each redraw.
 */
#include "economy/level/ui/LevelUpWindowView.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/level/LevelBonusDto.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/offline/ui/EconomyWindowLook.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

namespace {

// The picture of a reward without its own.
std::string_view FallbackIcon(EPlayerLevelBonusType type) {
    switch (type) {
        case EPlayerLevelBonusType::Crystal: return art::kCrystalIcon;
        case EPlayerLevelBonusType::Coin: return art::kGoldIcon;
        case EPlayerLevelBonusType::Energy: return art::kEnergyIcon;
        case EPlayerLevelBonusType::GridCell: return art::kPlusIcon;
        case EPlayerLevelBonusType::MinUnitLevel: return art::kStarIcon;
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return art::kStarIcon;
}

}  // namespace

// Meant to run once per window: each call adds another child view and replaces the window's
// closeAnimation. The window has to be constructed by then for its ad state to be meaningful.
LevelUpWindowView& LevelUpWindowView::Build(LevelUpWindow& window, const art::SpriteLibrary* library,
                                            const LocalizationDatabase* localization) {
    auto& view = window.AddChild<LevelUpWindowView>();
    view.SetSortingOrder(600);
    view.window_ = &window;
    view.art_ = library;
    view.localization_ = localization;
    economy_look::PopupFrame frame = economy_look::AddPopupFrame(view, library, 900, 1240, "LevelUpWindowCaption");
    frame.close->SetActive(false);  // the rewards are taken with the accept buttons
    view.panel_ = frame.panel->GetHandle<ui::Image>();
    ui::Image& panel = *frame.panel;

    auto& star = AddImage(panel, library, art::kStarIcon, {1, 1, 1, 1}, "Star");
    star.Place({0.5f, 0}, {0, 120}, {260, 260}, {0.5f, 0});
    auto& level = AddText(star, "", 110, kLight, ui::HorizontalAlignment::Center, "Level");
    level.Stretch();
    level.SetBold(true);
    level.SetOutline({0.45f, 0.25f, 0.05f, 1}, 7);

    auto& rows = panel.AddChild<ui::RectTransform>("Rows");
    rows.Stretch(0, 400, 0, 250);

    ui::Text* adCaption = nullptr;
    auto& ad = economy_look::AddIconButton(panel, library, "Orange", art::kAdIcon, "AdAcceptAll", &adCaption);
    ad.Place({0.5f, 1}, {-200, -60}, {380, 140}, {0.5f, 1});
    adCaption->SetFontSize(34);
    adCaption->SetWordWrap(true);
    ui::Text* waitingCaption = nullptr;
    // Takes exactly the ad button's place; Redraw never has both active, since one needs a ready
    // ad and the other the lack of one.
    auto& waiting = economy_look::AddIconButton(panel, library, "Purple", art::kTimerIcon, "AdLoading", &waitingCaption);
    Localize(*waitingCaption, "AdLoadingTitle");
    waiting.Place({0.5f, 1}, {-200, -60}, {380, 140}, {0.5f, 1});
    auto& accept = AddLocalizedButton(panel, library, "Green", "ReceiveUnitButton", 52, "Accept");
    // The two buttons sit side by side: the ad button covers x from -390 to -10 and this one from
    // 30 to 370, which leaves a gap of 40.
    accept.Place({0.5f, 1}, {200, -60}, {340, 140}, {0.5f, 1});
    auto& acceptAfterAd = AddLocalizedButton(panel, library, "Green", "ReceiveUnitButton", 52, "AcceptAll");
    acceptAfterAd.Place({0.5f, 1}, {0, -60}, {420, 140}, {0.5f, 1});

    view.level_ = level.GetHandle<ui::Text>();
    view.rows_ = rows.GetHandle();
    view.ad_ = ad.GetHandle<ui::Button>();
    view.adCaption_ = adCaption->GetHandle<ui::Text>();
    view.adWaiting_ = waiting.GetHandle<ui::Button>();
    view.accept_ = accept.GetHandle<ui::Button>();
    view.acceptAfterAd_ = acceptAfterAd.GetHandle<ui::Button>();

    LevelUpWindow* w = &window;
    LevelUpWindowView* self = &view;
    auto& c = view.connections_;
    c.push_back(ad.OnClick().Subscribe([w] { w->ShowRewardAds(); }));
    // The waiting button calls the same method as the ad button; while no ad is ready, that call
    // ends in the loading notice or a log line.
    c.push_back(waiting.OnClick().Subscribe([w] { w->ShowRewardAds(); }));
    c.push_back(accept.OnClick().Subscribe([w] { w->CloseWindow(); }));
    c.push_back(acceptAfterAd.OnClick().Subscribe([w] { w->CloseWindow(); }));
    c.push_back(window.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(window.OnWindowOpen.Subscribe([self] {
        self->dirty_ = true;
        if (auto* panel = self->panel_.Get()) economy_look::PlayOpenTween(*panel);
    }));
    engine::Handle<LevelUpWindow> owner = window.GetHandle<LevelUpWindow>();
    // The tween gets a check that tells whether the window is open at the moment of asking. It
    // goes through a handle, so it answers false once the window is destroyed.
    window.closeAnimation = economy_look::CloseTween(*frame.panel, window, [owner] {
        const LevelUpWindow* w = owner.Get();
        return w != nullptr && w->IsOpen();
    });
    return view;
}

void LevelUpWindowView::Update(const engine::FrameTime&) {
    // While the window is closed dirty_ stays set, so changes made before opening are drawn on the
    // first update after it. Redraw relies on the null check made here.
    if (dirty_ && window_ != nullptr && window_->IsOpen()) Redraw();
}

void LevelUpWindowView::FillRows(engine::Object& root, const std::vector<LevelBonusDto>& bonuses, float y) {
    // Centres the row around x = 0 with a step of 260: three bonuses stand at -260, 0 and 260, two
    // at -130 and 130. Tiles are 240 wide, so 20 remains between them. For an empty list size() -
    // 1 wraps around, but the loop does not run and x goes unused.
    float x = -static_cast<float>(bonuses.size() - 1) * 130.0f;
    for (const LevelBonusDto& bonus : bonuses) {
        auto& tile = AddImage(root, art_, art::kPanelDark, {1, 1, 1, 1}, "Bonus");
        tile.Place({0.5f, 0}, {x, y}, {240, 220}, {0.5f, 0});
        auto& icon = tile.AddChild<ui::Image>("Icon");
        // A sprite that is set but has no texture counts as missing, so the type's fallback icon
        // is drawn in its place.
        const bool drawn = bonus.Sprite != nullptr && bonus.Sprite->texture != engine::render::kNoTexture;
        icon.SetSprite(drawn ? bonus.Sprite : Sprite(art_, FallbackIcon(bonus.Type)));
        icon.Place({0.5f, 0}, {0, 16}, {130, 130}, {0.5f, 0});
        auto& text = AddText(tile, bonus.DescriptionId, 44, kLight, ui::HorizontalAlignment::Center, "Text");
        text.Place({0.5f, 1}, {0, -8}, {230, 64}, {0.5f, 1});
        text.SetBold(true);
        text.SetAutoSize(24);
        x += 260.0f;
    }
}

void LevelUpWindowView::Redraw() {
    // Cleared first, so a change raised while redrawing marks the view again and is not lost.
    dirty_ = false;
    if (auto* t = level_.Get()) t->SetText(window_->LevelText());
    if (engine::Object* rows = rows_.Get()) {
        // Walks a copy of the child list, so destroying a child cannot disturb the iteration.
        for (const auto& child : std::vector(rows->Children())) child->Destroy();
        FillRows(*rows, window_->FreeBonuses(), 0);
        // The offsets stack the rows: the free tiles take y from 0 to 220, the caption 235 to 295,
        // and the additional tiles start at 300. Without additional bonuses both the caption and
        // the second row are left out.
        if (!window_->AdditionalBonuses().empty()) {
            auto& plus = AddText(*rows, "+ AD", 44, kInk, ui::HorizontalAlignment::Center, "AdRowsCaption");
            plus.Place({0.5f, 0}, {0, 235}, {400, 60}, {0.5f, 0});
            plus.SetBold(true);
            FillRows(*rows, window_->AdditionalBonuses(), 300);
        }
    }
    const bool adsOff = window_->AdsSwitchedOff();
    const bool watched = window_->AdWatched();
    const bool ready = window_->AdReady();
    if (auto* b = ad_.Get()) {
        // With ads switched off this is the only button until the rewards are taken, so it moves
        // from x = -200 to the centre.
        b->SetActive(!watched && (ready || adsOff));
        // Greyed out while an ad is under way; ShowRewardAds refuses a second press in that time
        // as well.
        b->SetInteractable(!window_->AdPending());
        b->Place({0.5f, 1}, {adsOff ? 0.0f : -200.0f, -60}, {380, 140}, {0.5f, 1});
    }
    if (auto* t = adCaption_.Get()) {
        const std::string key = adsOff ? "LevelUpWindowButtonCaption_DisableAdAcceptAllBonusButton"
                                       : "LevelUpWindowButtonCaption_AdAcceptAllBonusButton";
        // Without its own localization the view asks the window, which returns the key itself if
        // it has no texts either.
        t->SetText(localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : window_->Localized(key));
    }
    if (auto* b = adWaiting_.Get()) b->SetActive(!watched && !ready && !adsOff);
    if (auto* b = accept_.Get()) b->SetActive(!watched && !adsOff);
    // After a watched ad the three buttons above are hidden and this one stands alone in the
    // centre.
    if (auto* b = acceptAfterAd_.Get()) b->SetActive(watched);
}

}  // namespace game
