/*
 * Runs the button that resets the current god in return for a rewarded ad. Changes in the gods'
 * data or in ad readiness lead to UpdateUI, which picks a state, and EnterTo turns that state into
 * view fields and publishes them. A tap goes either straight to the ad or through the warning, and
 * the reset happens once the ad reports that it was watched. Construct must run before the other
 * calls, and updates and taps are ignored until Initialize has run.
 */
#include "gods/ads/GodResetForAd.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/links/IAdsShow.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"

namespace game {

GodResetForAd::GodResetForAd() : engine::Object("GodResetForAd") {}

// The ad callbacks test this flag, so one that arrives during or after destruction does nothing.
GodResetForAd::~GodResetForAd() { *alive_ = false; }

void GodResetForAd::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void GodResetForAd::Construct(MetaGameService& metaGameService, IAdsShow* adsRewarded,
                              const IRemoteValues* remoteValues, MessageAboutTheLoadOfAdsPopup* loadNotice) {
    gods_ = &metaGameService;
    ads_ = adsRewarded;
    remote_ = remoteValues;
    if (loadNotice != nullptr) loadNotice_ = loadNotice->GetHandle<MessageAboutTheLoadOfAdsPopup>();
    connections_ += gods_->DataLoadComplete.Subscribe([this] { Initialize(); });
    // The skills list rebuilds its rows on every change of the gods' data.
    connections_ += gods_->DataChanged.Subscribe([this] { UpdateUI(); });
}

void GodResetForAd::Initialize() {
    // A repeated load event stops here, otherwise the ad readiness signal would be subscribed
    // twice.
    if (initialized_) return;
    initialized_ = true;
    if (ads_ != nullptr) connections_ += ads_->ReadyChanged().Subscribe([this](bool) { UpdateUI(); });
    UpdateUI();
}

bool GodResetForAd::AdReady() const {
    // With ads switched off the button counts as ready without a loaded ad; the request still goes
    // through Show.
    return ads_ != nullptr && (ads_->IsAdReady() || !ads_->AdsEnabled());
}

bool GodResetForAd::CanShowButton() const {
    if (ads_ == nullptr || remote_ == nullptr) return false;
    return remote_->GetLongValue(RemoteConfigConst::Key::ResetGodSkills) == 1 &&
           gods_->PointsSpentQuantityForCurrentGod() > 0;
}

bool GodResetForAd::NeedsWarning() const {
    const MetaCharacterData* current = gods_->CurrentCharacter();
    const MetaSkillData* favor = current != nullptr ? current->FindSkill(EMetaSkillType::Favor) : nullptr;
    return favor == nullptr || favor->level != 0;
}

void GodResetForAd::UpdateUI() {
    if (!initialized_) return;
    if (!CanShowButton()) {
        EnterTo(EButtonAdsState::ButtonDisabled);
    } else {
        EnterTo(AdReady() ? EButtonAdsState::CanShowAds : EButtonAdsState::AdsLoadProcess);
    }
}

void GodResetForAd::EnterTo(EButtonAdsState state) {
    // These two states are refused before the view is touched, so the last valid state stays and
    // nothing is published.
    if (state == EButtonAdsState::None || state == EButtonAdsState::DelayBeforeShowAds) {
        engine::log::Error("You try enter to \"None\" status!");
        return;
    }
    // The rotator is cleared on leaving the loading state; entering that state again turns it back
    // on below.
    if (view_.state == EButtonAdsState::AdsLoadProcess) view_.loadingRotatorVisible = false;
    view_.state = state;
    view_.adIconEnabled = ads_ == nullptr || ads_->AdsEnabled();
    switch (state) {
        case EButtonAdsState::ButtonDisabled:
            view_.rowVisible = false;
            break;
        case EButtonAdsState::CanShowAds:
            view_.rowVisible = true;
            view_.playIconVisible = true;
            view_.buttonInteractable = true;
            view_.buttonBright = true;
            break;
        case EButtonAdsState::AdsLoadProcess:
            // The row's visibility stays as it was.
            view_.loadingRotatorVisible = true;
            view_.playIconVisible = false;
            // The greyed button still takes taps, because a tap while loading is answered with the
            // notice.
            view_.buttonInteractable = true;
            view_.buttonBright = false;
            break;
        default:
            break;
    }
    Publish();
}

void GodResetForAd::OnButtonClick() {
    if (!initialized_) return;
    switch (view_.state) {
        case EButtonAdsState::CanShowAds:
            if (!view_.buttonInteractable) return;
            if (NeedsWarning()) {
                // Set before the event, so a handler that calls OnWarningContinue at once is
                // accepted.
                warningOpen_ = true;
                WarningRequested.Invoke();
            } else {
                RequestAd();
            }
            break;
        case EButtonAdsState::AdsLoadProcess:
            if (MessageAboutTheLoadOfAdsPopup* notice = loadNotice_.Get()) notice->Show();
            AdNotLoaded.Invoke();
            break;
        default:
            break;
    }
}

void GodResetForAd::OnWarningContinue() {
    if (!warningOpen_) return;
    // Continue leads to one ad; the warning stays open until it closes.
    warningOpen_ = false;
    RequestAd();
}

void GodResetForAd::OnWarningClosed() { warningOpen_ = false; }

void GodResetForAd::RequestAd() {
    if (ads_ == nullptr) return;
    // The state remains CanShowAds, so this flag is what makes OnButtonClick drop a second tap
    // while the ad is pending.
    view_.buttonInteractable = false;
    Publish();
    // A failed or closed ad gives the button back.
    ShowAds([this] { OnAdClosed(); }, [this] { UpdateUI(); });
}

void GodResetForAd::ShowAds(std::function<void()> onWatched, std::function<void()> onFailed) {
    if (ads_ == nullptr) {
        engine::log::Warning("There are no rewarded ads for the god reset");
        if (onFailed) onFailed();
        return;
    }
    // The callbacks may outlive this object, so they hold a weak pointer to the flag and check it
    // before running code that uses this object.
    std::weak_ptr<bool> alive = alive_;
    ads_->Show(
        _placement,
        [alive, onWatched = std::move(onWatched)] {
            if (const auto live = alive.lock(); live && *live && onWatched) onWatched();
        },
        [alive, onFailed = std::move(onFailed)] {
            if (const auto live = alive.lock(); live && *live && onFailed) onFailed();
        });
}

void GodResetForAd::OnAdClosed() {
    warningOpen_ = false;
    // Listeners hear of the watched ad before the gods' data changes. The update comes last, so
    // the row is judged by the points spent after the reset.
    AdClosed.Invoke();
    gods_->ResetCurrentGod();
    UpdateUI();
}

}  // namespace game
