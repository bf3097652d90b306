#pragma once

#include <string>
#include <vector>

#include "field/units/EBoxType.h"

namespace engine {
class IRandom;
}

namespace game {

class GridRoomController;
class ProgressManager;
class UnitController;
class WorldRooms;
struct MergeSettings;
struct MergedData;
struct WorldData;

// The world by its levels: which room takes a level, where a new doll goes
// and in which box, and what the rooms hold of each level.
class WorldLevels {
public:
    // Takes the rooms, the progress, the random source and the settings (may be none).
    void Bind(const WorldRooms& rooms, ProgressManager& progress, engine::IRandom& random,
              const MergeSettings* mergeSettings);
    // The world's record (its current room and spawn level).
    void SetData(const WorldData& data) { data_ = &data; }

    // Routes a new doll to the room whose levels hold it; a level that no
    // room holds, or whose room does not play yet, is dropped.
    void SpawnUnit(int level, EBoxType boxType);
    int GetLevelForNewUnit(int level, EBoxType boxType);
    // A special box by chance where no kind is asked for and special boxes may come.
    EBoxType GetBoxType(EBoxType boxType, bool canSpawnSpecial);
    // True when no room that plays can take a doll of the level.
    bool IsAlreadyMax(int level) const;
    // The highest unlocked level of the current room's chain.
    int GetMaxUnitUnlockedLevel() const;
    int GetMaxAvailableUnitLevel() const;
    std::string GetUnitIdByLevel(int level) const;
    bool IsUnitExist(int level) const;
    std::vector<UnitController*> GetTopUnits(int minLevel, int maxCount) const;
    int GetLevelOfUnitByMergedData(const MergedData& merged) const;

private:
    const WorldRooms* rooms_ = nullptr;
    ProgressManager* progress_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const WorldData* data_ = nullptr;
};

}  // namespace game
