/*
 * Turns the reward rows of a level into display lines for a window and into real grants to the
 * wallet, the boosters, the grid and the energy. Bind has to run before Grant, since Apply uses
 * the wallet and the boosters directly. Display and grant fetch their rows separately, and Lines
 * and Apply each test the energy mode and the energy mechanic, so a change to such a condition
 * belongs in both. pendingAdditionalBonuses_ carries the choice of extra rewards over to the next
 * Grant.
 */
#include "economy/level/PlayerLevelRewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/boosters/BoosterData.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "economy/links/IRootController.h"
#include "economy/wallet/WalletService.h"

namespace game {

namespace {
// Narrows by clamping, not by a plain cast: an amount whose ToInt64 is 3000000000 becomes
// 2147483647 instead of possibly turning negative.
std::int32_t ToInt32(const engine::LargeNumber& amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount.ToInt64(), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void PlayerLevelRewards::Bind(WalletService& walletService, BoosterService& boosterService,
                              IRootController* rootController, const ResourceDatabase* resourceDatabase,
                              IPlayerLevelBonusDatabase* playerLevelBonusDatabase, PlayerEnergy* playerEnergy,
                              PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher,
                              const IRemoteValues* remoteValues) {
    wallet_ = &walletService;
    boosters_ = &boosterService;
    root_ = rootController;
    resources_ = resourceDatabase;
    bonuses_ = playerLevelBonusDatabase;
    energy_ = playerEnergy;
    switcher_ = playerEnergyMechanicSwitcher;
    remote_ = remoteValues;
}

void PlayerLevelRewards::Build() {
    if (bonuses_ != nullptr) bonuses_->Build();
}

bool PlayerLevelRewards::IsEnergyMechanicEnabled() const {
    return switcher_ != nullptr && switcher_->IsMechanicEnabled();
}

std::vector<LevelBonusDto> PlayerLevelRewards::FreeLines(int level) const {
    return bonuses_ != nullptr ? Lines(level, bonuses_->GetByLevel(level)) : std::vector<LevelBonusDto>{};
}

std::vector<LevelBonusDto> PlayerLevelRewards::AdditionalLines(int level) const {
    return bonuses_ != nullptr ? Lines(level, bonuses_->GetAdditionalByLevel(level)) : std::vector<LevelBonusDto>{};
}

std::string PlayerLevelRewards::CrystalAmountOf(int level) const {
    if (bonuses_ == nullptr) return "0";
    // The search ends at the first crystal row and does not add up later ones: rows of 5 and 3
    // give "5".
    for (const PlayerLevelBonusVo& row : bonuses_->GetByLevel(level)) {
        if (row.type == EPlayerLevelBonusType::Crystal) return row.Amount().ToString();
    }
    return "0";
}

std::vector<LevelBonusDto> PlayerLevelRewards::Lines(int level, const std::vector<PlayerLevelBonusVo>& rows) const {
    // Read once per call, so all rows of one window are judged under the same mode. remote_ may be
    // null, which is why the read goes through RemoteValuesOrBuiltIn.
    const std::int64_t mode = RemoteValuesOrBuiltIn(remote_).GetLongValue(RemoteConfigConst::Key::MINIMUM_ENERGY_MODE);
    std::vector<LevelBonusDto> lines;
    for (const PlayerLevelBonusVo& row : rows) {
        // Energy needs mode 0 and the mechanic switched on, while crystals need only mode 0. With
        // the mechanic off in mode 0 just the energy rows drop out; in another mode both kinds do.
        if (row.type == EPlayerLevelBonusType::Energy && !(mode == 0 && IsEnergyMechanicEnabled())) continue;
        if (row.type == EPlayerLevelBonusType::Crystal && mode != 0) continue;
        // A reward of nothing (the coins of an income of 0) is not offered.
        if (!(row.Amount() > engine::LargeNumber(0))) continue;
        LevelBonusDto line;
        line.Level = level;
        line.Type = row.type;
        line.Amount = row.Amount().ToString();
        line.DescriptionId = row.type == EPlayerLevelBonusType::Coin ? line.Amount : "+" + line.Amount;
        if (resources_ != nullptr) line.Sprite = resources_->GetBonusImage(row.spriteId);
        lines.push_back(std::move(line));
    }
    return lines;
}

void PlayerLevelRewards::Grant(int level) {
    if (bonuses_ != nullptr) {
        Apply(bonuses_->GetByLevel(level));
        if (pendingAdditionalBonuses_) Apply(bonuses_->GetAdditionalByLevel(level));
    }
    // Cleared even when there is no reward table, so enabling the extra rewards counts for one
    // grant at most: if they are enabled before level 5, that grant gives both sets and the grant
    // of level 6 the free set only.
    pendingAdditionalBonuses_ = false;
}

void PlayerLevelRewards::Apply(const std::vector<PlayerLevelBonusVo>& rows) {
    const std::int64_t mode = RemoteValuesOrBuiltIn(remote_).GetLongValue(RemoteConfigConst::Key::MINIMUM_ENERGY_MODE);
    for (const PlayerLevelBonusVo& row : rows) {
        switch (row.type) {
            case EPlayerLevelBonusType::Crystal:
                // Crystals and energy are added as 32-bit amounts and so pass through ToInt32;
                // gold below is handed over as the LargeNumber itself.
                if (mode == 0) wallet_->TryAddCrystal(ToInt32(row.Amount()));
                break;
            case EPlayerLevelBonusType::MinUnitLevel: {
                BoosterData booster;
                booster.type = EBoosterType::Box;
                booster.startTime = 0.0f;
                booster.value = 1.0f;
                boosters_->AddBooster(std::move(booster));
                break;
            }
            case EPlayerLevelBonusType::GridCell:
                if (root_ != nullptr) root_->UpgradeGrid();
                break;
            case EPlayerLevelBonusType::Coin:
                wallet_->TryAddGold(row.Amount());
                break;
            case EPlayerLevelBonusType::Energy:
                if (mode == 0 && IsEnergyMechanicEnabled() && energy_ != nullptr) {
                    energy_->AddEnergy(ToInt32(row.Amount()));
                }
                break;
        }
    }
}

}  // namespace game
