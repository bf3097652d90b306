/*
 * Sells one skill level for crystals. Show stores the offer, rebuilds the texts, raises Changed
 * for the view and opens the window if it isn't open yet. BuyButtonTapped works on that stored
 * offer: it checks that the level can be raised, takes the crystals, reports the spending and
 * raises OnSkillUpgradeBought, leaving the raise itself to the subscribers. Construct must have
 * run before Show can open anything.
 */
#include "gods/ui/BuyMetaSkillPopup.h"

#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/Format.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "gods/ui/NoCellForBlessingPopup.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void BuyMetaSkillPopup::Construct(LocalizationDatabase& localizationDatabase, WalletService& walletService,
                                  WindowManager& windowManager, NotEnoughResourcesPopup* notEnoughResourcesPopup,
                                  GameSounds* sounds, NoCellForBlessingPopup* noCellForBlessingPopup) {
    localization_ = &localizationDatabase;
    wallet_ = &walletService;
    windowManager_ = &windowManager;
    notEnough_ = notEnoughResourcesPopup;
    sounds_ = sounds;
    noCell_ = noCellForBlessingPopup;
    windowManager.RegisterCreatedWindow(*this);
}

// The texts are refreshed before the window is looked up, so calling this on an open popup swaps
// the offer in place without a second opening or sound.
void BuyMetaSkillPopup::Show(const BuyMetaSkillPopupInitParams& params) {
    params_ = params;
    UpdateUI(params.skillViewData);
    priceText_ = engine::text::Format("<sprite name=Crystal> {0}", params.skillViewData.CrytalPrice);
    Changed.Invoke();
    if (windowManager_ == nullptr || windowManager_->GetWindow(window_module::WindowQuery(std::string(ClassName))).Alive()) {
        return;
    }
    Play(GameSounds::PopupOpen);
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void BuyMetaSkillPopup::UpdateUI(const SkillViewData& view) {
    skillNameText_ = SkillDisplayText::Localized(localization_, view.Name);
    skillDescriptionText_ = SkillDisplayText::Localized(localization_, view.Description);
    // The header names the level being bought, not the one owned: a skill at level 3 shows 4.
    headerText_ = ReplaceAll(SkillDisplayText::Localized(localization_, std::string(headerLocalizationKey)), "{level}",
                             engine::text::Format("{0}", view.Level + 1));
    skillValuesText_ = SkillDisplayText::BonusText(view, localization_);
}

void BuyMetaSkillPopup::Play(std::string_view sound) {
    if (sounds_ == nullptr) return;
    if (SoundSource* source = sounds_->Find(sound)) source->Play(this);
}

void BuyMetaSkillPopup::BuyButtonTapped() {
    if (!params_) return;
    const SkillViewData& view = params_->skillViewData;
    // This check comes before the wallet is touched, so a refused level costs nothing. An unset
    // CanRaise means no limit.
    if (view.CanRaise && !view.CanRaise(view.Type)) {
        if (noCell_ != nullptr) {
            noCell_->Show();
        } else {
            Play(GameSounds::Denied);
        }
        return;
    }
    const int price = view.CrytalPrice;
    // This call both tests the balance and takes the price, so everything below it runs on a
    // purchase already paid for.
    if (wallet_ == nullptr || !wallet_->TrySubtractCrystal(price)) {
        if (notEnough_ != nullptr) {
            notEnough_->Show(EResourceType::Crystal);
        } else {
            Play(GameSounds::Denied);
        }
        return;
    }
    if (signalBus_ != nullptr) {
        // Sent after the payment, so the balance reported is what remains.
        signalBus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("skill_simple_buy", price, wallet_->Crystal()));
    }
    Play(GameSounds::Coin);
    // Subscribers get a copy, because one that calls Show again would overwrite params_ while the
    // event still refers to it.
    const BuyMetaSkillPopupInitParams bought = *params_;
    OnSkillUpgradeBought.Invoke(bought.skillViewData, bought.characterId);
    Close(false);
}

void BuyMetaSkillPopup::CloseButtonTapped() {
    Play(GameSounds::Click);
    Close(false);
}

}  // namespace game
