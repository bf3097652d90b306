#pragma once

#include <string>
#include <vector>

#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/CellStoreDatabase.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "field/core/FieldRect.h"
#include "field/grid/CellController.h"
#include "field/grid/GridLayout.h"
#include "field/services/IBlessedCells.h"
#include "field/services/IFieldViews.h"

namespace game {

// A room's cells laid out on a square-cell grid that fits the room's view
// rectangle. The cell store gives the coordinate of each cell in the order
// cells are added; the grid grows and shrinks by one cell with a short
// animation of the new layout. Which cell holds which doll is the room's.
class GridController : public engine::Object {
public:
    explicit GridController(std::string name = "Grid");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(IBlessedCells& blessedCells, const CellStoreDatabase& cellStore, engine::IRandom& random,
                   const ResourceDatabase* resources, IFieldViews* views);

    // Builds `gridLevel` cells laid out in the rectangle at once. The third
    // argument is not read. A level below 1 or beyond the store is brought
    // into range with a warning.
    void Init(const FieldRect& viewRect, int gridLevel, int numberOfPurchasedCells = 0);

    // The store allows another cell (a store of n rows allows n - 1 cells).
    bool CanUpgradeGrid() const;
    // Adds the next cell and animates the new layout; null when the grid cannot grow.
    CellController* UpgradeGrid();
    // Removes the last cell (destroyed; the handle is dead afterwards) and
    // moves a god's blessing off it; empty when only one cell is left.
    engine::Handle<CellController> DowngradeGrid();

    CellController* GetLastCell() const;
    // The first cell with that coordinate, or null.
    CellController* FindCellByPosition(Int2 coord) const;
    // Every cell, nearest to the world point first.
    std::vector<CellController*> SortForPosition(engine::Vec2 worldPoint) const;
    // Clears the merge-target and selection marks of every cell.
    void ClearCellsEffects();
    // A random cell that no god owns, or null.
    CellController* GetRandomNotOwnedCell() const;
    // True when x + y is odd.
    static bool IsLightCell(Int2 coord) { return ((coord.x + coord.y) % 2) != 0; }

    const std::vector<engine::Handle<CellController>>& Cells() const { return cells_; }
    // The live cells in index order, for immediate use.
    std::vector<CellController*> LiveCells() const;
    int GridLevel() const { return level_; }
    float GridCellSize() const { return layout_.cellSize; }
    engine::Vec2 GridSize() const { return layout_.gridSize; }
    const GridLayout& Layout() const { return layout_; }

    // Gap between cells, in percent of the pitch.
    float cellSpacing = 5.0f;
    // Seconds of the layout animation after a growth or a shrink.
    float upgradeAnimationDuration = 0.3f;

private:
    int StoreRows() const;
    Vector2Int StoreCoord(int index) const;
    void ResizeGrid();
    CellController& CreateCell(int index);
    void PlaceAll();
    void AnimateLayout(std::size_t animatedCount);

    IBlessedCells* blessedCells_ = nullptr;
    const CellStoreDatabase* cellStore_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    IFieldViews* views_ = nullptr;

    int level_ = 0;
    FieldRect viewRect_;
    Vector2Int gridSize_{1, 1};
    GridLayout layout_;
    std::vector<engine::Handle<CellController>> cells_;
};

}  // namespace game
