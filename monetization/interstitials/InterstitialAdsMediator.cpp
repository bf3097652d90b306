/*
 * Turns each builder call into a command and queues it, so a launch reads as one chained
 * expression ending in Execute. Nothing is checked while the chain is built: the conditions are
 * read when their steps run, in the order they were added. Execute judges the whole chain by its
 * last command and then empties the mediator for the next chain.
 */
#include "monetization/interstitials/InterstitialAdsMediator.h"

#include "monetization/interstitials/InterstitialAdsCommands.h"

namespace game {

namespace {
using C = InterstitialAdsLaunchCondition;
}

InterstitialAdsMediator& InterstitialAdsMediator::Add(std::shared_ptr<ICommand> command) {
    // Copied before the move below, because Execute needs the last command after the queue has
    // taken its own share.
    last_ = command;
    commands_.Add(std::move(command));
    return *this;
}

InterstitialAdsMediator& InterstitialAdsMediator::IfAdIsEnabled() {
    // Only the address of the check is passed on; the command calls it when its step runs.
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::IsInterstitialEnabled));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialPuppetBuy() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialPuppetBuy));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialLevelUp() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialLevelUp));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialBoosterOffer() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialBoosterOffer));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialGodUp() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialGodUp));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialByAvailablePuppet() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialByAvailablePuppet));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfCanShowInterstitialByTime() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::CanShowInterstitialByTime));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfAnyProductsAlreadyOffered() {
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::IsAnyProductsAlreadyOffered));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfHasNotPurchaseBeenMade() {
    // The expected answer is false here, so the step holds for a player without a purchase and
    // stops the chain for one who has bought something.
    return Add(std::make_shared<InterstitialConditionCommand>(*condition_, &C::HasPurchaseBeenMade, false));
}
InterstitialAdsMediator& InterstitialAdsMediator::IfInterstitialAdsIsReady() {
    return Add(std::make_shared<IfInterstitialAdsIsReadyCommand>(*interstitial_));
}
InterstitialAdsMediator& InterstitialAdsMediator::LoadAdsAfterClose() {
    // Belongs before ShowAd in a chain, so the request is already in place when the ad closes.
    return Add(std::make_shared<LoadAdsAfterCloseCommand>(*interstitial_));
}
InterstitialAdsMediator& InterstitialAdsMediator::ShowAd(const std::string& placement) {
    return Add(std::make_shared<ShowAdCommand>(placement, *interstitial_));
}

bool InterstitialAdsMediator::Execute() {
    commands_.Execute();
    // A command's success flag starts as false and is set only when it runs. If the second of
    // three steps fails, the third never runs, its flag stays false and so does the result. An
    // empty chain also gives false.
    const bool passed = last_ != nullptr && last_->IsSuccessfully();
    commands_.Clear();
    last_.reset();
    return passed;
}

}  // namespace game
