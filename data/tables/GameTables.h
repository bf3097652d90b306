#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/core/Worksheet.h"
#include "data/tables/gods/AltarUpgradeDependencyDatabase.h"
#include "data/tables/gods/CharacterCardsFramesDatabase.h"
#include "data/tables/gods/LevelsUnitLevelUpDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "data/tables/gods/MetaTileDatabase.h"
#include "data/tables/loot/ArtefactLevelingDatabase.h"
#include "data/tables/loot/ArtefactLootIdDatabase.h"
#include "data/tables/merge/CellStoreDatabase.h"
#include "data/tables/merge/IncomeMultiplierDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "data/tables/merge/RoomNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "data/tables/shop/InAppShopDatabase.h"
#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "data/tables/tasks/AchievementsDatabase.h"
#include "data/tables/tasks/DailyTaskDatabase.h"
#include "data/tables/tasks/DailyTasksRewardsDatabase.h"
#include "data/tables/tasks/DollVoodooDatabase.h"
#include "data/tables/tasks/MagicCauldronItemsDatabase.h"
#include "data/tables/tasks/NotificationsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"

namespace game {

// What a load of the game-data worksheets found: every problem as a finished
// message naming the file and the cell, and the worksheets as read (for
// checks of their cells).
struct TableLoadReport {
    std::vector<std::string> problems;
    std::map<std::string, Worksheet> worksheets;

    bool Ok() const { return problems.empty(); }
};

// Every game-data table, each one instance for the whole game. The app binds
// each member as the single instance of its type.
class GameTables {
public:
    MergeChainDatabase mergeChains;
    MergeNodeDatabase mergeNodes;
    UnitDatabase units;
    RoomNodeDatabase roomNodes;
    WorldNodeDatabase worldNodes;
    WorldChainDatabase worldChain;
    CellStoreDatabase cellStore;
    LevelDatabase levels;
    IncomeMultiplierDatabase incomeMultipliers;
    InAppShopDatabase inAppShop;
    BoosterOffersDatabase boosterOffers;
    TableItemsDatabase tableItems;
    ArtefactLevelingDatabase artefactLeveling;
    ArtefactLootIdDatabase artefactLootIds;
    OfflinePopupLevelDatabase offlinePopupLevels;
    MetaCharacterDatabase metaCharacters;
    MetaCharacterLevelDatabase metaCharacterLevels;
    MetaSkillDatabase metaSkills;
    MetaTileDatabase metaTiles;
    CharacterCardsFramesDatabase characterCardsFrames;
    AltarUpgradeDependencyDatabase altarUpgradeDependencies;
    DailyTaskDatabase dailyTasks;
    DailyTasksRewardsDatabase dailyTasksRewards;
    NotificationsDatabase notifications;
    NotificationsTimeDatabase notificationsTime;
    AchievementsDatabase achievements;
    MagicCauldronItemsDatabase magicCauldronItems;
    DollVoodooDatabase dollVoodoo;
    EvilSpiritDatabase evilSpirits;
    // Not a worksheet: the god levels that raise the minimum doll level.
    LevelsUnitLevelUpDatabase levelsUnitLevelUp;

    // Every worksheet table, in the order they are loaded.
    std::vector<IAbstractDatabase*> Tables();

    // Loads every table from "<folder>/<worksheet>.csv", then checks the
    // references between tables (see TableReferences.h). A table whose file
    // is missing or malformed, or that refers to a row no table has, keeps
    // its previous content; every problem is logged and reported.
    TableLoadReport ImportAll(const std::filesystem::path& folder);
};

}  // namespace game
