#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"

#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "engine/text/Format.h"
#include "gods/ui/IGodAdButtons.h"

#include <algorithm>

namespace game {

void MetaAltarSkillPointsByRewardAds::Initialize(IGodAdButtons* ads, MessageAboutTheLoadOfAdsPopup* adLoadingPopup) {
    ads_ = ads;
    adLoadingPopup_ = adLoadingPopup;
    UpdateUI();
}

void MetaAltarSkillPointsByRewardAds::UpdateUI() {
    state_ = ads_ != nullptr ? ads_->SkillPointState() : EButtonAdsState::ButtonDisabled;
    if (state_ == EButtonAdsState::None) state_ = EButtonAdsState::ButtonDisabled;
    interactable_ = state_ == EButtonAdsState::CanShowAds;
    spinner_ = state_ == EButtonAdsState::AdsLoadProcess;
    timerText_.clear();
    if (state_ == EButtonAdsState::DelayBeforeShowAds) {
        const long long seconds = std::max(0LL, ads_->SkillPointSecondsLeft());
        timerText_ = engine::text::Format("{0:D2}:{1:D2}", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    }
}

void MetaAltarSkillPointsByRewardAds::OnAdsRewardButtonClick() {
    if (state_ == EButtonAdsState::AdsLoadProcess) {
        if (adLoadingPopup_ != nullptr) adLoadingPopup_->Show();
        return;
    }
    if (state_ != EButtonAdsState::CanShowAds || ads_ == nullptr) return;
    interactable_ = false;
    spinner_ = true;
    ads_->WatchSkillPointAd([this] { UpdateUI(); });
}

}  // namespace game
