/*
 * Loads the game's worksheet tables in two passes: each table is first imported from its own file,
 * then the references between them are checked and the tables with broken references are put back
 * as they were. One list of member pairs drives both the loading order and the restoring. Problems
 * are collected along the way and do not stop the remaining tables.
 */
#include "data/tables/GameTables.h"

#include <set>

#include "data/tables/TableReferences.h"
#include "data/tables/core/TableImport.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Calls f(live, previous) for each worksheet table of two table sets.
template <class F>
void ForEachTablePair(GameTables& live, const GameTables& previous, F&& f) {
    // A worksheet table missing from this list is neither loaded nor restored. The order here is
    // the loading order.
    f(live.mergeChains, previous.mergeChains);
    f(live.mergeNodes, previous.mergeNodes);
    f(live.units, previous.units);
    f(live.roomNodes, previous.roomNodes);
    f(live.worldNodes, previous.worldNodes);
    f(live.worldChain, previous.worldChain);
    f(live.cellStore, previous.cellStore);
    f(live.levels, previous.levels);
    f(live.incomeMultipliers, previous.incomeMultipliers);
    f(live.inAppShop, previous.inAppShop);
    f(live.boosterOffers, previous.boosterOffers);
    f(live.tableItems, previous.tableItems);
    f(live.artefactLeveling, previous.artefactLeveling);
    f(live.artefactLootIds, previous.artefactLootIds);
    f(live.offlinePopupLevels, previous.offlinePopupLevels);
    f(live.metaCharacters, previous.metaCharacters);
    f(live.metaCharacterLevels, previous.metaCharacterLevels);
    f(live.metaSkills, previous.metaSkills);
    f(live.metaTiles, previous.metaTiles);
    f(live.characterCardsFrames, previous.characterCardsFrames);
    f(live.altarUpgradeDependencies, previous.altarUpgradeDependencies);
    f(live.dailyTasks, previous.dailyTasks);
    f(live.dailyTasksRewards, previous.dailyTasksRewards);
    f(live.notifications, previous.notifications);
    f(live.notificationsTime, previous.notificationsTime);
    f(live.achievements, previous.achievements);
    f(live.magicCauldronItems, previous.magicCauldronItems);
    f(live.dollVoodoo, previous.dollVoodoo);
    f(live.evilSpirits, previous.evilSpirits);
}

}  // namespace

std::vector<IAbstractDatabase*> GameTables::Tables() {
    std::vector<IAbstractDatabase*> tables;
    // The pair helper needs a second set, so the object stands in for both; the callback ignores
    // that side. The pointers refer to members, so they last only as long as this object.
    const GameTables& self = *this;
    ForEachTablePair(*this, self,
                     [&tables](IAbstractDatabase& table, const IAbstractDatabase&) { tables.push_back(&table); });
    return tables;
}

TableLoadReport GameTables::ImportAll(const std::filesystem::path& folder) {
    TableLoadReport report;
    // Copied before the first import, since this is the only source for restoring a table later.
    const GameTables previous = *this;
    for (IAbstractDatabase* table : Tables()) {
        const std::string name = table->AssociatedWorksheet();
        std::string error;
        auto worksheet = ReadWorksheetFile(folder / (name + ".csv"), table->KeyColumn(), &error);
        if (!worksheet) {
            engine::log::Error("[" + name + "] " + error + "; the table keeps its previous content");
            report.problems.push_back(error);
            // The table keeps its old rows, and the report gets no worksheet under this name.
            continue;
        }
        ImportWorksheet(*table, *worksheet, &report.problems);
        // Moved only after the import above has read it.
        report.worksheets.emplace(name, std::move(*worksheet));
    }
    std::set<std::string> broken;
    // Waits until every table has been imported, because a row may refer to a table that is loaded
    // later.
    for (const TableReferenceProblem& problem : CheckTableReferences(*this, report.worksheets)) {
        engine::log::Error("[" + problem.worksheet + "] " + problem.message);
        report.problems.push_back(problem.message);
        broken.insert(problem.worksheet);
    }
    ForEachTablePair(*this, previous, [&broken](auto& live, const auto& old) {
        const std::string worksheet = live.AssociatedWorksheet();
        if (!broken.contains(worksheet)) return;
        engine::log::Error("[" + worksheet +
                           "] the table refers to missing rows and keeps its previous content");
        // Restores the whole table, not just the offending rows. Both sides have the same concrete
        // type here, so this is that type's own assignment.
        live = old;
    });
    return report;
}

}  // namespace game
