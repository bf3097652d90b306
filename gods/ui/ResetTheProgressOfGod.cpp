#include "gods/ui/ResetTheProgressOfGod.h"

#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/ui/IGodAdButtons.h"
#include "gods/ui/SkillDisplayText.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"

namespace game {

void ResetTheProgressOfGod::Initialize(IGodAdButtons* ads, MetaGameService* gods, LocalizationDatabase* localization,
                                       MessageAboutTheLoadOfAdsPopup* adLoadingPopup,
                                       YouWillLoseSomeOfYourDollsMessagePopup* warning) {
    ads_ = ads;
    gods_ = gods;
    localization_ = localization;
    adLoadingPopup_ = adLoadingPopup;
    warning_ = warning;
    UpdateUI();
}

void ResetTheProgressOfGod::UpdateUI() {
    title_ = SkillDisplayText::Localized(localization_, titleLocalizationKey);
    description_ = SkillDisplayText::Localized(localization_, descriptionLocalizationKey);
    EnterTo(ads_ != nullptr ? ads_->ResetState() : EButtonAdsState::ButtonDisabled);
}

bool ResetTheProgressOfGod::FollowAdState() {
    const EButtonAdsState offer = ads_ != nullptr ? ads_->ResetState() : EButtonAdsState::ButtonDisabled;
    if (offer == state_ || offer == EButtonAdsState::None) return false;
    UpdateUI();
    return true;
}

void ResetTheProgressOfGod::EnterTo(EButtonAdsState state) {
    switch (state) {
        case EButtonAdsState::CanShowAds:
            shown_ = true;
            interactable_ = true;
            break;
        case EButtonAdsState::AdsLoadProcess:
            // The row keeps its visibility while the ad loads.
            interactable_ = true;
            break;
        case EButtonAdsState::None:
            engine::log::Error("You try enter to \"None\" status!");
            return;
        default:
            shown_ = false;
            interactable_ = false;
            state = EButtonAdsState::ButtonDisabled;
            break;
    }
    state_ = state;
}

bool ResetTheProgressOfGod::NeedsWarning() const {
    const MetaCharacterData* god = gods_ != nullptr ? gods_->CurrentCharacter() : nullptr;
    const MetaSkillData* favor = god != nullptr ? god->FindSkill(EMetaSkillType::Favor) : nullptr;
    return favor == nullptr || favor->level != 0;
}

void ResetTheProgressOfGod::OnButtonClick() {
    if (state_ == EButtonAdsState::AdsLoadProcess) {
        if (adLoadingPopup_ != nullptr) adLoadingPopup_->Show();
        return;
    }
    if (state_ != EButtonAdsState::CanShowAds || !interactable_) return;
    if (!NeedsWarning() || warning_ == nullptr) {
        RequestAd();
        return;
    }
    continued_ = warning_->ContinueButtonClick.Subscribe([this](YouWillLoseSomeOfYourDollsMessagePopup&) {
        continued_.Disconnect();
        RequestAd();
    });
    closing_ = warning_->BeforeCloseHandler.Subscribe([this](YouWillLoseSomeOfYourDollsMessagePopup&) {
        continued_.Disconnect();
        closing_.Disconnect();
    });
    warning_->Show();
}

void ResetTheProgressOfGod::RequestAd() {
    interactable_ = false;
    if (ads_ != nullptr) ads_->WatchResetAd([this] { OnAdClosed(); });
}

void ResetTheProgressOfGod::OnAdClosed() {
    continued_.Disconnect();
    closing_.Disconnect();
    if (warning_ != nullptr) warning_->OnClose();
    if (gods_ != nullptr) gods_->ResetCurrentGod();
    UpdateUI();
}

}  // namespace game
