/*
 * Grants a fixed amount of energy through the energy service in the links, and hands Has and Spend
 * to RefuseUnsupportedOperation. Receive does not look at the maximum, so a caller that cares
 * about it must ask CanReceive first.
 */
#include "economy/goods/ReceiveEnergyAmount.h"

#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"

namespace game {

bool ReceiveEnergyAmount::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void ReceiveEnergyAmount::Receive(const GameResourceLinks& links) const {
    if (PlayerEnergy* energy = LinkedService(links.playerEnergy, "PlayerEnergy")) {
        energy->AddEnergyNoRestrictions(Amount);
    }
}

bool ReceiveEnergyAmount::CanReceive(const GameResourceLinks& links) const {
    // Receive returns nothing, so this false is the only sign the good itself gives that the
    // service was null.
    const PlayerEnergy* energy = LinkedService(links.playerEnergy, "PlayerEnergy");
    return energy != nullptr && energy->CanHoldMore(Amount);
}

bool ReceiveEnergyAmount::Spend(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Spend"); }

std::string ReceiveEnergyAmount::GetDescription(const GameResourceLinks&) const { return std::to_string(Amount); }

engine::render::SpriteRef ReceiveEnergyAmount::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::ReceiveEnergyAmount);
}

}  // namespace game
