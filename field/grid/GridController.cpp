/*
 * Builds a room's cells from the cell store and keeps their layout in step as the grid grows or
 * shrinks by one. Each change follows the same path: look up the grid size for the new cell count,
 * recompute the layout, then place or animate the cells from it. Cells are children of the grid
 * with positions relative to its origin, so the grid object moves too when the layout changes. The
 * list holds handles in store order, and a cell's place in it is its store row.
 */
#include "field/grid/GridController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
Int2 ToInt2(Vector2Int v) { return {v.x, v.y}; }

void KillTweens(engine::Object& object) {
    if (engine::TweenManager* manager = engine::TweenManager::Of(object)) manager->KillTweensOf(object);
}
}  // namespace

GridController::GridController(std::string name) : Object(std::move(name)) {}

void GridController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void GridController::Construct(IBlessedCells& blessedCells, const CellStoreDatabase& cellStore, engine::IRandom& random,
                               const ResourceDatabase* resources, IFieldViews* views) {
    blessedCells_ = &blessedCells;
    cellStore_ = &cellStore;
    random_ = &random;
    resources_ = resources;
    views_ = views;
}

int GridController::StoreRows() const {
    return cellStore_ == nullptr ? 0 : static_cast<int>(cellStore_->GetData().size());
}

Vector2Int GridController::StoreCoord(int index) const {
    const auto& rows = cellStore_->GetData();
    // An index outside the store gives the default coordinate. The store itself must be set, which
    // Init ensures by stopping when StoreRows returns 0.
    if (index < 0 || index >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(index)].position;
}

void GridController::Init(const FieldRect& viewRect, int gridLevel, int) {
    for (const auto& cell : cells_) {
        if (CellController* live = cell.Get()) live->Destroy();
    }
    cells_.clear();
    const int rows = StoreRows();
    if (rows < 2) {
        engine::log::Error("[GridController][Init] The cell store has " + std::to_string(rows) +
                           " rows; a grid needs at least 2");
        level_ = 0;
        return;
    }
    int level = gridLevel;
    if (level < 1 || level > rows - 1) {
        // One store row is always left over: with 10 rows the level is kept within 1 to 9, so 0
        // becomes 1 and 12 becomes 9.
        level = std::clamp(level, 1, rows - 1);
        // A saved cell count the store does not allow is a repair of the save being read.
        engine::json::ReportRepair(engine::log::Level::Warning, "[GridController][Init] A grid of " +
                                                                     std::to_string(gridLevel) +
                                                                     " cells (field currentLevel) is brought to " +
                                                                     std::to_string(level));
    }
    level_ = level;
    viewRect_ = viewRect;
    // The size lookup takes the cell count minus one, here and in the two methods that change the
    // level.
    gridSize_ = cellStore_->GetGridSizeForLevel(level_ - 1);
    ResizeGrid();
    for (int index = 0; index < level_; ++index) CreateCell(index);
    SetPosition({layout_.origin.x, layout_.origin.y, 0.0f});
    PlaceAll();
}

void GridController::ResizeGrid() { layout_ = GridLayout::Compute(viewRect_, gridSize_, cellSpacing); }

// Reads layout_, so ResizeGrid must have run for the new size first. The view is attached last,
// when the cell already has its coordinate, owner and scale.
CellController& GridController::CreateCell(int index) {
    const Vector2Int coord = StoreCoord(index);
    CellController& cell = AddChild<CellController>("Cell " + std::to_string(index));
    const engine::Vec2 centre = layout_.CellCentre(coord);
    cell.SetLocalPosition({centre.x, centre.y, 0.0f});
    cell.Init(index, ToInt2(coord), *blessedCells_, resources_);
    cell.SetScale(layout_.cellSize);
    cells_.push_back(cell.GetHandle<CellController>());
    if (views_ != nullptr) views_->AttachCellView(cell);
    return cell;
}

void GridController::PlaceAll() {
    for (const auto& handle : cells_) {
        CellController* cell = handle.Get();
        if (cell == nullptr) continue;
        KillTweens(*cell);
        const engine::Vec2 centre = layout_.CellCentre({cell->GridCoord.x, cell->GridCoord.y});
        cell->SetLocalPosition({centre.x, centre.y, 0.0f});
        cell->SetScale(layout_.cellSize);
    }
}

void GridController::AnimateLayout(std::size_t animatedCount) {
    const float duration = upgradeAnimationDuration;
    for (std::size_t i = 0; i < animatedCount && i < cells_.size(); ++i) {
        CellController* cell = cells_[i].Get();
        if (cell == nullptr) continue;
        // A tween left from an earlier change would keep pulling the cell towards the old layout.
        KillTweens(*cell);
        const engine::Vec2 centre = layout_.CellCentre({cell->GridCoord.x, cell->GridCoord.y});
        const engine::Vec3 target{centre.x, centre.y, 0.0f};
        // The last cell of the counted range is placed without a tween. In DowngradeGrid that is
        // the cell about to be destroyed.
        if (i + 1 == animatedCount || duration <= 0.0f) {
            cell->SetLocalPosition(target);
            cell->SetScale(layout_.cellSize);
            continue;
        }
        engine::TweenManager* manager = engine::TweenManager::Of(*cell);
        if (manager == nullptr) {
            cell->SetLocalPosition(target);
            cell->SetScale(layout_.cellSize);
            continue;
        }
        // Scale and move run side by side. Setting the cell as target ties the sequence to the
        // object that KillTweens is later called with.
        engine::Tweens::NewSequence(*manager)
            .Append(engine::Tweens::Scale(*cell, layout_.cellSize, duration))
            .Join(engine::Tweens::MoveLocal(*cell, target, duration))
            .SetTarget(*cell);
    }
    KillTweens(*this);
    const engine::Vec3 origin{layout_.origin.x, layout_.origin.y, 0.0f};
    if (duration <= 0.0f || engine::TweenManager::Of(*this) == nullptr) {
        SetPosition(origin);
    } else {
        // The origin is in world units but the tween works relative to the parent, so the parent's
        // position is taken off: origin (3, 2) under a parent at (1, 5) gives (2, -3). This holds
        // only for a parent without rotation or scale.
        engine::Vec3 local = origin;
        if (engine::Object* parent = Parent()) {
            const engine::Vec3 base = parent->Position();
            local = {origin.x - base.x, origin.y - base.y, 0.0f};
        }
        engine::Tweens::MoveLocal(*this, local, duration);
    }
}

// With 10 store rows, level 8 can still grow to 9, but level 9 cannot grow.
bool GridController::CanUpgradeGrid() const { return level_ + 1 < StoreRows(); }

CellController* GridController::UpgradeGrid() {
    if (!CanUpgradeGrid()) return nullptr;
    if (static_cast<std::size_t>(level_) < cells_.size()) {
        if (CellController* existing = cells_[static_cast<std::size_t>(level_)].Get()) return existing;
    }
    // level_ is still the old count, which equals the new count minus one: growing from 4 to 5
    // cells looks up 4.
    gridSize_ = cellStore_->GetGridSizeForLevel(level_);
    ResizeGrid();
    // Counted before the new cell joins the list, so AnimateLayout leaves it where CreateCell put
    // it.
    const std::size_t before = cells_.size();
    CellController& added = CreateCell(level_);
    AnimateLayout(before);
    ++level_;
    return &added;
}

engine::Handle<CellController> GridController::DowngradeGrid() {
    if (level_ - 1 <= 0 || cells_.empty()) return {};
    // The new count is level_ - 1, so the lookup takes level_ - 2: shrinking from 5 to 4 cells
    // looks up 3.
    gridSize_ = cellStore_->GetGridSizeForLevel(level_ - 2);
    ResizeGrid();
    AnimateLayout(cells_.size());
    engine::Handle<CellController> last = cells_.back();
    // Taken off the list before the heir is drawn, so the removed cell cannot inherit its own
    // blessing.
    cells_.pop_back();
    // Read before Destroy, after which the handle no longer leads to the cell.
    const Int2 lastCoord = last ? last->GridCoord : Int2{};
    if (CellController* cell = last.Get()) cell->Destroy();
    CellController* heir = GetRandomNotOwnedCell();
    // When the remaining cells all have owners there is no heir, and the blessing is not moved.
    if (heir != nullptr && blessedCells_->IsCellOwned(lastCoord)) blessedCells_->MoveCell(lastCoord, heir->GridCoord);
    --level_;
    return last;
}

CellController* GridController::GetLastCell() const { return cells_.empty() ? nullptr : cells_.back().Get(); }

CellController* GridController::FindCellByPosition(Int2 coord) const {
    for (const auto& handle : cells_) {
        CellController* cell = handle.Get();
        if (cell != nullptr && cell->GridCoord == coord) return cell;
    }
    return nullptr;
}

std::vector<CellController*> GridController::LiveCells() const {
    std::vector<CellController*> live;
    live.reserve(cells_.size());
    for (const auto& handle : cells_) {
        if (CellController* cell = handle.Get()) live.push_back(cell);
    }
    return live;
}

std::vector<CellController*> GridController::SortForPosition(engine::Vec2 worldPoint) const {
    std::vector<std::pair<float, CellController*>> byDistance;
    byDistance.reserve(cells_.size());
    for (CellController* cell : LiveCells()) {
        // Squared lengths order the same way as distances and spare the square root.
        byDistance.emplace_back((cell->Position().XY() - worldPoint).SqrLength(), cell);
    }
    // Stable, so cells equally far from the point stay in index order and the result is
    // repeatable.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CellController*> sorted;
    sorted.reserve(byDistance.size());
    for (const auto& entry : byDistance) sorted.push_back(entry.second);
    return sorted;
}

void GridController::ClearCellsEffects() {
    for (CellController* cell : LiveCells()) {
        cell->SetMergeable(false);
        cell->SetSelected(false);
    }
}

CellController* GridController::GetRandomNotOwnedCell() const {
    std::vector<CellController*> free;
    for (CellController* cell : LiveCells()) {
        if (!blessedCells_->IsCellOwned(cell->GridCoord)) free.push_back(cell);
    }
    // Returns before the draw, since an empty list has no valid index.
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(random_->Range(0, static_cast<int>(free.size())))];
}

}  // namespace game
