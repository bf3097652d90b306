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
        : _condition(&condition), test_(test), expected_(expected) {}

    void Execute() override { IsSuccessfully_ = (_condition->*test_)() == expected_; }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    bool IsSuccessfully_ = false;
    const InterstitialAdsLaunchCondition* _condition;
    Condition test_;
    bool expected_;
};

// Succeeds when an interstitial is loaded.
class IfInterstitialAdsIsReadyCommand final : public ICommand {
public:
    explicit IfInterstitialAdsIsReadyCommand(const IAdsInterstitial& interstitial) : _interstitial(&interstitial) {}
    void Execute() override { IsSuccessfully_ = _interstitial->IsAdReady(); }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    const IAdsInterstitial* _interstitial;
    bool IsSuccessfully_ = false;
};

// Asks for the next interstitial once the one about to play has closed.
class LoadAdsAfterCloseCommand final : public ICommand {
public:
    explicit LoadAdsAfterCloseCommand(IAdsInterstitial& interstitial) : _interstitial(&interstitial) {}
    void Execute() override {
        _interstitial->LoadAfterClose();
        IsSuccessfully_ = true;
    }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    bool IsSuccessfully_ = false;
    IAdsInterstitial* _interstitial;
};

// Plays the loaded interstitial under the placement id.
class ShowAdCommand final : public ICommand {
public:
    ShowAdCommand(std::string id, IAdsInterstitial& interstitial) : _id(std::move(id)), _interstitial(&interstitial) {}
    void Execute() override {
        _interstitial->Show(_id);
        IsSuccessfully_ = true;
    }
    bool IsSuccessfully() const override { return IsSuccessfully_; }

private:
    std::string _id;
    IAdsInterstitial* _interstitial;
    bool IsSuccessfully_ = false;
};

}  // namespace game
