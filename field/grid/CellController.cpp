/*
 * Keeps a cell's flags and owner and derives from them what views draw and whether the cell's
 * collider is on. Setters store a flag and go through UpdateCell, while owner changes arrive from
 * the blessed-cell service for all coordinates and are filtered here. Both paths end in Changed,
 * which moves the counters and wakes the watching view. Construct has to come before Init, which
 * uses the physics and remote values.
 */
#include "field/grid/CellController.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "engine/di/Container.h"

namespace game {

CellController::CellController(std::string name) : Object(std::move(name)) {}

void CellController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void CellController::Construct(FieldPhysics* physics, const IRemoteValues* remoteValues) {
    physics_ = physics;
    remote_ = remoteValues;
}

void CellController::Awake() {
    cellState_ = ECellState::Main;
    backgroundShown_ = false;
}

void CellController::Init(int index, Int2 coord, IBlessedCells& blessedCells, const ResourceDatabase* resources) {
    blessedCells_ = &blessedCells;
    // A null argument keeps the database from an earlier Init.
    if (resources != nullptr) resources_ = resources;
    CellIndex = index;
    GridCoord = coord;
    Cost = static_cast<int>(RemoteLongOr(remote_, RemoteConfigConst::Key::BuyCellPrice));
    cellChanged_ = blessedCells.CellChanged().Subscribe([this](Int2 changed) {
        if (!(changed == GridCoord)) return;
        RefreshOwner();
        UpdateCell();
    });
    // A handle of 0 means no collider yet, so a repeated Init does not add a second box. It starts
    // disabled because only a broken cell catches presses.
    if (physics_ != nullptr && collider_ == 0) {
        collider_ = physics_->AddBox(*this, {1.0f, 1.0f}, FieldLayers::Cells);
        physics_->SetEnabled(collider_, false);
    }
    RefreshOwner();
    backgroundShown_ = true;
    Changed();
    blessedCells.ForceUpdateCell(coord);
}

void CellController::Changed() {
    ++version_;
    // Shared by all cells, unlike version_, so one comparison tells a view whether any cell
    // changed.
    ++changes_;
    if (engine::Object* view = watcher_.Get()) view->Wake();
}

void CellController::RefreshOwner() {
    if (blessedCells_ == nullptr) return;
    const std::optional<std::string> owner = blessedCells_->GetCellOwner(GridCoord);
    influence_ = owner.has_value();
    texturesId_ = owner ? *owner : "Base";
    textures_ = nullptr;
    if (resources_ != nullptr) {
        textures_ = owner ? resources_->GetCellTexturesById(std::string_view(*owner))
                          : resources_->GetCellTexturesById(std::nullopt);
    }
    Changed();
}

// The flags are independent and the first that holds wins: lost influence, then selected, then
// mergeable. A cell both selected and mergeable shows MainSelect, and falls back to SubSelect once
// the selection is cleared.
void CellController::UpdateState() {
    if (influenceLost_) {
        cellState_ = ECellState::Broken;
    } else if (selected_) {
        cellState_ = ECellState::MainSelect;
    } else if (mergeable_) {
        cellState_ = ECellState::SubSelect;
    } else {
        cellState_ = ECellState::Main;
    }
    Changed();
}

void CellController::UpdateCell() {
    UpdateState();
    if (physics_ != nullptr) physics_->SetEnabled(collider_, influenceLost_);
}

void CellController::SetScale(float scale) { SetLocalScale({scale, scale}); }

void CellController::SetAvailable(bool available) { available_ = available; }

void CellController::SetSelected(bool selected) {
    selected_ = selected;
    UpdateCell();
}

void CellController::SetMergeable(bool mergeable) {
    mergeable_ = mergeable;
    UpdateCell();
}

void CellController::SetInfluenceLost(bool lost) {
    influenceLost_ = lost;
    UpdateCell();
}

void CellController::OnDestroy() {
    // The subscribed lambda holds a raw this, so it must not be called once the cell is gone.
    cellChanged_.Disconnect();
    if (physics_ != nullptr) physics_->Remove(collider_);
}

}  // namespace game
