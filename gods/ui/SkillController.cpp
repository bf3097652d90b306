#include "gods/ui/SkillController.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/SignalBus.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/sound/GameSounds.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/links/IAdsShow.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void SkillController::Init(const SkillViewData& view) {
    purchaseClosed_.Disconnect();
    extraButton_.AdvertisingExtraLevelBought = nullptr;
    extraButton_.CrystalExtraLevelBought = nullptr;
    view_ = view;
    LocalizationDatabase* texts = services_ != nullptr ? services_->localization : nullptr;
    title_ = SkillDisplayText::Localized(texts, view.Name);
    description_ = SkillDisplayText::Localized(texts, view.Description);
    cost_ = SkillDisplayText::CostText(view);
    progress_ = SkillDisplayText::ProgressText(view);
    bonusInfo_ = SkillDisplayText::BonusText(view, texts);
    upgradeShown_ = !view.IsExtraLevelAvailable;
    extraShown_ = view.IsExtraLevelAvailable;
    if (extraShown_) {
        const bool forAd = !view.IsExtraLevelCrystal;
        const bool loaded = forAd && !adPlaying_ && RewardReady(services_ != nullptr ? services_->ads : nullptr);
        extraButton_.Init({view.IsExtraLevelBought, ExtraLevelPrice(), forAd, loaded});
    }
    extraTextShown_ = view.IsExtraLevelAvailable;
    extraCheckboxShown_ = view.IsExtraLevelAvailable && view.IsExtraLevelBought;
    upgradeColor_ = view.IsAvailable ? engine::Color{1, 1, 1, 1} : kDisabledColor;
    extraButton_.AdvertisingExtraLevelBought = [this] { OnAdvertisingExtraLevelBought(); };
    extraButton_.CrystalExtraLevelBought = [this] { OnCrystalExtraLevelBought(); };
}

int SkillController::ExtraLevelPrice() const {
    if (services_ == nullptr || services_->remote == nullptr) return 0;
    return static_cast<int>(services_->remote->GetLongValue(RemoteConfigConst::Key::SkillExtraLevelCrystalPrice));
}

void SkillController::Play(bool success) const {
    if (services_ == nullptr || services_->sounds == nullptr) return;
    if (SoundSource* sound = services_->sounds->Find(success ? GameSounds::Click : GameSounds::Denied)) sound->Play();
}

bool SkillController::CanRaiseOrTell() {
    if (!view_.CanRaise || view_.CanRaise(view_.Type)) return true;
    if (services_ != nullptr && services_->showNoCellForBlessing) {
        services_->showNoCellForBlessing();
    } else {
        Play(false);
    }
    Purchased.Invoke(false);
    return false;
}

void SkillController::UpgradeButtonClicked() {
    if (view_.Level > view_.MaxLevel || !interactable_) return;
    // Neither points nor crystals are asked for a level that raises nothing.
    if (!CanRaiseOrTell()) return;
    // The purchase refreshes the list, and with it this row: work on a copy.
    const SkillViewData view = view_;
    if (view.IsAvailable) Play(true);
    const bool paid = view.UpgradeSkill ? view.UpgradeSkill(view.Type, view.UpgradeCost) : false;
    if (paid) {
        Purchased.Invoke(true);
        return;
    }
    // The points do not reach: the level is offered for crystals.
    if (!view.IsAvailable && services_ != nullptr && services_->openBuySkill) {
        services_->openBuySkill(view);
        return;
    }
    Play(false);
    Purchased.Invoke(false);
}

void SkillController::OnCrystalExtraLevelBought() {
    if (!CanRaiseOrTell()) return;
    if (view_.IsExtraLevel && !view_.IsExtraLevelBought) Play(true);
    const int price = ExtraLevelPrice();
    WalletService* wallet = services_ != nullptr ? services_->wallet : nullptr;
    NotEnoughResourcesPopup* notEnough = services_ != nullptr ? services_->notEnoughResourcesPopup : nullptr;
    if (wallet == nullptr || !wallet->HasCrystalAmount(price)) {
        if (notEnough != nullptr) notEnough->Show(EResourceType::Crystal);
        Purchased.Invoke(false);
        return;
    }
    ResourcePurchasePopup* confirm = services_->resourcePurchasePopup;
    if (confirm == nullptr) {
        // Without the confirmation the price is taken at once.
        OnResourcePurchasePopupClosed(true);
        return;
    }
    purchaseClosed_ = confirm->Closed.Subscribe([this](bool accepted) { OnResourcePurchasePopupClosed(accepted); });
    confirm->Show(price);
}

void SkillController::OnResourcePurchasePopupClosed(bool accepted) {
    purchaseClosed_.Disconnect();
    if (!accepted) return;
    // The field may have changed while the confirmation was open.
    if (!CanRaiseOrTell()) return;
    const int price = ExtraLevelPrice();
    WalletService* wallet = services_ != nullptr ? services_->wallet : nullptr;
    if (wallet == nullptr || !wallet->TrySubtractCrystal(price)) {
        if (services_ != nullptr && services_->notEnoughResourcesPopup != nullptr) {
            services_->notEnoughResourcesPopup->Show(EResourceType::Crystal);
        }
        Purchased.Invoke(false);
        return;
    }
    if (services_->signalBus != nullptr) {
        services_->signalBus->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("God_Skill_Up", price, wallet->Crystal()));
    }
    const EMetaSkillType type = view_.Type;
    auto buy = view_.BuyExtraLevel;
    Purchased.Invoke(true);
    if (buy) buy(type);
}

void SkillController::OnAdvertisingExtraLevelBought() {
    IAdsShow* ads = services_ != nullptr ? services_->ads : nullptr;
    if (ads == nullptr || adPlaying_ || view_.IsExtraLevelBought) return;
    if (!CanRaiseOrTell()) return;
    Play(true);
    // The row may show another skill by the time the video pays: the reward
    // goes to the skill it was shown for.
    const EMetaSkillType type = view_.Type;
    auto buy = view_.BuyExtraLevelAdvertising;
    adPlaying_ = true;
    extraButton_.Init({false, ExtraLevelPrice(), true, false});
    ads->Show(
        "BuyExtraSkill_" + std::string(EnumUtils<EMetaSkillType>::NameOf(type)),
        [this, type, buy] {
            adPlaying_ = false;
            Purchased.Invoke(true);
            if (buy) buy(type);
        },
        [this] {
            adPlaying_ = false;
            Init(view_);
            Purchased.Invoke(false);
        });
}

}  // namespace game
