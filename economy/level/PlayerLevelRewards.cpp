#include "economy/level/PlayerLevelService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/boosters/BoosterData.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "economy/links/IRootController.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/Format.h"
#include "foundation/signals/DataChangedSignals.h"

// The rewards of a level: the lines the level-up window shows, and what the
// player receives when accepting them.
namespace game {

namespace {
std::int32_t ToInt32(const engine::LargeNumber& amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount.ToInt64(), std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

bool PlayerLevelService::IsEnergyMechanicEnabled() const {
    return links_.playerEnergyMechanicSwitcher != nullptr && links_.playerEnergyMechanicSwitcher->IsMechanicEnabled();
}

std::vector<LevelBonusDto> PlayerLevelService::GetLevelBonuses(int nextLevel,
                                                               const std::vector<PlayerLevelBonusVo>& rows) const {
    const std::int64_t mode = Remote().GetLongValue(RemoteConfigConst::Key::MINIMUM_ENERGY_MODE);
    std::vector<LevelBonusDto> lines;
    for (const PlayerLevelBonusVo& row : rows) {
        if (row.type == EPlayerLevelBonusType::Energy && !(mode == 0 && IsEnergyMechanicEnabled())) continue;
        if (row.type == EPlayerLevelBonusType::Crystal && mode != 0) continue;
        LevelBonusDto line;
        line.Level = nextLevel;
        line.Type = row.type;
        line.Amount = row.Amount().ToString();
        line.DescriptionId = row.type == EPlayerLevelBonusType::Coin ? line.Amount : "+" + line.Amount;
        if (links_.resourceDatabase != nullptr) line.Sprite = links_.resourceDatabase->GetBonusImage(row.spriteId);
        lines.push_back(std::move(line));
    }
    return lines;
}

void PlayerLevelService::OnBonusAccepted() {
    if (data_.level + 1 > maxLevel) return;
    data_.level += 1;
    data_.experience -= Need(data_.level);
    if (data_.experience.IsNegative()) {
        engine::log::Warning(engine::text::Format(
            "Level {0} was accepted before its experience was reached; the experience starts from 0", data_.level));
        data_.experience = engine::LargeNumber();
    }
    if (links_.playerLevelBonusDatabase != nullptr) {
        ApplyRewards(links_.playerLevelBonusDatabase->GetByLevel(data_.level));
        if (pendingAdditionalBonuses_) ApplyRewards(links_.playerLevelBonusDatabase->GetAdditionalByLevel(data_.level));
    }
    pendingAdditionalBonuses_ = false;
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
}

void PlayerLevelService::ApplyRewards(const std::vector<PlayerLevelBonusVo>& rows) {
    const std::int64_t mode = Remote().GetLongValue(RemoteConfigConst::Key::MINIMUM_ENERGY_MODE);
    for (const PlayerLevelBonusVo& row : rows) {
        switch (row.type) {
            case EPlayerLevelBonusType::Crystal:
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
                if (links_.rootController != nullptr) links_.rootController->UpgradeGrid();
                break;
            case EPlayerLevelBonusType::Coin:
                wallet_->TryAddGold(row.Amount());
                break;
            case EPlayerLevelBonusType::Energy:
                if (mode == 0 && IsEnergyMechanicEnabled() && links_.playerEnergy != nullptr) {
                    links_.playerEnergy->AddEnergy(ToInt32(row.Amount()));
                }
                break;
        }
    }
}

}  // namespace game
