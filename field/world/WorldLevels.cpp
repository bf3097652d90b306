#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "engine/random/Random.h"
#include "field/core/FieldSettings.h"
#include "field/merge/MergedData.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "shell/settings/MergeSettings.h"

// The world by its levels: which room takes a level, where a new doll goes
// and in which box, and what the rooms hold of each level.
namespace game {

GridRoomController* WorldController::FindRoomForLevel(int level) const {
    for (const RoomEntry& entry : rooms_) {
        GridRoomController* room = entry.room.Get();
        if (room != nullptr && room->ContainsLevel(level)) return room;
    }
    return nullptr;
}

void WorldController::SpawnUnit(int level, EBoxType boxType) {
    GridRoomController* room = FindRoomForLevel(level);
    if (room == nullptr) return;
    if (boxType != EBoxType::Special) level = GetLevelForNewUnit(level, boxType);
    // A raised level stays inside the room that takes the doll.
    level = std::clamp(level, room->StartLevel(), std::max(room->StartLevel(), room->MaxLevel() - 1));
    const EBoxType kind = boxType == EBoxType::Shop ? EBoxType::Special : boxType;
    room->SpawnUnit(SpawnUnitContext(level, {}, kind, false));
}

void WorldController::SpawnUnit() { SpawnUnit(data_->spawnLevel, EBoxType::Common); }

int WorldController::GetLevelForNewUnit(int level, EBoxType boxType) {
    if (boxType != EBoxType::Special && boxType != EBoxType::Gift) return level;
    const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(mergeSettings_));
    const int raise = random_->Range(chance.minAdditionalLevel, chance.maxAdditionalLevel);
    return std::min(GetMaxUnitUnlockedLevel(), level + raise);
}

EBoxType WorldController::GetBoxType(EBoxType boxType) {
    if (boxType != EBoxType::None || !CanSpawnSpecial) return boxType;
    const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(mergeSettings_));
    return random_->Range(0.0f, chance.maxChance) <= chance.specialBox ? EBoxType::Special : EBoxType::None;
}

bool WorldController::IsAlreadyMax(int level) const {
    const GridRoomController* room = FindRoomForLevel(level);
    return room == nullptr || !room->CanAddUnit();
}

bool WorldController::IsAlreadyMax() const { return IsAlreadyMax(data_->spawnLevel); }

int WorldController::GetMaxUnitUnlockedLevel() const {
    const GridRoomController* room = CurrentRoom();
    if (room == nullptr || room->Chain() == nullptr) return 0;
    const int startLevel = data_->currentRoom ? data_->currentRoom->startLevel : room->StartLevel();
    return progress_->GetMaxUnlockedLevel(*room->Chain(), startLevel);
}

int WorldController::GetMaxAvailableUnitLevel() const {
    const GridRoomController* room = CurrentRoom();
    if (room == nullptr || room->Chain() == nullptr) return 0;
    return static_cast<int>(room->Chain()->nodes.size()) - 1;
}

std::string WorldController::GetUnitIdByLevel(int level) const {
    const GridRoomController* room = FindRoomForLevel(level);
    return room != nullptr ? room->GetUnitIdByLevel(level) : std::string();
}

bool WorldController::IsUnitExist(int level) const {
    const GridRoomController* room = FindRoomForLevel(level);
    return room != nullptr && room->IsUnitExist(level);
}

std::vector<UnitController*> WorldController::GetTopUnits(int minLevel, int maxCount) const {
    const GridRoomController* room = FindRoomForLevel(minLevel);
    if (room == nullptr || maxCount <= 0) return {};
    std::vector<UnitController*> units = room->GetUnitsByMinLevel(minLevel);
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitController* a, const UnitController* b) { return a->GetLevel() > b->GetLevel(); });
    if (static_cast<int>(units.size()) > maxCount) units.resize(static_cast<std::size_t>(maxCount));
    return units;
}

int WorldController::GetLevelOfUnitByMergedData(const MergedData& merged) const {
    if (merged.chain == nullptr || merged.sourceNode == nullptr) return -1;
    const auto& nodes = merged.chain->nodes;
    const auto found = std::find(nodes.begin(), nodes.end(), merged.sourceNode->id);
    if (found == nodes.end()) return -1;
    int startLevel = 0;
    for (const RoomEntry& entry : rooms_) {
        if (entry.data->chainId == merged.chain->id) {
            startLevel = entry.data->startLevel;
            break;
        }
    }
    return static_cast<int>(found - nodes.begin()) + startLevel + 1;
}

}  // namespace game
