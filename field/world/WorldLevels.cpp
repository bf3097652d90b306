/*
 * Answers questions about levels by finding the room that holds a level and asking it. A new doll
 * passes the room's open check, a possible raise and a clamp to the room before the room places
 * it. The rooms and progress are shared with the world controller, and Bind has to come before the
 * other calls that read them.
 */
#include "field/world/WorldLevels.h"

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
#include "field/world/WorldData.h"
#include "field/world/WorldRoomGate.h"
#include "field/world/WorldRooms.h"
#include "shell/settings/MergeSettings.h"

namespace game {

void WorldLevels::Bind(const WorldRooms& rooms, ProgressManager& progress, engine::IRandom& random,
                       const MergeSettings* mergeSettings) {
    rooms_ = &rooms;
    progress_ = &progress;
    random_ = &random;
    mergeSettings_ = mergeSettings;
}

// The clamp keeps a doll in the room chosen by its first level: with start 10 and MaxLevel 18 the
// result lies in 10 to 17. The inner max keeps the upper bound from falling below the lower one,
// which std::clamp requires.
void WorldLevels::SpawnUnit(int level, EBoxType boxType) {
    GridRoomController* room = rooms_->FindRoomForLevel(level);
    if (room == nullptr || !IsRoomOpen(*rooms_, *progress_, *room)) return;
    // Special is passed over here, so its level is not raised on this path. Of the other kinds
    // only Gift is raised.
    if (boxType != EBoxType::Special) level = GetLevelForNewUnit(level, boxType);
    // A raised level stays inside the room that takes the doll.
    level = std::clamp(level, room->StartLevel(), std::max(room->StartLevel(), room->MaxLevel() - 1));
    const EBoxType kind = boxType == EBoxType::Shop ? EBoxType::Special : boxType;
    room->SpawnUnit(SpawnUnitContext(level, {}, kind, false));
}

int WorldLevels::GetLevelForNewUnit(int level, EBoxType boxType) {
    if (boxType != EBoxType::Special && boxType != EBoxType::Gift) return level;
    const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(mergeSettings_));
    const int raise = random_->Range(chance.minAdditionalLevel, chance.maxAdditionalLevel);
    // The cap is the current room's highest unlocked level: level 5 with a raise of 3 and a cap of
    // 7 gives 7. The cap also applies below the requested level.
    return std::min(GetMaxUnitUnlockedLevel(), level + raise);
}

EBoxType WorldLevels::GetBoxType(EBoxType boxType, bool canSpawnSpecial) {
    if (boxType != EBoxType::None || !canSpawnSpecial) return boxType;
    const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(mergeSettings_));
    // With specialBox 20, a roll of 15 gives Special and a roll of 35 leaves None.
    return random_->Range(0.0f, chance.maxChance) <= chance.specialBox ? EBoxType::Special : EBoxType::None;
}

bool WorldLevels::IsAlreadyMax(int level) const {
    const GridRoomController* room = rooms_->FindRoomForLevel(level);
    // Answers true for an unheld level or a closed room as well, the same cases in which SpawnUnit
    // drops the doll.
    return room == nullptr || !IsRoomOpen(*rooms_, *progress_, *room) || !room->CanAddUnit();
}

int WorldLevels::GetMaxUnitUnlockedLevel() const {
    const GridRoomController* room = rooms_->Current();
    if (room == nullptr || room->Chain() == nullptr) return 0;
    const int startLevel = data_ != nullptr && data_->currentRoom ? data_->currentRoom->startLevel : room->StartLevel();
    return progress_->GetMaxUnlockedLevel(*room->Chain(), startLevel);
}

int WorldLevels::GetMaxAvailableUnitLevel() const {
    const GridRoomController* room = rooms_->Current();
    if (room == nullptr || room->Chain() == nullptr) return 0;
    // An index within the chain, without the room's start level: 8 nodes give 7 wherever the room
    // starts.
    return static_cast<int>(room->Chain()->nodes.size()) - 1;
}

std::string WorldLevels::GetUnitIdByLevel(int level) const {
    const GridRoomController* room = rooms_->FindRoomForLevel(level);
    return room != nullptr ? room->GetUnitIdByLevel(level) : std::string();
}

bool WorldLevels::IsUnitExist(int level) const {
    const GridRoomController* room = rooms_->FindRoomForLevel(level);
    return room != nullptr && room->IsUnitExist(level);
}

std::vector<UnitController*> WorldLevels::GetTopUnits(int minLevel, int maxCount) const {
    const GridRoomController* room = rooms_->FindRoomForLevel(minLevel);
    // Turning away a count of 0 or less also keeps a negative number from becoming a huge size in
    // the resize below.
    if (room == nullptr || maxCount <= 0) return {};
    std::vector<UnitController*> units = room->GetUnitsByMinLevel(minLevel);
    // Dolls of equal level keep the room's order: levels 7, 5, 7, 6 cut to two leave both 7s,
    // first one first. The comparison needs entries that are not null.
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitController* a, const UnitController* b) { return a->GetLevel() > b->GetLevel(); });
    if (static_cast<int>(units.size()) > maxCount) units.resize(static_cast<std::size_t>(maxCount));
    return units;
}

int WorldLevels::GetLevelOfUnitByMergedData(const MergedData& merged) const {
    if (merged.chain == nullptr || merged.sourceNode == nullptr) return -1;
    const auto& nodes = merged.chain->nodes;
    const auto found = std::find(nodes.begin(), nodes.end(), merged.sourceNode->id);
    if (found == nodes.end()) return -1;
    // One above the source doll's level: a source at index 2 of a chain starting at 10 is level
    // 12, so the answer is 13. The early returns give -1 when the source cannot be placed.
    return static_cast<int>(found - nodes.begin()) + rooms_->StartLevelOfChain(merged.chain->id) + 1;
}

}  // namespace game
