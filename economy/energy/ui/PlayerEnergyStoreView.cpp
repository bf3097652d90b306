/*
 * Builds the store's widgets in code under the window and keeps them in step with it. Build
 * creates the tree, keeps handles to the parts that change, sends taps to the store and turns the
 * store's Changed and OnWindowOpen into a dirty flag. Update does nothing while the store is
 * closed; otherwise it refreshes the countdown and redraws only when the flag is set, so several
 * changes between two frames cost one redraw. Amounts, price and button states are read from the
 * store at that moment, not kept here.
 */
#include "economy/energy/ui/PlayerEnergyStoreView.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/offline/ui/EconomyWindowLook.h"
#include "foundation/text/TextReplace.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

PlayerEnergyStoreView& PlayerEnergyStoreView::Build(PlayerEnergyStore& store, const art::SpriteLibrary* library,
                                                    const LocalizationDatabase* localization) {
    auto& view = store.AddChild<PlayerEnergyStoreView>();
    view.SetSortingOrder(600);
    view.store_ = &store;
    view.localization_ = localization;
    economy_look::PopupFrame frame = economy_look::AddPopupFrame(view, library, 900, 900, "PlayerEnergyStoreTitle");
    view.panel_ = frame.panel->GetHandle<ui::Image>();
    ui::Image& panel = *frame.panel;

    // The crystal offer: a big energy icon with the amount, the price button below.
    auto& crystalCard = AddImage(panel, library, art::kPanelDark, {1, 1, 1, 1}, "CrystalCard");
    // The two cards mirror each other, 60 from the left and right edges. At 370 wide each, they
    // leave 900 - 2 x 60 - 2 x 370 = 40 between them.
    crystalCard.Place({0, 0}, {60, 150}, {370, 560}, {0, 0});
    AddImage(crystalCard, library, art::kEnergyIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 40}, {200, 200}, {0.5f, 0});
    auto& crystalAmount = AddText(crystalCard, "", 72, kLight, ui::HorizontalAlignment::Center, "Amount");
    crystalAmount.Place({0.5f, 0}, {0, 250}, {340, 100}, {0.5f, 0});
    crystalAmount.SetBold(true);
    crystalAmount.SetOutline({0.2f, 0.1f, 0.3f, 1}, 5);
    // AddIconButton hands back the button's label through this pointer; it is kept so that Redraw
    // can write the price into it.
    ui::Text* price = nullptr;
    auto& buy = economy_look::AddIconButton(crystalCard, library, "Green", art::kCrystalIcon, "Buy", &price);
    buy.Place({0.5f, 1}, {0, -40}, {320, 130}, {0.5f, 1});

    // The ad offer.
    auto& adCard = AddImage(panel, library, art::kPanelDark, {1, 1, 1, 1}, "AdCard");
    adCard.Place({1, 0}, {-60, 150}, {370, 560}, {1, 0});
    AddImage(adCard, library, art::kEnergyIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 60}, {160, 160}, {0.5f, 0});
    auto& adAmount = AddText(adCard, "", 72, kLight, ui::HorizontalAlignment::Center, "Amount");
    adAmount.Place({0.5f, 0}, {0, 250}, {340, 100}, {0.5f, 0});
    adAmount.SetBold(true);
    adAmount.SetOutline({0.2f, 0.1f, 0.3f, 1}, 5);
    ui::Text* adCaption = nullptr;
    auto& ad = economy_look::AddIconButton(adCard, library, "Orange", art::kAdIcon, "Ad", &adCaption);
    ad.Place({0.5f, 1}, {0, -40}, {320, 130}, {0.5f, 1});

    // This line and the countdown start at 730, which is 20 below the cards' lower edge at 150 +
    // 560 = 710.
    auto& adsLeft = AddText(panel, "", 44, kInk, ui::HorizontalAlignment::Right, "AdsLeft");
    adsLeft.Place({1, 0}, {-60, 730}, {370, 70}, {1, 0});
    auto& timeToReset = AddText(panel, "", 40, kInk, ui::HorizontalAlignment::Left, "TimeToReset");
    timeToReset.Place({0, 0}, {60, 730}, {420, 140}, {0, 0});
    timeToReset.SetWordWrap(true);

    // Update and Redraw check each handle before use, so a widget that no longer exists is
    // skipped.
    view.crystalAmount_ = crystalAmount.GetHandle<ui::Text>();
    view.price_ = price->GetHandle<ui::Text>();
    view.buy_ = buy.GetHandle<ui::Button>();
    view.adAmount_ = adAmount.GetHandle<ui::Text>();
    view.adCaption_ = adCaption->GetHandle<ui::Text>();
    view.ad_ = ad.GetHandle<ui::Button>();
    view.adsLeft_ = adsLeft.GetHandle<ui::Text>();
    view.timeToReset_ = timeToReset.GetHandle<ui::Text>();

    // The lambdas below hold bare pointers and so rely on the view, a child of the store, living
    // no longer than the store does.
    PlayerEnergyStore* window = &store;
    PlayerEnergyStoreView* self = &view;
    auto& c = view.connections_;
    c.push_back(frame.close->OnClick().Subscribe([window] { window->ExitButtonClick(); }));
    c.push_back(buy.OnClick().Subscribe([window] { window->BuyEnergy(); }));
    c.push_back(ad.OnClick().Subscribe([window] { window->AdvertisingButtonTapped(); }));
    // Only marks the view. A change raised while the store is closed stays marked until Update
    // sees it open.
    c.push_back(store.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(store.OnWindowOpen.Subscribe([self] {
        // The remote values are read only while drawing, so every opening redraws to pick up new
        // ones.
        self->dirty_ = true;
        if (auto* panel = self->panel_.Get()) economy_look::PlayOpenTween(*panel);
    }));
    engine::Handle<PlayerEnergyStore> owner = store.GetHandle<PlayerEnergyStore>();
    // Lets the closing tween ask whether the store is open again, in which case it should not end
    // up hidden. Through the handle the answer is false once the store is gone.
    store.closeAnimation = economy_look::CloseTween(*frame.panel, store, [owner] {
        const PlayerEnergyStore* w = owner.Get();
        return w != nullptr && w->IsOpen();
    });
    return view;
}

std::string PlayerEnergyStoreView::Localized(const std::string& key) const {
    // The view's own texts come first, then the store's, and the bare key is the last resort.
    if (localization_ != nullptr) return localization_->GetTextInCurrentLocale(key, nullptr);
    return store_ != nullptr ? store_->Localized(key) : key;
}

void PlayerEnergyStoreView::Update(const engine::FrameTime&) {
    if (store_ == nullptr || !store_->IsOpen()) return;
    // The countdown moves every frame while a purchase was made today.
    if (auto* text = timeToReset_.Get()) {
        if (store_->IsCanShowTimeToResetText()) {
            // At 21:30 this gives 2 and 30, each followed by its translated unit, and then the
            // caption.
            const auto [hours, minutes] = store_->TimeToReset();
            text->SetText(std::to_string(hours) + Localized("MetaDailyTasksHour") + " " + std::to_string(minutes) +
                          Localized("MetaDailyTasksMinute") + " " + Localized("PlayerEnergyStorePopup_timeToResetText"));
            text->SetActive(true);
        } else {
            // Once the store clears the count at midnight, the text disappears here without
            // waiting for a redraw.
            text->SetActive(false);
        }
    }
    if (dirty_) Redraw();
}

void PlayerEnergyStoreView::Redraw() {
    // Cleared before the store is read, so a change raised during the redraw is kept for the next
    // frame.
    dirty_ = false;
    if (auto* t = crystalAmount_.Get()) t->SetText(std::string("x").append(std::to_string(store_->GetEnergyAvailableForPurchase())));
    if (auto* t = price_.Get()) t->SetText(std::to_string(store_->GetEnergyPrice()));
    if (auto* t = adAmount_.Get()) t->SetText(std::string("x").append(std::to_string(store_->GetEnergyForAds())));
    if (auto* t = adCaption_.Get()) {
        t->SetText(Localized(store_->AdsSwitchedOff() ? "EnergyStorePopupGetWithDisabledAd" : "EnergyStorePopupGet"));
    }
    if (auto* t = adsLeft_.Get()) {
        t->SetText(ReplaceAll(Localized("PlayerEnergyStoreAdsLeft"), "{count}", std::to_string(store_->AdsLeft())));
    }
    if (auto* b = ad_.Get()) {
        // Two separate signs: the button is disabled when no ads are left or one is pending, and
        // grey when no ad is ready. A grey button that is still enabled can be tapped, which leads
        // to the loading notice.
        b->SetInteractable(store_->AdButtonInteractable());
        b->SetColor(store_->AdReady() ? engine::Color{1, 1, 1, 1} : engine::Color{0.7f, 0.7f, 0.7f, 1});
    }
}

}  // namespace game
