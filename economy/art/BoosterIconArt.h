#pragma once

#include "engine/art/ArtPiece.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::art {

// The booster kinds by member name, drawn as "Icon-Booster-" + name.
inline constexpr std::array<std::string_view, 22> kBoosterKinds = {
    "Spawn", "Income", "SwipeIncome", "AutoIncome", "IncomeMultiplier", "Box", "GiftBoxChance", "SpawnTimer",
    "SpawnTimerSpeed", "SpawnTap", "SpawnAutoTap", "MetaExperience", "ClickBooster", "PuppetBooster",
    "GoldBooster", "AutoTap", "AutoMerge", "GodExpBooster", "EvilSpiritDamage", "EvilSpiritDamageMultiplier",
    "ADDITIONAL_MAX_PLAYER_ENERGY", "ADDITIONAL_CHARACTER_LEVELS_PERCENTS"};
std::string BoosterSpriteId(std::string_view kind);

// A potion icon for each booster kind, appended to a list.
void AddBoosterIconArt(std::vector<engine::art::ArtPiece>& out);

}  // namespace game::art
