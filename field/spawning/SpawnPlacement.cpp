/*
 * Chooses level, box and room for the doll of a finished countdown and asks the world to spawn it.
 * The level grows in steps, by the box boost, a better gift and the one-level booster, and comes
 * down again if no room takes it. Place counts its outcome either way, and SpawnCatchUp compares
 * the placed count to notice a fruitless round. Bind must come first, as the random source and the
 * boosts are used without null checks.
 */
#include "field/spawning/SpawnPlacement.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "field/core/FieldSettings.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnBoosts.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "shell/settings/MergeSettings.h"

namespace game {

void SpawnPlacement::Bind(RootController* rootController, const MergeSettings* mergeSettings, engine::IRandom& random,
                          const SpawnBoosts& boosts) {
    root_ = rootController != nullptr ? rootController->GetHandle<RootController>() : engine::Handle<RootController>();
    settings_ = mergeSettings;
    random_ = &random;
    boosts_ = &boosts;
}

WorldController* SpawnPlacement::World() const {
    const RootController* root = root_.Get();
    return root != nullptr ? root->GetWorldController() : nullptr;
}

bool SpawnPlacement::IsAlreadyMax(int startLevel) const {
    const WorldController* world = World();
    // With no world the room counts as full, so a finished countdown waits with needSpawn set
    // instead of losing its doll.
    return world == nullptr || world->IsAlreadyMax(startLevel);
}

int SpawnPlacement::GetSpawnLevel(const SpawnTimer* timer, bool withLevelUpBooster) const {
    if (timer == nullptr) return 0;
    int level = timer->startLevel;
    const int boxBoost = boosts_->BoxBoostedLevel();
    if (boxBoost > 0) {
        const WorldController* world = World();
        // From start level 10 with a boost of 5, an unlocked level of 12 gives 12, and an unlocked
        // level of 8 gives 10.
        const int unlocked = world != nullptr ? world->GetMaxUnitUnlockedLevel() : level;
        // The boost comes from booster values of any size: summed wide. The
        // unlocked level is the current room's: a countdown of a higher room
        // is never boosted below its own level.
        level = static_cast<int>(std::max<long long>(
            timer->startLevel, std::min<long long>(static_cast<long long>(timer->startLevel) + boxBoost, unlocked)));
    }
    return withLevelUpBooster && boosts_->IsSpawnUnitOnOneLevelUp() ? level + 1 : level;
}

bool SpawnPlacement::Place(const SpawnTimer& timer) {
    WorldController* world = World();
    // The one-level booster is left out here so that the gift test measures the gap to the
    // unlocked level without it; it is added once the box is settled.
    int level = GetSpawnLevel(&timer, false);
    EBoxType kind = EBoxType::Common;
    if (world != nullptr) {
        const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(settings_));
        const int unlocked = world->GetMaxUnitUnlockedLevel();
        const bool isGift = unlocked - level >= chance.specialBoxMinAdditionalLevel &&
                            random_->Range(0.0f, chance.maxChance) <=
                                std::clamp(chance.specialBox + boosts_->GiftBoxChanceBoost(), 0.0f, 1.0f);
        if (isGift) {
            kind = EBoxType::Gift;
            const float better = boosts_->BetterGiftChance();
            // A chance of zero is ruled out first, as a draw of exactly 0 would pass the
            // comparison.
            if (better > 0.0f && random_->Value() <= better) ++level;
        }
    }
    int spawnLevel = boosts_->IsSpawnUnitOnOneLevelUp() ? level + 1 : level;
    const GridRoomController* room = world != nullptr ? world->FindRoomForLevel(spawnLevel) : nullptr;
    // Boosters and gifts raise a countdown's level with no regard for the
    // rooms: a level past every room's chain comes down to the highest level
    // some room takes, never below the countdown's own.
    if (room == nullptr && world != nullptr && spawnLevel > timer.startLevel) {
        // For a level 13 that no room takes, from start level 10, this asks for 12, 11 and 10 in
        // turn and keeps the first match.
        for (int lower = spawnLevel - 1; room == nullptr && lower >= timer.startLevel; --lower) {
            room = world->FindRoomForLevel(lower);
            if (room != nullptr) spawnLevel = lower;
        }
    }
    // A room is found only through a world, so the world is not null once the room is not. A
    // closed or full room loses the spawn; no lower level is tried for it.
    const bool placed = room != nullptr && world->IsRoomOpen(*room) && room->CanAddUnit();
    if (placed) {
        world->SpawnUnit(spawnLevel, kind);
        ++placedSpawns_;
    } else {
        ++lostSpawns_;
        engine::log::Error(engine::text::Format(
            "[SpawnService] No room takes the doll of level {0} of the countdown of room {1}; the spawn is lost and "
            "its energy spent",
            spawnLevel, timer.startLevel));
    }
    return placed;
}

void SpawnPlacement::PlaceBlueOfferBoxes(const std::vector<std::unique_ptr<SpawnTimer>>& timers, int bonusLevels) {
    WorldController* world = World();
    if (world == nullptr) return;
    const int unlocked = world->GetMaxUnitUnlockedLevel();
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // These boxes bypass Place and change neither spawn count. With bonus 3, start level 10,
        // box boost 2 and unlocked level 14, the level is 14, not 15.
        const int level = static_cast<int>(std::min<long long>(
            static_cast<long long>(bonusLevels) + timers[i]->startLevel + boosts_->BoxBoostedLevel(), unlocked));
        world->SpawnUnit(level, EBoxType::BlueOffer);
    }
}

}  // namespace game
