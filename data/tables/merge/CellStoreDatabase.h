#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/core/Vector2Int.h"

namespace game {

// One cell of a room's grid: row i of the table is the room's i-th cell.
struct CellStoreData {
    int id = 0;
    Vector2Int position;
};

// Where each cell of a room sits, in the order cells are added (worksheet
// "GridSettings", key "Id"). A table of n rows lets a room grow to n - 1 cells.
class CellStoreDatabase final : public AbstractDatabase<std::vector<CellStoreData>> {
public:
    std::string AssociatedWorksheet() const override { return "GridSettings"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "Position"}; }

    // The columns and rows that hold cells 0 to level: (largest x + 1,
    // largest y + 1); (1, 1) for a negative level. A level past the last row
    // logs an error and counts the rows there are.
    Vector2Int GetGridSizeForLevel(int level) const;

protected:
    std::vector<CellStoreData> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
