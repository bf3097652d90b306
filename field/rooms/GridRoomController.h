#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/tween/Tween.h"
#include "field/core/FieldRect.h"
#include "field/rooms/RoomData.h"
#include "field/rooms/RoomEffects.h"
#include "field/rooms/RoomModel.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/EBoxType.h"
#include "foundation/signals/SignalBase.h"

namespace engine {
class IClock;
class IRandom;
class Routine;
class SignalBus;
}  // namespace engine

namespace game {

class CellController;
class GameSounds;
class GridController;
class IAttributionTracker;
class IFieldViews;
class IRemoteValues;
class ITutorialHooks;
class MergeChainDatabase;
class MergeNodeDatabase;
class ProgressManager;
class ResourceDatabase;
class SaveDataService;
class UnitController;
class UnitDatabase;
struct MergeChainVo;
struct MergeNodeVo;
struct MergeSettings;
struct MergedData;
struct UnitSignalData;

// One room: one merge chain played on one grid of cells. The room owns
// everything about its dolls and their cells: which doll sits in which cell,
// which cells are free, spawning (with box, countdown and extra cell), the
// full room, deleting and replacing dolls, growing and shrinking the grid,
// the first appearance of a doll kind, the idle-income wave, and dragging,
// moving, swapping and merging its dolls. Its saved state is RoomData.
//
// The tables of cells, dolls and the saved record are its RoomModel; the
// choices its rules make are RoomRules; what its changes set off outside
// the room (views, sounds, milestones, tutorial hooks) is its RoomEffects.
//
// Every change of the room's tables and saved data happens at once; the
// flights of dolls (0.2 s) only show it. A merge puts its result into the
// saved list when it starts, and a swap or move records the dolls' new cells
// when it starts, so a save at any moment holds every doll on its own cell.
class GridRoomController : public engine::Object {
public:
    // The tutorial id of the pre-altar hook.
    static constexpr std::string_view TUTORIAL_ID_PREALTAR = "preAltar";
    // Seconds of the flight of a move, swap or merge.
    static constexpr float kMoveSeconds = 0.2f;

    explicit GridRoomController(std::string name = "Room");
    ~GridRoomController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, const MergeChainDatabase& mergeChains,
                   const MergeNodeDatabase& mergeNodes, const UnitDatabase& units, ProgressManager& progressManager,
                   engine::IRandom& random, const engine::IClock& clock, ITutorialHooks& tutorials,
                   IAttributionTracker& attribution, const MergeSettings* mergeSettings,
                   const ResourceDatabase* resources, SaveDataService* saveDataService, IFieldViews* views,
                   GameSounds* sounds, const IRemoteValues* remoteValues);

    // Builds the room from its saved record in the world's view rectangle.
    // Saved dolls whose node, template or cell is missing, or that share a
    // cell, are relocated to a free cell or dropped, with a logged error.
    void Init(std::shared_ptr<RoomData> data, const FieldRect& viewRect);
    // Rebuilds the grid with n cells fewer and puts the saved dolls back
    // (after a favour skill is undone); dolls without a place are dropped.
    void Reinit(int n);

    // Spawns a doll into the given cell or a random free cell. A level
    // outside the room's chain is brought into it, with a warning; a room
    // without a place for the doll refuses it with a logged error. Gives the
    // new doll, or an empty handle when none was made.
    engine::Handle<UnitController> SpawnUnit(const SpawnUnitContext& context);
    // Spawns into a free cell, or else replaces the lowest doll when it is
    // below the context's level.
    bool TrySpawnOrUpgradeUnit(const SpawnUnitContext& context);
    // True when the room holds a doll below the level that
    // TrySpawnOrUpgradeUnit would replace.
    bool CanUpgradeUnitTo(int level) const;
    // In a room without an equal pair, replaces the lowest doll by a doll of
    // the next-lowest level present, so that an equal pair exists.
    bool TryMakeMergebleUnit();

    // Removes a doll (goods, offers, cheats, a vanished box).
    void DeleteUnit(UnitController& unit);
    // Adds a cell; announces the freed space either way.
    void UpgradeGrid();
    // Grows the grid by up to `times` cells, one UpgradeGrid each, and stops
    // at the grid's last size (logged when it comes before `times`). Answers
    // the cells added.
    int UpgradeGrid(int times);
    // Takes the last cell away; its doll moves to the nearest free cell or is lost.
    void DowngradeGrid();
    void ReduceCurrentLevel(int n);

    // Starts a wave that taps every doll of the room once in random order.
    void StartIdleIncome();
    // Ends every drag of the room's dolls where they are.
    void InterruptMove();
    bool IsAnyUnitDragged() const { return model_.IsAnyUnitDragged(); }

    int StartLevel() const { return model_.HasData() ? model_.Data().startLevel : 0; }
    // levelRange.max, excluded.
    int MaxLevel() const { return model_.HasData() ? model_.Data().levelRange.max : 0; }
    int CellsCount() const { return model_.CellsCount(); }
    const RoomData& Data() const { return model_.Data(); }
    const std::shared_ptr<RoomData>& SharedData() const { return model_.SharedData(); }
    const MergeChainVo* Chain() const { return chain_; }
    bool ExistFreeCell() const { return model_.ExistFreeCell(); }
    bool CanAddUnit() const { return ExistFreeCell(); }
    GridController* GetGridController() const;
    std::vector<CellController*> FreeCells() const { return model_.FreeCells(); }
    // The room's dolls in spawn order (merging dolls have left).
    std::vector<UnitController*> UnitsOnFiled() const { return model_.UnitsOnFiled(); }
    // Calls the function with each doll of the room, without making a list.
    template <class F>
    void ForEachUnit(F&& function) const {
        model_.ForEachUnit(std::forward<F>(function));
    }
    bool ContainsLevel(int level) const { return model_.HasData() && model_.Data().levelRange.Contains(level); }
    bool CanUpgradeGrid() const;
    bool CanAddOfferBox(EBoxType kind) const;
    UnitController* GetUnitById(std::string_view unitId) const { return model_.GetUnitById(unitId); }
    std::vector<UnitController*> GetUnitsByMinLevel(int minLevel) const { return model_.GetUnitsByMinLevel(minLevel); }
    UnitController* GetUnitByCellCoords(Int2 coord) const { return model_.GetUnitByCellCoords(coord); }
    // The unit id at a world level of this room; empty outside the chain.
    std::string GetUnitIdByLevel(int level) const;
    bool IsUnitExist(int level) const;
    // The cell holding a doll of the room, or null.
    CellController* CellOf(const UnitController& unit) const { return model_.CellOf(unit); }
    // The view rectangle of the room's grid (the world's, moved to the room).
    FieldRect ViewRect() const;

    // Moves and merges.
    bool IsCellFree(const CellController& cell) const;
    bool FindUnitByCell(const CellController& cell, UnitController*& unit) const {
        return model_.FindUnitByCell(cell, unit);
    }
    // A doll that can be merged onto sits in the cell: it is neither held by
    // a finger nor in flight, and it merges with the dragged doll.
    bool IsCellMergeable(const CellController& cell, const UnitController& dragged,
                         UnitController** cellUnit = nullptr) const;
    // The nearest cell to a world point that takes dolls.
    CellController* FindNearestCell(engine::Vec2 worldPoint) const;
    void SwapUnits(UnitController& a, UnitController& b);
    void MoveUnitToCell(UnitController& unit, CellController& cell);
    // The cell selected under a dragged doll of the room, or null.
    CellController* SelectedCellOf(const UnitController& unit) const;
    // The number of merges whose flight has not ended.
    int MergesInFlight() const { return mergesInFlight_; }

    // The full room.
    bool IsHasMergebleUnit() const;
    UnitController* FindMinimalLevelUnit(std::optional<int> minLevel, bool includeOfferBoxes) const;

protected:
    void OnDestroy() override;

private:
    engine::Handle<UnitController> Spawn(const SpawnUnitContext& context, bool revealed);
    // The cell a spawn without a named cell takes: a random free one, or a
    // new cell when the kind asks for one and the grid can grow.
    CellController* CellForSpawn(EBoxType kind, bool grow);
    // Grows the grid by one free cell and records the new size; null when the
    // grid is at its last size.
    CellController* AddCell();
    UnitController* MakeUnit(const std::shared_ptr<UnitData>& data, const MergeNodeVo& node, bool isTimer,
                             float timerSeconds, bool revealed);
    void LoadUnits();
    void SubscribeSignals();
    void Forget(UnitController& unit);
    void RemoveUnit(UnitController& unit);
    void Replace(UnitController& unit, int level, std::optional<EBoxType> kind = std::nullopt);
    void KillFlight(const UnitController& unit, bool complete);
    engine::Routine IdleIncomeWave();

    void OnUnitSignal(const UnitSignalData& signal);
    void OnDragStarted(UnitController& unit);
    void OnDragged(UnitController& unit);
    void OnMoved(UnitController& unit);
    void MarkDrag(UnitController& unit, CellController& selected);
    void OnMerged(const MergedData& merged);
    void OnUnitDisappeared(UnitController& unit);
    void OnUnitUnboxed(UnitController& unit);
    void OnUnitSacrifice(const std::string& unitId);
    void OnLoadComplete();

    void RaiseRoomDataChanged(bool incomeChanged);
    void RaiseSpawnMaxReached(int level);
    void RaiseSpawnMaxReleased();

    engine::SignalBus* bus_ = nullptr;
    const MergeChainDatabase* mergeChains_ = nullptr;
    const MergeNodeDatabase* mergeNodes_ = nullptr;
    const UnitDatabase* unitTable_ = nullptr;
    ProgressManager* progress_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    SaveDataService* save_ = nullptr;
    const IRemoteValues* remote_ = nullptr;

    RoomModel model_;
    RoomEffects effects_;
    const MergeChainVo* chain_ = nullptr;
    FieldRect worldViewRect_;
    engine::Handle<GridController> grid_;
    engine::Handle<GridRoomController> self_;
    std::map<engine::Handle<UnitController>, engine::Handle<CellController>, HandleOwnerLess> selectedCells_;
    std::map<engine::Handle<UnitController>, engine::Tween, HandleOwnerLess> flights_;
    std::vector<engine::Handle<UnitController>> idleIncomeUnits_;
    float idleIncomeDelay_ = 0.1f;
    double offlineSeconds_ = 0.0;
    int mergesInFlight_ = 0;
    engine::ConnectionGroup signals_;
    engine::Connection loadComplete_;
};

}  // namespace game
