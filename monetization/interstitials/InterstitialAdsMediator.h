#pragma once

#include "foundation/commands/InterruptedQueueCommands.h"

#include <memory>
#include <string>

namespace game {

class IAdsInterstitial;
class ICommand;
class InterstitialAdsLaunchCondition;

// Builds the chain of an interstitial's launch, one step per call, and runs
// it: the steps run in order and the chain stops silently at the first that
// does not hold. Each chain is built and run within one call.
class InterstitialAdsMediator {
public:
    InterstitialAdsMediator(const InterstitialAdsLaunchCondition& condition, IAdsInterstitial& interstitial)
        : condition_(&condition), interstitial_(&interstitial) {}

    InterstitialAdsMediator& IfAdIsEnabled();
    InterstitialAdsMediator& IfCanShowInterstitialPuppetBuy();
    InterstitialAdsMediator& IfCanShowInterstitialLevelUp();
    InterstitialAdsMediator& IfCanShowInterstitialBoosterOffer();
    InterstitialAdsMediator& IfCanShowInterstitialGodUp();
    InterstitialAdsMediator& IfCanShowInterstitialByAvailablePuppet();
    InterstitialAdsMediator& IfCanShowInterstitialByTime();
    InterstitialAdsMediator& IfAnyProductsAlreadyOffered();
    InterstitialAdsMediator& IfHasNotPurchaseBeenMade();
    InterstitialAdsMediator& IfInterstitialAdsIsReady();
    InterstitialAdsMediator& LoadAdsAfterClose();
    InterstitialAdsMediator& ShowAd(const std::string& placement);

    // Runs the chain, then clears it; true when every step held (the last
    // step ran and succeeded).
    bool Execute();

private:
    InterstitialAdsMediator& Add(std::shared_ptr<ICommand> command);

    const InterstitialAdsLaunchCondition* condition_;
    IAdsInterstitial* interstitial_;
    InterruptedQueueCommands commands_;
    std::shared_ptr<ICommand> last_;
};

}  // namespace game
