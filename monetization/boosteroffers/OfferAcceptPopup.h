#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/links/IAdsShow.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class IBoosterOfferInstance;
struct BoosterOfferVo;

// The popup that proposes one booster offer: the booster's picture, what it
// does, its time, a button that accepts it for a rewarded ad (free once the
// no-ads pack is owned), one that accepts it for the row's crystals, and the
// close button that declines it. While it is open the offers' countdowns
// stand still.
//
// Both accepts first ask whether the booster can be added now: a refused
// booster costs no ad and no crystals. The crystals are taken only then, and
// given back should the booster still be refused. An ad's reward accepts
// only the offer of the opening that asked for it, once.
class OfferAcceptPopup : public Window<OfferAcceptPopup> {
public:
    static constexpr std::string_view ClassName = "OfferAcceptPopup";
    static constexpr std::string_view AD_BUTTON_LOCALIZATION_KEY = "OfferAcceptPopupGet";
    static constexpr std::string_view DISABLED_AD_BUTTON_LOCALIZATION_KEY = "OfferAcceptPopupGetWithDisableAd";
    static constexpr std::string_view AdPlacement = "OfferBusterPopup_WatchAdButton";

    // Takes the window manager (which it registers with), the offers and the
    // wallet, and optionally the rewarded ads, the interstitials, the texts
    // and the sounds.
    void Construct(WindowManager& windowManager, BoosterOfferService& boosterOfferService, WalletService& walletService,
                   IAdsShow* rewardedAd, IInterstitialAdsShow* interstitialAds,
                   const LocalizationDatabase* localizationDatabase, GameSounds* sounds);
    // Who shows the notice of missing crystals and the notice that the ad is
    // still loading.
    void SetMissingCrystalsNotice(std::function<void()> notice) { missingCrystals_ = std::move(notice); }
    void SetAdLoadingNotice(std::function<void()> notice) { adLoading_ = std::move(notice); }

    // Holds the offer (by its id) and the scheduler's offer that opened it, if any.
    void Init(const std::string& offerId, IBoosterOfferInstance* instance);
    // Queues the popup in the popup queue.
    void EnqueueShow();
    // Shows it at once (the queue's opening).
    void OpenWindow();
    bool IsOpen() const;

    // The offer held; null when none or when it is gone.
    const BoosterOffer* Offer() const;
    const BoosterOfferVo* Row() const;
    const std::string& OfferId() const { return offerId_; }
    std::string DescriptionText() const;
    std::string BubbleText() const;
    std::string AdButtonText() const;
    int CrystalPrice() const;
    bool AdReady() const;
    std::string Localized(std::string_view key) const;

    // The buttons.
    void OnWathAdsButton();
    void OnCrystalButton();
    void OnCloseButton();

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

    // The view should redraw.
    engine::Event<> Changed;
    // The offer was accepted (after its booster was added).
    engine::Event<const std::string&> OfferAccepted;
    std::function<void()> closeAnimation;

private:
    void AcceptOffer();
    bool Refused();

    WindowManager* windowManager_ = nullptr;
    BoosterOfferService* service_ = nullptr;
    WalletService* wallet_ = nullptr;
    IAdsShow* rewarded_ = nullptr;
    IInterstitialAdsShow* interstitial_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::function<void()> missingCrystals_;
    std::function<void()> adLoading_;
    std::string offerId_;
    IBoosterOfferInstance* instance_ = nullptr;
    // Counts the openings, so that an ad's answer accepts only its own.
    int opening_ = 0;
    bool adPending_ = false;
};

}  // namespace game
