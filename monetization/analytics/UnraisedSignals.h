#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

// Events of the analytics vocabulary that no feature raises today. They are
// kept so that a feature that wants one finds its name and keys here.
namespace game {

// The crystal balance changed: named after its class.
class CrystaBalanceUpdatedSignal final : public AnalyticsSignal {
public:
    CrystaBalanceUpdatedSignal(std::string source, int amount, int balance,
                               EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems), _source(std::move(source)), _amount(amount), _balance(balance) {}

    std::string eventName() const override { return "CrystaBalanceUpdatedSignal"; }
    AnalyticsParameters parameters() const override {
        return {{"source", _source}, {"amount", std::to_string(_amount)}, {"balance", std::to_string(_balance)}};
    }

private:
    std::string _source;
    int _amount = 0;
    int _balance = 0;
};

// Crystals were paid for an item: named after its class.
class CrystalsPurchasedSignal final : public AnalyticsSignal {
public:
    CrystalsPurchasedSignal(std::string item, int price, EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems), _item(std::move(item)), _price(price) {}

    std::string eventName() const override { return "CrystalsPurchasedSignal"; }
    AnalyticsParameters parameters() const override { return {{"item", _item}, {"price", std::to_string(_price)}}; }

private:
    std::string _item;
    int _price = 0;
};

// A doll of the shop offered for crystals.
class ShopIAPUnitForCrystalsSignal final : public AnalyticsSignal {
public:
    ShopIAPUnitForCrystalsSignal(std::string discount, std::string unitLevel, std::string randomDeviation,
                                 EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems) {
        parameters_ = {{"Discount", std::move(discount)},
                       {"UnitLevel", std::move(unitLevel)},
                       {"RandomDeviation", std::move(randomDeviation)}};
    }

    std::string eventName() const override { return "ShopIAPUnitForCrystals"; }
};

// An ad button event with the ad's id, under the name given.
class ShowAdSignal : public AnalyticsSignal {
public:
    ShowAdSignal(std::string name, std::string id, EAnalyticSystem analyticSystems)
        : AnalyticsSignal(analyticSystems), name_(std::move(name)), _id(std::move(id)) {}

    std::string eventName() const override { return name_; }
    AnalyticsParameters parameters() const override { return {{"id", _id}}; }

private:
    std::string name_;
    std::string _id;
};

class ShowAdClickedSignal final : public ShowAdSignal {
public:
    explicit ShowAdClickedSignal(std::string id, EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : ShowAdSignal("ShowAdClicked", std::move(id), analyticSystems) {}
};

class ShowAdFailedSignal final : public ShowAdSignal {
public:
    explicit ShowAdFailedSignal(std::string id, EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : ShowAdSignal("ShowAdFailed", std::move(id), analyticSystems) {}
};

class ShowAdFinishedSignal final : public ShowAdSignal {
public:
    explicit ShowAdFinishedSignal(std::string id, EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : ShowAdSignal("ShowAdFinished", std::move(id), analyticSystems) {}
};

}  // namespace game
