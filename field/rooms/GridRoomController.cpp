/*
 * Turns a saved RoomData into a live room and brings the record into line with what was built.
 * Construct must come before Init, which settles the grid level, the start level and the level
 * range, lets LoadUnits make the dolls and then subscribes to the bus. Reinit goes through
 * LoadUnits again on a resized grid. The tables of dolls and cells sit in model_, while flights_,
 * selectedCells_ and idleIncomeUnits_ refer to the same dolls and are emptied with it on a
 * rebuild.
 */
#include "field/rooms/GridRoomController.h"

#include <algorithm>
#include <limits>

#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/RoomName.h"
#include "field/rooms/RoomSavedUnits.h"
#include "field/services/IAttributionTracker.h"
#include "field/services/IFieldViews.h"
#include "field/services/ITutorialHooks.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

// The room's life: its collaborators, building it from its saved record,
// rebuilding it after a reset, the signals it hears and raises, and the
// queries that read its chain.
namespace game {

namespace {
// A saved value the room could not take as it was: reported as a repair of
// the save being read, when one is.
void InitError(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Error, message); }
void InitWarning(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Warning, message); }

// Start levels stay far from the end of int, whatever the chain's length.
constexpr int kLastStartLevel = std::numeric_limits<int>::max() / 2;
}  // namespace

GridRoomController::GridRoomController(std::string name) : Object(std::move(name)) {}

GridRoomController::~GridRoomController() = default;

void GridRoomController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void GridRoomController::Construct(engine::SignalBus& signalBus, const MergeChainDatabase& mergeChains,
                                   const MergeNodeDatabase& mergeNodes, const UnitDatabase& units,
                                   ProgressManager& progressManager, engine::IRandom& random,
                                   const engine::IClock& clock, ITutorialHooks& tutorials,
                                   IAttributionTracker& attribution, const MergeSettings* mergeSettings,
                                   const ResourceDatabase* resources, SaveDataService* saveDataService,
                                   IFieldViews* views, GameSounds* sounds, const IRemoteValues* remoteValues) {
    // Only addresses are kept, so the collaborators must outlive the room. The save service may be
    // null, and is tested before it is used here.
    bus_ = &signalBus;
    remote_ = remoteValues;
    mergeChains_ = &mergeChains;
    mergeNodes_ = &mergeNodes;
    unitTable_ = &units;
    progress_ = &progressManager;
    random_ = &random;
    clock_ = &clock;
    mergeSettings_ = mergeSettings;
    resources_ = resources;
    save_ = saveDataService;
    effects_.Construct(tutorials, attribution, views, sounds);
}

// --- Initialisation ---------------------------------------------------------

void GridRoomController::Init(std::shared_ptr<RoomData> data, const FieldRect& viewRect) {
    model_.SetData(std::move(data));
    RoomData& room = model_.Data();
    self_ = GetHandle<GridRoomController>();
    worldViewRect_ = viewRect;
    SetPosition(room.position.ToVec3());

    // The grid child is made by the first Init only; a later one sets the same grid up again.
    if (!grid_) grid_ = AddChild<GridController>("Grid").GetHandle<GridController>();
    grid_->Init(ViewRect(), room.currentLevel, room.numberOfPurchasedCells);
    // The record takes over the level the grid reports, so the two agree before any doll is
    // placed.
    room.currentLevel = grid_->GridLevel();

    chain_ = mergeChains_->GetChainById(room.chainId);
    if (chain_ == nullptr) {
        // An unknown chain is logged but does not stop the build: the length below becomes 0 and
        // the level range is empty.
        InitError("[GridRoomController][Init] Room \"" + RoomName(room) + "\" names the unknown chain \"" +
                  room.chainId + "\"");
    }
    if (room.startLevel < 0 || room.startLevel > kLastStartLevel) {
        const int clamped = std::clamp(room.startLevel, 0, kLastStartLevel);
        InitWarning("[GridRoomController][Init] Room \"" + RoomName(room) + "\" has the field startLevel " +
                    std::to_string(room.startLevel) + ", outside the levels of a world; it is " +
                    std::to_string(clamped));
        room.startLevel = clamped;
    }
    const std::size_t nodes = chain_ != nullptr ? chain_->nodes.size() : 0;
    // The start level and the length are each at most half of the largest int, so their sum cannot
    // overflow. A chain of 8 nodes from start level 10 gives the range 10 to 18, with 18 excluded.
    const int length = static_cast<int>(std::min<std::size_t>(nodes, kLastStartLevel));
    room.levelRange = IntRange(room.startLevel, room.startLevel + length);

    if (save_ != nullptr) {
        Timestamp lastSave;
        lastSave.Init(save_->LastSaveTimestamp());
        // Measured here but applied only in OnLoadComplete, which advances the countdowns by it.
        offlineSeconds_ = TotalSeconds(lastSave.PlayerAbsenceTime(*clock_));
    }

    LoadUnits();
    effects_.RoomBuilt(*this);
    // Comes after the dolls are built, so on a first Init no bus signal raised during the build
    // reaches this room's handlers.
    SubscribeSignals();
    // A room built while the save is still loading catches up its countdowns when the load ends;
    // one built later does not wait for that event.
    if (save_ != nullptr && !save_->IsLoaded()) {
        loadComplete_ = save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

FieldRect GridRoomController::ViewRect() const {
    // Without a record the offset is zero and the world's rectangle comes back unmoved.
    const engine::Vec3 position = model_.HasData() ? model_.Data().position.ToVec3() : engine::Vec3{};
    return worldViewRect_.Offset({position.x, position.y});
}

void GridRoomController::LoadUnits() {
    model_.Clear();
    // The whole record is checked before any doll is made, because which cells stay free is known
    // only once every doll has its place.
    const RoomSavedUnits saved =
        RoomSavedUnits::Check(model_.Data(), chain_, *mergeNodes_, resources_, *grid_);
    for (const RoomSavedUnits::Kept& kept : saved.units) {
        const std::shared_ptr<UnitData>& record = kept.data;
        UnitController* unit =
            MakeUnit(record, *kept.node, record->isTimer, static_cast<float>(record->timerData.timerInitValue), true);
        // Relies on Check, which leaves each kept record with a position that this grid can find.
        CellController* cell = grid_->FindCellByPosition(record->gridPosition);
        model_.Add(*unit, record);
        model_.Place(*unit, *cell);
    }
    for (CellController* cell : saved.freeCells) model_.FreeCell(*cell);
}

// Creates the doll as a child of the room but does not enter it into model_. RoomEffects therefore
// hears of the doll before it has a cell, and the caller adds and places it afterwards, as
// LoadUnits does.
UnitController* GridRoomController::MakeUnit(const std::shared_ptr<UnitData>& data, const MergeNodeVo& node,
                                             bool isTimer, float timerSeconds, bool revealed) {
    UnitController& unit = AddChild<UnitController>(data->data.id);
    unit.SetRevealed(revealed);
    UnitInitParams params;
    params.data = data;
    params.mergeNodeVo = &node;
    params.chain = chain_;
    params.roomData = model_.SharedData();
    params.level = data->level;
    params.isTimer = isTimer;
    params.timerSeconds = timerSeconds;
    unit.Init(std::move(params));
    effects_.UnitMade(unit);
    return &unit;
}

void GridRoomController::SubscribeSignals() {
    // Old connections go first, so a second Init does not make the room hear each signal twice.
    signals_.DisconnectAll();
    const RoomModel::UnitSet& owned = model_.Owned();
    signals_ += SubscribeForOwners<UnitSignal>(*bus_, owned, [this](const UnitSignalData& signal) { OnUnitSignal(signal); });
    signals_ += SubscribeForOwners<MergedSignal>(*bus_, owned, [this](const MergedData& merged) { OnMerged(merged); });
    signals_ += bus_->Subscribe<UnitDisappearedSignal>(
        std::function<void(const UnitDisappearedSignal&)>([this](const UnitDisappearedSignal& signal) {
            // The bus also carries signals of dolls that are not in this room, so the owner is
            // tested before the handle is resolved.
            if (!model_.Owns(signal.Owner())) return;
            if (UnitController* unit = signal.Owner().Get()) OnUnitDisappeared(*unit);
        }));
    signals_ += bus_->Subscribe<UnitUnboxedSignal>(
        std::function<void(const UnitUnboxedSignal&)>([this](const UnitUnboxedSignal& signal) {
            if (!model_.Owns(signal.Owner())) return;
            if (UnitController* unit = signal.Owner().Get()) OnUnitUnboxed(*unit);
        }));
    // This signal names a unit id instead of a doll, so there is no owner to test and each one is
    // passed on.
    signals_ += bus_->Subscribe<UnitSacrificeSignal>(std::function<void(const UnitSacrificeSignal&)>(
        [this](const UnitSacrificeSignal& signal) { OnUnitSacrifice(signal.UnitId); }));
}

void GridRoomController::OnLoadComplete() {
    loadComplete_.Disconnect();
    // The handles are collected first, so that nothing a countdown sets off can disturb the loop
    // over the model's entries. Each handle is resolved again before use, since an earlier step
    // may have removed its doll.
    std::vector<engine::Handle<UnitController>> timed;
    for (const RoomModel::Entry& entry : model_.Entries()) {
        if (entry.data->isTimer) timed.push_back(entry.unit);
    }
    for (const auto& handle : timed) {
        if (UnitController* unit = handle.Get()) unit->AdvanceCountdown(offlineSeconds_);
    }
}

void GridRoomController::Reinit(int n) {
    RoomData& room = model_.Data();
    // Reinit(2) on a grid of level 7 asks for level 5; the level the grid then reports is written
    // back below.
    room.currentLevel -= n;
    // The dolls are destroyed while the entries still name them; after model_.Clear the room could
    // no longer reach them.
    for (const RoomModel::Entry& entry : model_.Entries()) {
        if (UnitController* unit = entry.unit.Get()) unit->Destroy();
    }
    // Flights are stopped as well, so none goes on moving a doll that has just been destroyed.
    for (auto& [unit, tween] : flights_) tween.Kill(false);
    flights_.clear();
    // The tables are emptied before the grid is set up again, so they hold no cells of the old
    // layout. The RoomData stays, and LoadUnits reads the dolls back from it.
    model_.Clear();
    idleIncomeUnits_.clear();
    selectedCells_.clear();
    SetPosition(room.position.ToVec3());
    grid_->Init(ViewRect(), room.currentLevel, room.numberOfPurchasedCells);
    room.currentLevel = grid_->GridLevel();
    LoadUnits();
}

// --- Queries ----------------------------------------------------------------

GridController* GridRoomController::GetGridController() const { return grid_.Get(); }

bool GridRoomController::CanUpgradeGrid() const { return grid_ && grid_->CanUpgradeGrid(); }

std::string GridRoomController::GetUnitIdByLevel(int level) const {
    if (chain_ == nullptr || !model_.HasData()) return {};
    // Turns a world level into a chain index: with start level 10, level 12 gives index 2, and
    // level 9 gives -1, which is refused.
    const int index = level - model_.Data().startLevel;
    if (index < 0 || index >= static_cast<int>(chain_->nodes.size())) return {};
    return chain_->nodes[static_cast<std::size_t>(index)];
}

bool GridRoomController::IsUnitExist(int level) const {
    const std::string id = GetUnitIdByLevel(level);
    if (id.empty()) return false;
    return GetUnitById(id) != nullptr;
}

void GridRoomController::InterruptMove() {
    // UnitsOnFiled returns a list of its own, so the loop holds even if ending a drag changes the
    // room's tables.
    for (UnitController* unit : UnitsOnFiled()) unit->InterruptMove();
}

// --- Signals ----------------------------------------------------------------

void GridRoomController::RaiseRoomDataChanged(bool incomeChanged) { bus_->Fire(RoomDataChangedSignal(incomeChanged)); }

void GridRoomController::RaiseSpawnMaxReached(int level) {
    bus_->Fire(SpawnMaxReachedSignal(SpawnMaxReachedData(level), self_));
}

void GridRoomController::RaiseSpawnMaxReleased() {
    // Carries the room's start level, whereas the reached signal carries the level its caller
    // names.
    bus_->Fire(SpawnMaxReleasedSignal(SpawnMaxReleasedData(StartLevel()), self_));
}

void GridRoomController::OnDestroy() {
    // The handlers capture this room, so they are disconnected before it goes, and its flights are
    // stopped with them.
    signals_.DisconnectAll();
    loadComplete_.Disconnect();
    for (auto& [unit, tween] : flights_) tween.Kill(false);
    flights_.clear();
}

}  // namespace game
