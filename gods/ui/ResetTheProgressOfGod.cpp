#include "gods/ui/ResetTheProgressOfGod.h"

#include "data/remote/IRemoteValues.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/remote/RemoteConfigConst.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/ui/SkillDisplayText.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"

namespace game {

ResetTheProgressOfGod::ResetTheProgressOfGod() : engine::Object("ResetTheProgressOfGod") {}

ResetTheProgressOfGod::~ResetTheProgressOfGod() { *alive_ = false; }

void ResetTheProgressOfGod::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ResetTheProgressOfGod::Construct(MetaGameService& metaGameService, IAdsShow* adsRewarded,
                                      const IRemoteValues* remoteValues, LocalizationDatabase* localization,
                                      MessageAboutTheLoadOfAdsPopup* loadNotice,
                                      YouWillLoseSomeOfYourDollsMessagePopup* warning) {
    gods_ = &metaGameService;
    ads_ = adsRewarded;
    remote_ = remoteValues;
    localization_ = localization;
    if (loadNotice != nullptr) loadNotice_ = loadNotice->GetHandle<MessageAboutTheLoadOfAdsPopup>();
    if (warning != nullptr) {
        warning_ = warning->GetHandle<YouWillLoseSomeOfYourDollsMessagePopup>();
        connections_ += warning->ContinueButtonClick.Subscribe(
            [this](YouWillLoseSomeOfYourDollsMessagePopup&) { OnWarningContinue(); });
        connections_ += warning->BeforeCloseHandler.Subscribe([this](YouWillLoseSomeOfYourDollsMessagePopup&) {
            warningShown_ = false;
            OnWarningClosed();
        });
    }
    connections_ += gods_->DataLoadComplete.Subscribe([this] { Initialize(); });
    // The skills list rebuilds its rows on every change of the gods' data.
    connections_ += gods_->DataChanged.Subscribe([this] { UpdateUI(); });
}

void ResetTheProgressOfGod::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (ads_ != nullptr) connections_ += ads_->ReadyChanged().Subscribe([this](bool) { UpdateUI(); });
    UpdateUI();
}

bool ResetTheProgressOfGod::CanShowButton() const {
    if (ads_ == nullptr || remote_ == nullptr) return false;
    return remote_->GetLongValue(RemoteConfigConst::Key::ResetGodSkills) == 1 &&
           gods_->PointsSpentQuantityForCurrentGod() > 0;
}

bool ResetTheProgressOfGod::NeedsWarning() const {
    const MetaCharacterData* current = gods_ != nullptr ? gods_->CurrentCharacter() : nullptr;
    const MetaSkillData* favor = current != nullptr ? current->FindSkill(EMetaSkillType::Favor) : nullptr;
    return favor == nullptr || favor->level != 0;
}

void ResetTheProgressOfGod::UpdateUI() {
    if (!initialized_) return;
    title_ = SkillDisplayText::Localized(localization_, titleLocalizationKey);
    description_ = SkillDisplayText::Localized(localization_, descriptionLocalizationKey);
    if (!CanShowButton()) {
        EnterTo(EButtonAdsState::ButtonDisabled);
    } else {
        EnterTo(RewardReady(ads_) ? EButtonAdsState::CanShowAds : EButtonAdsState::AdsLoadProcess);
    }
}

void ResetTheProgressOfGod::EnterTo(EButtonAdsState state) {
    if (state == EButtonAdsState::None || state == EButtonAdsState::DelayBeforeShowAds) {
        engine::log::Error("You try enter to \"None\" status!");
        return;
    }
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
            view_.buttonInteractable = true;
            view_.buttonBright = false;
            break;
        default:
            break;
    }
    Publish();
}

void ResetTheProgressOfGod::OnButtonClick() {
    if (!initialized_) return;
    switch (view_.state) {
        case EButtonAdsState::CanShowAds:
            if (!view_.buttonInteractable) return;
            if (!NeedsWarning()) {
                ShowAds();
                return;
            }
            warningOpen_ = true;
            WarningRequested.Invoke();
            if (YouWillLoseSomeOfYourDollsMessagePopup* warning = warning_.Get()) {
                warningShown_ = true;
                warning->Show();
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

void ResetTheProgressOfGod::OnWarningContinue() {
    if (!warningOpen_) return;
    // Continue leads to one ad; the warning stays open until it is watched.
    warningOpen_ = false;
    ShowAds();
}

void ResetTheProgressOfGod::OnWarningClosed() { warningOpen_ = false; }

void ResetTheProgressOfGod::ShowAds() {
    if (ads_ == nullptr) {
        engine::log::Warning("There are no rewarded ads for the god reset");
        return;
    }
    view_.buttonInteractable = false;
    Publish();
    std::weak_ptr<bool> alive = alive_;
    ads_->Show(
        kPlacement,
        [this, alive] {
            if (const auto live = alive.lock(); live && *live) OnAdClosed();
        },
        // A failed or closed ad gives the button back.
        [this, alive] {
            if (const auto live = alive.lock(); live && *live) UpdateUI();
        });
}

void ResetTheProgressOfGod::OnAdClosed() {
    warningOpen_ = false;
    AdClosed.Invoke();
    if (warningShown_) {
        if (YouWillLoseSomeOfYourDollsMessagePopup* warning = warning_.Get()) warning->OnClose();
        warningShown_ = false;
    }
    gods_->ResetCurrentGod();
    UpdateUI();
}

}  // namespace game
