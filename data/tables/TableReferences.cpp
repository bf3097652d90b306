/*
 * Finds cells in the game-data worksheets that name a row or a level which the loaded tables do
 * not have. CheckTableReferences builds a ReferenceChecker and calls Run, which goes through the
 * checks one after another. A typical check walks a worksheet with ForRows, picks a cell with
 * CellOf, splits its text with TableParser and looks each id up in the tables; Report adds what is
 * missing to one shared list. Ids are read from the worksheets so that a message can give the
 * position of the cell, while targets come from the tables, which must therefore be filled
 * beforehand.
 */
#include "data/tables/TableReferences.h"

#include <algorithm>
#include <functional>

#include "data/tables/GameTables.h"
#include "data/tables/core/TableError.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/core/TableParser.h"

namespace game {

namespace {

// Serves a single run. It keeps references to the caller's tables and worksheets, so both must
// outlive it.
class ReferenceChecker {
public:
    ReferenceChecker(const GameTables& tables, const std::map<std::string, Worksheet>& worksheets)
        : tables_(tables), worksheets_(worksheets) {}

    // The checks only add to the list and do not use one another's results, so their order decides
    // nothing but the order of the messages.
    std::vector<TableReferenceProblem> Run() {
        CheckChains();
        CheckUnits();
        CheckRooms();
        CheckWorlds();
        CheckWorldChain();
        CheckGodLevels();
        CheckGods();
        CheckSkills();
        CheckNotificationSchedule();
        CheckDollLevels();
        // A member is not moved out by a plain return, so without std::move the list would be
        // copied. The list is given away here, which is why a checker is good for one run.
        return std::move(problems_);
    }

private:
    using Row = std::vector<WorksheetCell>;

    // Visits the rows of a worksheet that was read.
    void ForRows(const std::string& worksheet, const std::function<void(const Row&)>& visit) const {
        // A worksheet missing from the map gives no visits and no problem, so a caller can check
        // with only some of the worksheets at hand.
        const auto found = worksheets_.find(worksheet);
        if (found != worksheets_.end()) ForEachTableRow(found->second, visit);
    }

    // Returns the first cell of that column, or nullptr when the row has none. The pointer leads
    // into the row, so it must not be kept beyond the visit.
    static const WorksheetCell* CellOf(const Row& row, std::string_view column) {
        for (const WorksheetCell& cell : row) {
            if (cell.column == column) return &cell;
        }
        return nullptr;
    }

    // The worksheet is passed in because a check may blame a different one from the one it walks,
    // as CheckWorlds does with MergeChains. The message names the worksheet's source, or its bare
    // name when the map does not hold it.
    void Report(const std::string& worksheet, const WorksheetCell& cell, const std::string& reason) {
        const auto found = worksheets_.find(worksheet);
        const std::string source = found != worksheets_.end() ? found->second.Source() : worksheet;
        problems_.push_back({worksheet, TableErrorMessage(source, cell.Position(), cell.column, reason)});
    }

    // Blank cells are skipped in all three columns, so a chain without nodes or neighbours is not
    // reported here.
    void CheckChains() {
        ForRows("MergeChains", [this](const Row& row) {
            if (const WorksheetCell* nodes = CellOf(row, "Nodes"); nodes && !TableParser::IsBlank(nodes->text)) {
                for (const std::string& node : TableParser::ParsePlainList(nodes->text)) {
                    // The Units lookup runs only for a node that MergeNodes has, so a mistyped id
                    // gives one message instead of two.
                    if (tables_.mergeNodes.GetNodeById(node) == nullptr) {
                        Report("MergeChains", *nodes, "the node \"" + node + "\" is not a row of MergeNodes");
                    } else if (tables_.units.GetNodeByMergeId(node) == nullptr) {
                        Report("MergeChains", *nodes, "the node \"" + node + "\" has no row in Units");
                    }
                }
            }
            for (const char* column : {"StartFrom", "EndWith"}) {
                const WorksheetCell* cell = CellOf(row, column);
                if (cell == nullptr || TableParser::IsBlank(cell->text)) continue;
                for (const std::string& chain : TableParser::ParsePlainList(cell->text)) {
                    // The lookup goes to the finished table, so a chain may name another one whose
                    // row stands further down.
                    if (tables_.mergeChains.GetChainById(chain) == nullptr) {
                        Report("MergeChains", *cell, "the chain \"" + chain + "\" is not a row of MergeChains");
                    }
                }
            }
        });
    }

    // The reverse of the node test in CheckChains: there a node needs a row in Units, here a row
    // of Units needs a node.
    void CheckUnits() {
        ForRows("Units", [this](const Row& row) {
            const WorksheetCell* id = CellOf(row, "Id");
            if (id != nullptr && tables_.mergeNodes.GetNodeById(id->text) == nullptr) {
                Report("Units", *id, "the doll \"" + id->text + "\" is not a row of MergeNodes");
            }
        });
    }

    void CheckRooms() {
        ForRows("RoomNodes", [this](const Row& row) {
            const WorksheetCell* cell = CellOf(row, "MergeChains");
            if (cell == nullptr || TableParser::IsBlank(cell->text)) return;
            // Each unknown chain of the list gets its own message, and all of them point at the
            // same cell.
            for (const std::string& chain : TableParser::ParsePlainList(cell->text)) {
                if (tables_.mergeChains.GetChainById(chain) == nullptr) {
                    Report("RoomNodes", *cell, "the chain \"" + chain + "\" is not a row of MergeChains");
                }
            }
        });
    }

    // The cell of a chain's "Nodes", for messages about its levels.
    const WorksheetCell* ChainNodesCell(const std::string& chainId) const {
        const auto found = worksheets_.find("MergeChains");
        return found == worksheets_.end() ? nullptr : found->second.Cell(chainId, "Nodes");
    }

    // Lays the chains of a world end to end as one run of levels. With 5 nodes in the first chain
    // and 4 in the second, the first covers levels 1 to 5 and the second 6 to 9; the second
    // chain's third node has i = 2 and stands at 5 + 2 + 1 = 8.
    void CheckWorlds() {
        ForRows("WorldNodes", [this](const Row& row) {
            // Counts the levels taken by the chains already passed, and starts again at 0 for each
            // world.
            int startLevel = 0;
            for (const char* column : {"FirstChain", "SecondChain", "ThirdChain"}) {
                const WorksheetCell* cell = CellOf(row, column);
                const bool blank = cell == nullptr || TableParser::IsBlank(cell->text);
                if (blank) {
                    // The second and third chain may be blank. If the FirstChain column itself is
                    // absent there is no cell to point at, and nothing is reported.
                    if (std::string_view(column) == "FirstChain" && cell != nullptr) {
                        Report("WorldNodes", *cell, "a world needs a first chain");
                    }
                    continue;
                }
                const MergeChainVo* chain = tables_.mergeChains.GetChainById(cell->text);
                if (chain == nullptr) {
                    Report("WorldNodes", *cell, "the chain \"" + cell->text + "\" is not a row of MergeChains");
                    // The length of an unknown chain is not known, so startLevel stays as it is
                    // for the chains that follow.
                    continue;
                }
                // There is no continue after this report, because a chain without a room still has
                // levels to test and to count.
                if (tables_.roomNodes.GetRoomByChain(chain->id) == nullptr) {
                    Report("WorldNodes", *cell, "the chain \"" + chain->id + "\" has no room in RoomNodes");
                }
                const WorksheetCell* nodesCell = ChainNodesCell(chain->id);
                for (std::size_t i = 0; i < chain->nodes.size(); ++i) {
                    const int shownLevel = startLevel + static_cast<int>(i) + 1;
                    // The message points at the chain's own cell, not the world's, so a chain used
                    // by several worlds can be reported once for each level it lacks there.
                    // Without a Nodes cell to point at, the missing level is passed over.
                    if (tables_.levels.GetLevel(shownLevel) == nullptr && nodesCell != nullptr) {
                        Report("MergeChains", *nodesCell,
                               "the node \"" + chain->nodes[i] + "\" stands at world level " +
                                   std::to_string(shownLevel) + ", which has no row in Levels");
                    }
                }
                startLevel += static_cast<int>(chain->nodes.size());
            }
        });
    }

    void CheckWorldChain() {
        ForRows("WorldChain", [this](const Row& row) {
            const WorksheetCell* cell = CellOf(row, "Nodes");
            if (cell == nullptr || TableParser::IsBlank(cell->text)) return;
            for (const std::string& world : TableParser::ParsePlainList(cell->text)) {
                if (tables_.worldNodes.GetNodeById(world) == nullptr) {
                    Report("WorldChain", *cell, "the world \"" + world + "\" is not a row of WorldNodes");
                }
            }
        });
    }

    // Here the references are column names: apart from the key column, every named column of the
    // header must be a god's id. Unnamed columns are left to CheckWorksheetLayout, which reports
    // filled cells in them.
    void CheckGodLevels() {
        const auto found = worksheets_.find("MetaCharacterLevels");
        if (found == worksheets_.end()) return;
        for (const WorksheetCell& header : found->second.Header()) {
            if (header.text.empty() || header.text == found->second.KeyColumnName()) continue;
            if (!tables_.metaCharacters.IsValidId(header.text)) {
                Report("MetaCharacterLevels", header, "the column \"" + header.text + "\" is not a god of Meta");
            }
        }
    }

    // Both lists are split at '/', whereas the chain, node and world lists go through
    // ParsePlainList; a change of separator in the worksheet has to be matched here.
    void CheckGods() {
        ForRows("Meta", [this](const Row& row) {
            if (const WorksheetCell* skills = CellOf(row, "Skills")) {
                for (const std::string& skill : TableParser::ParseStringList(skills->text, '/')) {
                    if (tables_.metaSkills.GetById(skill) == nullptr) {
                        Report("Meta", *skills, "the skill \"" + skill + "\" is not a row of MetaSkills");
                    }
                }
            }
            if (const WorksheetCell* tiles = CellOf(row, "Tiles")) {
                for (const std::string& tile : TableParser::ParseStringList(tiles->text, '/')) {
                    if (tables_.metaTiles.GetById(tile) == nullptr) {
                        Report("Meta", *tiles, "the tile \"" + tile + "\" is not a row of MetaTiles");
                    }
                }
            }
        });
    }

    void CheckSkills() {
        ForRows("MetaSkills", [this](const Row& row) {
            if (const WorksheetCell* filter = CellOf(row, "CharacterFilter")) {
                for (const std::string& god : TableParser::ParseStringList(filter->text, '/')) {
                    if (!tables_.metaCharacters.IsValidId(god)) {
                        Report("MetaSkills", *filter, "the god \"" + god + "\" is not a row of Meta");
                    }
                }
            }
            // Unlike CharacterFilter this cell holds one id, looked up as a whole. The blank test
            // must come first, or the empty text of a skill without a requirement would be looked
            // up as an id.
            if (const WorksheetCell* required = CellOf(row, "RequiredSkill");
                required != nullptr && !TableParser::IsBlank(required->text) &&
                tables_.metaSkills.GetById(required->text) == nullptr) {
                Report("MetaSkills", *required, "the skill \"" + required->text + "\" is not a row of MetaSkills");
            }
        });
    }

    void CheckNotificationSchedule() {
        ForRows("NotificationsTime", [this](const Row& row) {
            const WorksheetCell* cell = CellOf(row, "NotificationIds");
            if (cell == nullptr) return;
            for (const std::string& part : TableParser::ParseStringList(cell->text, ';')) {
                // The try block stands inside the loop, so an unreadable id is passed over alone
                // and the rest of the cell is still tested.
                try {
                    const int id = TableParser::ParseWhole(part);
                    if (tables_.notifications.GetNotification(id) == nullptr) {
                        Report("NotificationsTime", *cell,
                               "the notification " + part + " is not a row of Notifications");
                    }
                } catch (const CellFormatError&) {
                    // The table's own import reports unreadable ids.
                }
            }
        });
    }

    // Doll levels named by other tables stay within the levels the world has
    // (the highest row of Levels), so that no doll of a level without price
    // or income is ever asked for.
    void CheckDollLevels() {
        // Taking the maximum lets the rows of Levels stand in any order.
        int highest = 0;
        for (const LevelVo& row : tables_.levels.GetData()) highest = std::max(highest, row.level);
        // With no level to compare against, every positive doll level in the other tables would be
        // reported.
        if (highest == 0) return;  // Levels itself is reported
        // Shared by the three worksheets below. With a highest level of 30, a cell holding 30
        // passes and one holding 31 is reported.
        const auto check = [&](const std::string& worksheet, const WorksheetCell& cell, std::string_view text) {
            try {
                const int level = TableParser::ParseWhole(text);
                if (level > highest) {
                    Report(worksheet, cell,
                           "the doll level " + std::to_string(level) + " is above the highest level of Levels (" +
                               std::to_string(highest) + ")");
                }
            } catch (const CellFormatError&) {
                // The table's own import reports unreadable levels.
            }
        };
        ForRows("DollVoodoo", [&](const Row& row) {
            if (const WorksheetCell* cell = CellOf(row, "LevelUnit")) check("DollVoodoo", *cell, cell->text);
        });
        ForRows("Monsters", [&](const Row& row) {
            // A blank minimum is not a reference, so it never reaches the number parser.
            if (const WorksheetCell* cell = CellOf(row, "MinUnitLevel"); cell && !TableParser::IsBlank(cell->text)) {
                check("Monsters", *cell, cell->text);
            }
        });
        ForRows("InAppShop", [&](const Row& row) {
            const WorksheetCell* cell = CellOf(row, "Params");
            if (cell == nullptr) return;
            // One Params cell packs several named values, and only LevelOfUnit is a doll level.
            // The message can point no closer than the whole cell.
            for (const auto& [name, value] : TableParser::ParseParameters(cell->text)) {
                if (name == "LevelOfUnit") check("InAppShop", *cell, value);
            }
        });
    }

    const GameTables& tables_;
    const std::map<std::string, Worksheet>& worksheets_;
    // Filled only through Report, in the order the checks find the problems.
    std::vector<TableReferenceProblem> problems_;
};

}  // namespace

// The checker is a temporary and the problems own their strings, so the result stays valid after
// the tables and worksheets are gone. An empty list means that no check found a problem.
std::vector<TableReferenceProblem> CheckTableReferences(const GameTables& tables,
                                                        const std::map<std::string, Worksheet>& worksheets) {
    return ReferenceChecker(tables, worksheets).Run();
}

}  // namespace game
