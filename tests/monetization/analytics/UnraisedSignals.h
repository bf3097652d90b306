/*
 * Defines analytics signals that turn their constructor arguments into an event name and a set of
 * text parameters. The two crystal signals and the ad signals build their parameters from fields
 * on each call, while the shop signal stores them once in the base class. The ad signals share one
 * class that takes the event name as an argument. Each concrete signal goes to all analytic
 * systems unless the caller chooses otherwise.
 */
#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

// Events of the analytics vocabulary that no feature raises today, kept
// beside the routing test that checks their names and keys.
namespace game {

// The crystal balance changed: named after its class.
class CrystaBalanceUpdatedSignal final : public AnalyticsSignal {
public:
    CrystaBalanceUpdatedSignal(std::string source, int amount, int balance,
                               EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems), source_(std::move(source)), amount_(amount), balance_(balance) {}

    // Spelled like the class, "Crysta" included. The text is a separate literal, so renaming the
    // class does not change the event name.
    std::string eventName() const override { return "CrystaBalanceUpdatedSignal"; }
    AnalyticsParameters parameters() const override {
        // Numbers are sent as decimal text, so an amount of -50 becomes "-50".
        return {{"source", source_}, {"amount", std::to_string(amount_)}, {"balance", std::to_string(balance_)}};
    }

private:
    std::string source_;
    int amount_ = 0;
    int balance_ = 0;
};

// Crystals were paid for an item: named after its class.
class CrystalsPurchasedSignal final : public AnalyticsSignal {
public:
    CrystalsPurchasedSignal(std::string item, int price, EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems), item_(std::move(item)), price_(price) {}

    std::string eventName() const override { return "CrystalsPurchasedSignal"; }
    AnalyticsParameters parameters() const override { return {{"item", item_}, {"price", std::to_string(price_)}}; }

private:
    std::string item_;
    int price_ = 0;
};

// A doll of the shop offered for crystals.
class ShopIAPUnitForCrystalsSignal final : public AnalyticsSignal {
public:
    ShopIAPUnitForCrystalsSignal(std::string discount, std::string unitLevel, std::string randomDeviation,
                                 EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticsSignal(analyticSystems) {
        // Fills the parameters_ member of the base class instead of overriding parameters(). The
        // values are the caller's own text, passed on without conversion.
        parameters_ = {{"Discount", std::move(discount)},
                       {"UnitLevel", std::move(unitLevel)},
                       {"RandomDeviation", std::move(randomDeviation)}};
    }

    // Unlike the two crystal events above, this name leaves out the "Signal" ending of the class.
    std::string eventName() const override { return "ShopIAPUnitForCrystals"; }
};

// An ad button event with the ad's id, under the name given.
class ShowAdSignal : public AnalyticsSignal {
public:
    // No default for the systems here; the derived classes supply it.
    ShowAdSignal(std::string name, std::string id, EAnalyticSystem analyticSystems)
        : AnalyticsSignal(analyticSystems), name_(std::move(name)), id_(std::move(id)) {}

    std::string eventName() const override { return name_; }
    AnalyticsParameters parameters() const override { return {{"id", id_}}; }

private:
    std::string name_;
    std::string id_;
};

// This class and the two after it fix the event name and add nothing else, so the "id" parameter
// comes from ShowAdSignal.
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
