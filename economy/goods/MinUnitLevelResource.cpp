/*
 * Turns the good into a Box booster handed to the booster service; the good has no state, so each
 * grant adds an equal booster.
 */
#include "economy/goods/MinUnitLevelResource.h"

#include "economy/boosters/BoosterService.h"
#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"

namespace game {

bool MinUnitLevelResource::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void MinUnitLevelResource::Receive(const GameResourceLinks& links) const {
    BoosterService* boosters = LinkedService(links.boosterService, "BoosterService");
    // Without the service the grant is dropped, with only the logged error to show for it.
    if (boosters == nullptr) return;
    BoosterData booster;
    // Only these three fields are set; the others keep the defaults of BoosterData, so a change to
    // those defaults changes this reward too.
    booster.type = EBoosterType::Box;
    booster.startTime = 0.0f;
    booster.value = 1.0f;
    boosters->AddBooster(booster);
}

bool MinUnitLevelResource::Spend(const GameResourceLinks&) const {
    return RefuseUnsupportedOperation(Name(), "Spend");
}

std::string MinUnitLevelResource::GetDescription(const GameResourceLinks&) const { return "+1"; }

engine::render::SpriteRef MinUnitLevelResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::IncreaseMinUnitLevel);
}

}  // namespace game
