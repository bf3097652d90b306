/*
 * Runs the popup that opens a blue box in return for an ad. A player's tap on such a box fills
 * data_, pauses the box's timer and shows the window; a finished ad unboxes the doll and queues
 * the window that presents it. data_ marks an offer in progress: it is set in Init, checked by the
 * later steps and cleared in Deactivate, which also lets the timer run again.
 */
#include "monetization/offers/doll/DollOfferPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "monetization/offers/doll/BlueBoxDollOffer.h"
#include "shell/windows/WindowManager.h"

namespace game {

void DollOfferPopup::Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                               ResourceDatabase* resourceDatabase, IAdsShow* adsReward,
                               MessageAboutTheLoadOfAdsPopup* loadOfAdsPopup, ReceiveUnitPopup* receiveUnitPopup) {
    windowManager_ = &windowManager;
    localization_ = &localizationDatabase;
    resources_ = resourceDatabase;
    ads_ = adsReward;
    if (loadOfAdsPopup != nullptr) loadOfAdsPopup_ = loadOfAdsPopup->GetHandle<MessageAboutTheLoadOfAdsPopup>();
    if (receiveUnitPopup != nullptr) receiveUnitPopup_ = receiveUnitPopup->GetHandle<ReceiveUnitPopup>();
    windowManager.RegisterCreatedWindow(*this);
    connections_.DisconnectAll();
    // Without a signal bus the popup hears no taps and so does not open by itself.
    if (signalBus_ != nullptr) {
        connections_ += signalBus_->Subscribe<UnitTappedSignal>(std::function<void(const UnitTappedSignal&)>(
            [this](const UnitTappedSignal& signal) { OnUnitTaped(signal); }));
        connections_ += signalBus_->Subscribe<LanguageChangedSignal>(std::function<void()>([this] {
            // The text is built only while a box is held, since the level comes from data_.
            if (data_) SetLevelInfo(data_->unitLevel);
        }));
    }
    // The watch button depends on whether an ad is loaded, so a change there is passed on to the
    // view.
    if (ads_ != nullptr) connections_ += ads_->ReadyChanged().Subscribe([this](bool) { Changed.Invoke(); });
}

void DollOfferPopup::OnUnitTaped(const UnitTappedSignal& signal) {
    // Automatic taps are ignored, so the popup opens only on a tap of the player's own.
    if (signal.Value().isAuto || !signal.Value().isBox) return;
    UnitController* unit = signal.Owner().Get();
    if (unit == nullptr || unit->GetBoxType() != BlueBoxDollOffer::BOX_TYPE) return;
    Init(unit->GetUnitId(), unit->GetLevel(), *unit);
}

void DollOfferPopup::Init(const std::string& unitId, int unitLevel, UnitController& unit) {
    // A second box must not replace the first: Deactivate resumes only the timer of the box in
    // data_, so the first one would stay paused.
    if (data_) return;
    data_ = DollOfferInitParams{unitLevel, unitId, unit.GetHandle<UnitController>()};
    // Keeps the box from running out of time while the player decides or watches the ad.
    unit.SetIsTimerPaused(true);
    if (resources_ != nullptr) unitIcon_ = resources_->GetUnitImageById(unitId);
    // Levels count from 0 and are displayed from 1, so level 6 reads "7".
    levelText_ = std::to_string(unitLevel + 1);
    SetLevelInfo(unitLevel);
    Changed.Invoke();
    Show();
}

void DollOfferPopup::SetLevelInfo(int unitLevel) {
    std::string text = localization_ != nullptr
                           ? localization_->GetTextInCurrentLocale(levelInfoLocalizationKey, this)
                           : std::string(levelInfoLocalizationKey);
    const std::string level = std::to_string(unitLevel + 1);
    // Replaces every "{level}", 7 characters long, and goes on searching behind the inserted
    // number. With level 6, "Doll {level}" becomes "Doll 7".
    for (std::size_t at = text.find("{level}"); at != std::string::npos; at = text.find("{level}", at + level.size())) {
        text.replace(at, 7, level);
    }
    levelInfo_ = text;
    Changed.Invoke();
}

bool DollOfferPopup::CanWatchAds() const { return RewardReady(ads_); }

bool DollOfferPopup::AdsEnabled() const { return ads_ == nullptr || ads_->AdsEnabled(); }

void DollOfferPopup::OnAdsButton() {
    if (ads_ == nullptr || !data_) return;
    // The ad may end after the popup is destroyed, so the callback holds a handle and does nothing
    // when it no longer resolves.
    const engine::Handle<DollOfferPopup> self = GetHandle<DollOfferPopup>();
    ads_->Show(
        kPlacement,
        [self] {
            if (DollOfferPopup* popup = self.Get()) popup->OnAdClosed();
        },
        nullptr);
}

void DollOfferPopup::OnAdsLoadingButton() {
    if (MessageAboutTheLoadOfAdsPopup* notice = loadOfAdsPopup_.Get()) notice->Show();
}

void DollOfferPopup::OnCloseButton() { Close(false); }

void DollOfferPopup::OnAdClosed() {
    // The reward of an ad that ends after the popup let its box go.
    if (!data_) return;
    ReceiveUnit();
}

// The handle alone is not enough: the unit may still exist while being destroyed or already be out
// of its box, and then there is nothing left to open.
bool DollOfferPopup::BoxIsThere() const {
    const UnitController* unit = data_ ? data_->unit.Get() : nullptr;
    return unit != nullptr && !unit->IsDestroyed() && unit->IsState(ECharacterState::InBox) &&
           unit->GetBoxType() == BlueBoxDollOffer::BOX_TYPE;
}

void DollOfferPopup::ReceiveUnit() {
    // Checked again because the box may have gone while the ad was playing.
    if (!BoxIsThere()) {
        engine::log::Warning("The doll of the doll offer left the field; nothing is given");
        Close(false);
        return;
    }
    // A copy, so the id and level for the next window remain valid even if data_ is cleared along
    // the way.
    const DollOfferInitParams params = *data_;
    // The handle needs no null check here, as BoxIsThere has just resolved it.
    params.unit.Get()->Unbox();
    if (ReceiveUnitPopup* received = receiveUnitPopup_.Get()) {
        received->Init(params.unitId, params.unitLevel);
        received->EnqueueShow();
    }
    Close(false);
}

void DollOfferPopup::Show() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

void DollOfferPopup::Update(const engine::FrameTime&) {
    // Watches the box each frame, so the popup does not go on offering a doll that has left the
    // field.
    if (data_ && !BoxIsThere()) {
        engine::log::Warning("The doll of the doll offer left the field; the offer closes");
        Close(false);
    }
}

void DollOfferPopup::Deactivate(bool immediately) {
    Window<DollOfferPopup>::Deactivate(immediately);
    // With no box held there is nothing to release, so a repeated call neither touches a timer nor
    // notifies the view.
    if (!data_) return;
    if (UnitController* unit = data_->unit.Get()) unit->SetIsTimerPaused(false);
    // Emptying data_ lets Init accept the next tap and makes OnAdClosed ignore an ad that ends
    // late.
    data_.reset();
    Changed.Invoke();
}

}  // namespace game
