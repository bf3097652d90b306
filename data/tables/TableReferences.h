#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/tables/core/Worksheet.h"

namespace game {

class GameTables;

// A reference from one table's cell to a row that no table has.
struct TableReferenceProblem {
    // The worksheet that holds the reference.
    std::string worksheet;
    // The finished message: file, cell and reason.
    std::string message;
};

// Checks the references between the game-data tables, reading each
// reference from its cell in `worksheets` (by worksheet name) and looking
// its target up in the tables:
// - the nodes of every chain are merge nodes with a doll, and the chains a
//   chain follows or is followed by exist;
// - every doll is a merge node;
// - the chains of every room exist;
// - the chains of every world exist and have a room, and every world level
//   of the world has a level row;
// - the worlds of the world chain exist;
// - the god columns of the god levels are gods, the skills and tiles of
//   every god exist, and the gods and required skills of every skill exist;
// - the notifications of the notification schedule exist.
std::vector<TableReferenceProblem> CheckTableReferences(const GameTables& tables,
                                                        const std::map<std::string, Worksheet>& worksheets);

}  // namespace game
