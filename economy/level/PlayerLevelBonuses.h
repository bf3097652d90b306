#pragma once

#include "data/levelbonus/PlayerLevelBonusDatabase.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"

#include <optional>
#include <utility>
#include <vector>

namespace game {

// The game's level-up rewards: a PlayerLevelBonusDatabase built from the
// field's sources each time the player level loads. Before the first build
// every level has no rewards.
class PlayerLevelBonuses final : public IPlayerLevelBonusDatabase {
public:
    // Takes what the rewards read of the field (income, the room's dolls, the box boost).
    explicit PlayerLevelBonuses(PlayerLevelBonusDatabase::Sources sources) : sources_(std::move(sources)) {}

    void Build() override { database_.emplace(sources_); }
    std::vector<PlayerLevelBonusVo> GetByLevel(int level) const override {
        return database_ ? database_->GetByLevel(level) : std::vector<PlayerLevelBonusVo>{};
    }
    std::vector<PlayerLevelBonusVo> GetAdditionalByLevel(int level) const override {
        return database_ ? database_->GetAdditionalByLevel(level) : std::vector<PlayerLevelBonusVo>{};
    }

private:
    PlayerLevelBonusDatabase::Sources sources_;
    std::optional<PlayerLevelBonusDatabase> database_;
};

}  // namespace game
