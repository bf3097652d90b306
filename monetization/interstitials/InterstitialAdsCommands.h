#pragma once

#include "foundation/commands/ICommand.h"
#include "monetization/interstitials/IAdsInterstitial.h"
#include "monetization/interstitials/InterstitialAdsLaunchCondition.h"

#include <string>
#include <utility>

namespace game {

// One condition of the launch chain: succeeds when the condition's answer,
// read when the step runs, holds.
class InterstitialConditionCommand : public ICommand {
public:
    using Condition = bool (InterstitialAdsLaunchCondition::*)() const;

    InterstitialConditionCommand(const InterstitialAdsLaunchCondition& condition, Condition test, bool expected = true)
        : condition_(&condition), test_(test), expected_(expected) {}

    void Execute() override { IsSuccessfully_ = (condition_->*test_)() == expected_; }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    bool IsSuccessfully_ = false;
    const InterstitialAdsLaunchCondition* condition_;
    Condition test_;
    bool expected_;
};

// Succeeds when an interstitial is loaded.
class IfInterstitialAdsIsReadyCommand final : public ICommand {
public:
    explicit IfInterstitialAdsIsReadyCommand(const IAdsInterstitial& interstitial) : interstitial_(&interstitial) {}
    void Execute() override { IsSuccessfully_ = interstitial_->IsAdReady(); }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    const IAdsInterstitial* interstitial_;
    bool IsSuccessfully_ = false;
};

// Asks for the next interstitial once the one about to play has closed.
class LoadAdsAfterCloseCommand final : public ICommand {
public:
    explicit LoadAdsAfterCloseCommand(IAdsInterstitial& interstitial) : interstitial_(&interstitial) {}
    void Execute() override {
        interstitial_->LoadAfterClose();
        IsSuccessfully_ = true;
    }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    bool IsSuccessfully_ = false;
    IAdsInterstitial* interstitial_;
};

// Plays the loaded interstitial under the placement id.
class ShowAdCommand final : public ICommand {
public:
    ShowAdCommand(std::string id, IAdsInterstitial& interstitial) : id_(std::move(id)), interstitial_(&interstitial) {}
    void Execute() override {
        interstitial_->Show(id_);
        IsSuccessfully_ = true;
    }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    std::string id_;
    IAdsInterstitial* interstitial_;
    bool IsSuccessfully_ = false;
};

}  // namespace game
