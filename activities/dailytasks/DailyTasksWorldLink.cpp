/*
 * Answers the daily tasks' questions about income, dolls and gods, and pays their rewards, by
 * passing each call to a service resolved from the container at that moment. Nothing found is kept
 * between calls, so an answer follows what the container holds at the time. The reads fall back
 * silently, while a payment that finds no goods service is logged.
 */
#include "activities/dailytasks/DailyTasksWorldLink.h"

#include "economy/goods/CrystalResource.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoldResource.h"
#include "economy/links/IGoodsRoot.h"
#include "engine/log/Log.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "gods/MetaGameService.h"

#include <memory>

namespace game {

engine::LargeNumber DailyTasksWorldLink::IncomeOverTime(int seconds) const {
    if (const auto* root = container_->TryResolve<IGoodsRoot>()) {
        return root->GetIncomeOverTime(seconds, engine::LargeNumber(1), std::nullopt);
    }
    // One gold a second: 90 seconds are worth 90.
    return engine::LargeNumber(seconds);
}

int DailyTasksWorldLink::MaxUnitUnlockedLevel() const {
    const auto* root = container_->TryResolve<RootController>();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    // Either a missing root or a root without a world ends here, and 0 is also a real level.
    return world != nullptr ? world->GetMaxUnitUnlockedLevel() : 0;
}

std::string DailyTasksWorldLink::UnitIdByLevel(int level) const {
    const auto* root = container_->TryResolve<RootController>();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->GetUnitIdByLevel(level) : std::string();
}

std::string DailyTasksWorldLink::CurrentGodId() const {
    const auto* gods = container_->TryResolve<MetaGameService>();
    return gods != nullptr ? gods->CurrentCharacterId() : std::string();
}

void DailyTasksWorldLink::Grant(const engine::LargeNumber& gold, int crystals) {
    auto* goods = container_->TryResolve<GameResourceService>();
    if (goods == nullptr) {
        engine::log::Error("The daily task reward finds no goods service and is not paid");
        return;
    }
    // Only amounts above zero become resources: 50 gold and 0 crystals send a list of one, and two
    // zeros send an empty list.
    GameResources rewards;
    if (gold > engine::LargeNumber(0)) rewards.push_back(std::make_shared<GoldResource>(gold));
    if (crystals > 0) rewards.push_back(std::make_shared<CrystalResource>(crystals));
    goods->ReceiveResource(rewards);
}

}  // namespace game
