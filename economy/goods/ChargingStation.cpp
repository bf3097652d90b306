/*
 * Describes the pack, works out the size of its boost and fills the energy bar as an extra on top
 * of the grant. Both energy operations reach PlayerEnergy through the links and do nothing when
 * LinkedService gives null.
 */
#include "economy/goods/ChargingStation.h"

#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/LinkedService.h"
#include "engine/text/NumberFormat.h"

namespace game {

std::string ChargingStation::GetDescription(const GameResourceLinks&) const {
    return "ChargingStationvalue: " +
           engine::text::FormatNumber(AdditionalMaxPlayerEnergyPercents, "", engine::text::Culture::Invariant());
}

std::optional<float> ChargingStation::BoosterValue(const GameResourceLinks& links) const {
    const PlayerEnergy* energy = LinkedService(links.playerEnergy, "PlayerEnergy");
    if (energy == nullptr) return std::nullopt;
    // The base maximum is scaled, not the current one: 50 percent of a base of 30 gives 15.
    return AdditionalMaxPlayerEnergyPercents * (static_cast<float>(energy->MaxEnergyBaseValue()) / 100.0f);
}

void ChargingStation::GrantExtra(const GameResourceLinks& links) const {
    PlayerEnergy* energy = LinkedService(links.playerEnergy, "PlayerEnergy");
    // Adds just the missing part: with 30 held of a maximum of 45, 15 is added.
    if (energy != nullptr && !energy->IsMax()) energy->AddEnergy(energy->MaxEnergyValue() - energy->Energy());
}

}  // namespace game
