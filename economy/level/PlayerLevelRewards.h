#pragma once

#include <string>
#include <vector>

#include "data/levelbonus/PlayerLevelBonusVo.h"
#include "economy/level/LevelBonusDto.h"

namespace game {

class BoosterService;
class IPlayerLevelBonusDatabase;
class IRemoteValues;
class IRootController;
class PlayerEnergy;
class PlayerEnergyMechanicSwitcher;
class ResourceDatabase;
class WalletService;

// The rewards of the player's levels: the lines the level-up window shows
// (energy only with the energy mechanic, crystals only outside the minimum
// energy mode) and what the player receives on accepting a level, the
// additional rewards included after a rewarded ad.
class PlayerLevelRewards {
public:
    // Takes the wallet and the boosters, and the collaborators that may be
    // none (a missing one is simply not used).
    void Bind(WalletService& walletService, BoosterService& boosterService, IRootController* rootController,
              const ResourceDatabase* resourceDatabase, IPlayerLevelBonusDatabase* playerLevelBonusDatabase,
              PlayerEnergy* playerEnergy, PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher,
              const IRemoteValues* remoteValues);

    // Builds the rewards' table (after loading).
    void Build();
    // The lines of a level's free rewards, and of its additional rewards.
    std::vector<LevelBonusDto> FreeLines(int level) const;
    std::vector<LevelBonusDto> AdditionalLines(int level) const;
    // The amount of a level's first crystal reward, "0" without one.
    std::string CrystalAmountOf(int level) const;
    // The next grant also gives the additional rewards.
    void EnableAdditionalBonuses() { pendingAdditionalBonuses_ = true; }
    // Gives the rewards of the level just reached, and the additional ones when enabled.
    void Grant(int level);

private:
    bool IsEnergyMechanicEnabled() const;
    std::vector<LevelBonusDto> Lines(int level, const std::vector<PlayerLevelBonusVo>& rows) const;
    void Apply(const std::vector<PlayerLevelBonusVo>& rows);

    WalletService* wallet_ = nullptr;
    BoosterService* boosters_ = nullptr;
    IRootController* root_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    IPlayerLevelBonusDatabase* bonuses_ = nullptr;
    PlayerEnergy* energy_ = nullptr;
    PlayerEnergyMechanicSwitcher* switcher_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    bool pendingAdditionalBonuses_ = false;
};

}  // namespace game
