#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/remote/IRemoteValues.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/enums/ECellState.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "field/core/FieldPhysics.h"
#include "field/services/IBlessedCells.h"
#include "foundation/geometry/Int2.h"

namespace game {

// One square tile of a room's grid: its index and coordinate, whether a doll
// may be put on it, and the state it is drawn in (plain, selected under a
// dragged doll, marked as a merge target, or broken) in the colours of the
// god that blessed it. Which doll sits on it is the room's business.
class CellController : public engine::Object {
public:
    explicit CellController(std::string name = "Cell");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the field's physics for the collider that catches presses on a
    // broken cell, and the remote values that price a cell.
    void Construct(FieldPhysics* physics, const IRemoteValues* remoteValues);

    // Sets the cell up and asks the blessed-cell service to report its
    // coordinate, which refreshes it.
    void Init(int index, Int2 coord, IBlessedCells& blessedCells, const ResourceDatabase* resources);
    // Works out the drawing state and the collider from the flags.
    void UpdateCell();
    // The drawing state only.
    void UpdateState();
    void SetScale(float scale);
    // The merge tutorial bans and allows moves onto the cell.
    void SetAvailable(bool available);
    void SetSelected(bool selected);
    void SetMergeable(bool mergeable);
    void SetInfluenceLost(bool lost);

    int CellIndex = 0;
    Int2 GridCoord;
    // The remote price of a cell; nothing buys cells.
    int Cost = 0;
    bool Available() const { return available_; }
    bool IsInfluenceLost() const { return influenceLost_; }
    bool IsSelected() const { return selected_; }
    bool IsMergeable() const { return mergeable_; }
    // Some god owns the cell.
    bool IsInfluence() const { return influence_; }
    ECellState CellState() const { return cellState_; }
    // The id of the sprite set the cell is drawn with: the owning god's, or "Base".
    const std::string& TexturesId() const { return texturesId_; }
    // The owning god's sprite set from the registry, when one was given.
    const CellTextures* Textures() const { return textures_; }
    // Whether the tile is drawn at all (from Init on).
    bool IsBackgroundShown() const { return backgroundShown_; }
    // Counts the changes of the drawing state, for views.
    unsigned Version() const { return version_; }
    // Counts the changes of the drawing state of every cell: a view that saw
    // the same count before has nothing to look at.
    static std::uint64_t Changes() { return changes_; }
    // A view that sleeps while the cell looks the same is woken at each
    // change of its drawing state (the one last given).
    void WakeOnChange(engine::Object& view) { watcher_ = view.GetHandle(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshOwner();
    // The drawing state changed: counted, and the sleeping view looks again.
    void Changed();

    FieldPhysics* physics_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    FieldPhysics::ColliderHandle collider_ = 0;
    IBlessedCells* blessedCells_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Connection cellChanged_;
    bool available_ = true;
    bool influenceLost_ = false;
    bool selected_ = false;
    bool mergeable_ = false;
    bool influence_ = false;
    bool backgroundShown_ = false;
    ECellState cellState_ = ECellState::Main;
    std::string texturesId_ = "Base";
    const CellTextures* textures_ = nullptr;
    unsigned version_ = 0;
    engine::Handle<engine::Object> watcher_;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace game
