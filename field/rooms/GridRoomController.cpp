#include "field/rooms/GridRoomController.h"

#include <algorithm>
#include <limits>

#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "field/core/FieldSettings.h"
#include "field/core/FieldSounds.h"
#include "field/progress/ProgressManager.h"
#include "field/units/BoxTypes.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/signals/RoomSignals.h"
#include "foundation/signals/UnitSignals.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"

namespace game {

namespace {
std::string RoomName(const RoomData& data) { return data.node.id.empty() ? data.chainId : data.node.id; }

// A saved value the room could not take as it was: reported as a repair of
// the save being read, when one is.
void InitError(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Error, message); }
void InitWarning(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Warning, message); }

// Start levels stay far from the end of int, whatever the chain's length.
constexpr int kLastStartLevel = std::numeric_limits<int>::max() / 2;
}  // namespace

GridRoomController::GridRoomController(std::string name) : Object(std::move(name)) {}

GridRoomController::~GridRoomController() = default;

void GridRoomController::Construct(engine::SignalBus& signalBus, const MergeChainDatabase& mergeChains,
                                   const MergeNodeDatabase& mergeNodes, const UnitDatabase& units,
                                   ProgressManager& progressManager, engine::IRandom& random,
                                   const engine::IClock& clock, ITutorialHooks& tutorials,
                                   IAttributionTracker& attribution, const MergeSettings* mergeSettings,
                                   const ResourceDatabase* resources, SaveDataService* saveDataService,
                                   IFieldViews* views, GameSounds* sounds) {
    bus_ = &signalBus;
    mergeChains_ = &mergeChains;
    mergeNodes_ = &mergeNodes;
    unitTable_ = &units;
    progress_ = &progressManager;
    random_ = &random;
    clock_ = &clock;
    tutorials_ = &tutorials;
    attribution_ = &attribution;
    mergeSettings_ = mergeSettings;
    resources_ = resources;
    save_ = saveDataService;
    views_ = views;
    sounds_ = sounds;
}

// --- Initialisation ---------------------------------------------------------

void GridRoomController::Init(std::shared_ptr<RoomData> data, const FieldRect& viewRect) {
    data_ = data ? std::move(data) : std::make_shared<RoomData>();
    self_ = GetHandle<GridRoomController>();
    worldViewRect_ = viewRect;
    SetPosition(data_->position.ToVec3());

    if (!grid_) grid_ = AddChild<GridController>("Grid").GetHandle<GridController>();
    grid_->Init(ViewRect(), data_->currentLevel, data_->numberOfPurchasedCells);
    data_->currentLevel = grid_->GridLevel();

    chain_ = mergeChains_->GetChainById(data_->chainId);
    if (chain_ == nullptr) {
        InitError("[GridRoomController][Init] Room \"" + RoomName(*data_) + "\" names the unknown chain \"" +
                  data_->chainId + "\"");
    }
    if (data_->startLevel < 0 || data_->startLevel > kLastStartLevel) {
        const int clamped = std::clamp(data_->startLevel, 0, kLastStartLevel);
        InitWarning("[GridRoomController][Init] Room \"" + RoomName(*data_) + "\" has the field startLevel " +
                    std::to_string(data_->startLevel) + ", outside the levels of a world; it is " +
                    std::to_string(clamped));
        data_->startLevel = clamped;
    }
    const std::size_t nodes = chain_ != nullptr ? chain_->nodes.size() : 0;
    const int length = static_cast<int>(std::min<std::size_t>(nodes, kLastStartLevel));
    data_->levelRange = IntRange(data_->startLevel, data_->startLevel + length);

    if (save_ != nullptr) {
        Timestamp lastSave;
        lastSave.Init(save_->LastSaveTimestamp());
        offlineSeconds_ = TotalSeconds(lastSave.PlayerAbsenceTime(*clock_));
    }

    LoadUnits();
    if (views_ != nullptr) views_->AttachRoomView(*this);
    tutorials_->RegisterRoomTutorials(*this);
    SubscribeSignals();
    if (save_ != nullptr && !save_->IsLoaded()) {
        loadComplete_ = save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

FieldRect GridRoomController::ViewRect() const {
    const engine::Vec3 position = data_ ? data_->position.ToVec3() : engine::Vec3{};
    return worldViewRect_.Offset({position.x, position.y});
}

void GridRoomController::LoadUnits() {
    units_.clear();
    owned_.clear();
    freeCells_.clear();
    const std::string room = RoomName(*data_);
    GridController& grid = *grid_;

    struct Pending {
        std::shared_ptr<UnitData> data;
        const MergeNodeVo* node = nullptr;
    };
    std::vector<Pending> kept;
    std::vector<Pending> homeless;
    std::set<Int2> taken;

    for (const std::shared_ptr<UnitData>& saved : data_->units.Items()) {
        if (!saved) continue;
        UnitData& unit = *saved;
        const std::string& id = unit.data.id;
        const MergeNodeVo* node = mergeNodes_->GetNodeById(unit.data.mergeNodeId);
        if (node == nullptr || chain_ == nullptr) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" of room \"" + room +
                      "\" has no merge node \"" + unit.data.mergeNodeId + "\"; it is dropped");
            continue;
        }
        const auto index = std::find(chain_->nodes.begin(), chain_->nodes.end(), node->id);
        if (index == chain_->nodes.end()) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" is not of the chain \"" +
                      chain_->id + "\" of room \"" + room + "\"; it is dropped");
            continue;
        }
        if (resources_ != nullptr && !resources_->unitTemplates.empty() && resources_->GetUnitById(id) == nullptr) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" of room \"" + room +
                      "\" has no template; it is dropped");
            continue;
        }
        const int level = data_->startLevel + static_cast<int>(index - chain_->nodes.begin());
        if (unit.level != level) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" has level " +
                        std::to_string(unit.level) + "; its node is level " + std::to_string(level));
            unit.level = level;
        }
        if (!BoxTypes::IsKnown(unit.boxType)) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" has the unknown box kind " +
                        std::to_string(static_cast<int>(unit.boxType)));
            unit.boxType = unit.state == ECharacterState::InBox ? EBoxType::Common : EBoxType::None;
        }
        if (unit.state != ECharacterState::InBox && unit.state != ECharacterState::Idle) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" was saved in state " +
                        std::to_string(static_cast<int>(unit.state)) + "; it is opened");
            unit.state = ECharacterState::Idle;
        }
        CellController* cell = grid.FindCellByPosition(unit.gridPosition);
        if (cell == nullptr || taken.contains(unit.gridPosition)) {
            homeless.push_back({saved, node});
            continue;
        }
        taken.insert(unit.gridPosition);
        kept.push_back({saved, node});
    }

    std::vector<CellController*> spare;
    for (CellController* cell : grid.LiveCells()) {
        if (!taken.contains(cell->GridCoord)) spare.push_back(cell);
    }
    std::size_t nextSpare = 0;
    for (Pending& pending : homeless) {
        UnitData& unit = *pending.data;
        const std::string why = grid.FindCellByPosition(unit.gridPosition) == nullptr ? "has no cell" : "shares its cell";
        if (nextSpare >= spare.size()) {
            InitError("[GridRoomController][Init] Saved doll \"" + unit.data.id + "\" at " +
                      unit.gridPosition.ToString() + " of room \"" + room + "\" " + why +
                      " and no cell is free; it is dropped");
            continue;
        }
        CellController* cell = spare[nextSpare++];
        InitError("[GridRoomController][Init] Saved doll \"" + unit.data.id + "\" at " +
                  unit.gridPosition.ToString() + " of room \"" + room + "\" " + why + "; it is moved to " +
                  cell->GridCoord.ToString());
        unit.gridPosition = cell->GridCoord;
        taken.insert(cell->GridCoord);
        kept.push_back(pending);
    }

    // The saved list keeps its spawn order, minus the dropped dolls.
    std::set<const UnitData*> keptRecords;
    for (const Pending& pending : kept) keptRecords.insert(pending.data.get());
    data_->units.KeepIf([&keptRecords](const UnitData& unit) { return keptRecords.contains(&unit); });

    for (const std::shared_ptr<UnitData>& saved : data_->units.Items()) {
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [&saved](const Pending& pending) { return pending.data == saved; });
        UnitController* unit =
            MakeUnit(saved, *found->node, saved->isTimer, static_cast<float>(saved->timerData.timerInitValue), true);
        CellController* cell = grid.FindCellByPosition(saved->gridPosition);
        units_.push_back({unit->GetHandle<UnitController>(), saved, {}});
        owned_.insert(units_.back().unit);
        AddUnitToCell(*unit, *cell);
    }
    for (CellController* cell : grid.LiveCells()) {
        if (!taken.contains(cell->GridCoord)) freeCells_.push_back(cell->GetHandle<CellController>());
    }
}

UnitController* GridRoomController::MakeUnit(const std::shared_ptr<UnitData>& data, const MergeNodeVo& node,
                                             bool isTimer, float timerSeconds, bool revealed) {
    UnitController& unit = AddChild<UnitController>(data->data.id);
    unit.SetRevealed(revealed);
    UnitInitParams params;
    params.data = data;
    params.mergeNodeVo = &node;
    params.chain = chain_;
    params.roomData = data_;
    params.level = data->level;
    params.isTimer = isTimer;
    params.timerSeconds = timerSeconds;
    unit.Init(std::move(params));
    if (views_ != nullptr) views_->AttachUnitView(unit);
    return &unit;
}

void GridRoomController::SubscribeSignals() {
    signals_.DisconnectAll();
    signals_ += SubscribeForOwners<UnitSignal>(*bus_, owned_, [this](const UnitSignalData& signal) { OnUnitSignal(signal); });
    signals_ += SubscribeForOwners<MergedSignal>(*bus_, owned_, [this](const MergedData& merged) { OnMerged(merged); });
    signals_ += bus_->Subscribe<UnitDisappearedSignal>(
        std::function<void(const UnitDisappearedSignal&)>([this](const UnitDisappearedSignal& signal) {
            if (!owned_.contains(signal.Owner())) return;
            if (UnitController* unit = signal.Owner().Get()) OnUnitDisappeared(*unit);
        }));
    signals_ += bus_->Subscribe<UnitUnboxedSignal>(
        std::function<void(const UnitUnboxedSignal&)>([this](const UnitUnboxedSignal& signal) {
            if (!owned_.contains(signal.Owner())) return;
            if (UnitController* unit = signal.Owner().Get()) OnUnitUnboxed(*unit);
        }));
    signals_ += bus_->Subscribe<UnitSacrificeSignal>(std::function<void(const UnitSacrificeSignal&)>(
        [this](const UnitSacrificeSignal& signal) { OnUnitSacrifice(signal.UnitId); }));
}

void GridRoomController::OnLoadComplete() {
    loadComplete_.Disconnect();
    std::vector<engine::Handle<UnitController>> timed;
    for (const UnitEntry& entry : units_) {
        if (entry.data->isTimer) timed.push_back(entry.unit);
    }
    for (const auto& handle : timed) {
        if (UnitController* unit = handle.Get()) unit->AdvanceCountdown(offlineSeconds_);
    }
}

void GridRoomController::Reinit(int n) {
    data_->currentLevel -= n;
    for (UnitEntry& entry : units_) {
        if (UnitController* unit = entry.unit.Get()) unit->Destroy();
    }
    for (auto& [unit, tween] : flights_) tween.Kill(false);
    flights_.clear();
    units_.clear();
    owned_.clear();
    idleIncomeUnits_.clear();
    selectedCells_.clear();
    freeCells_.clear();
    SetPosition(data_->position.ToVec3());
    grid_->Init(ViewRect(), data_->currentLevel, data_->numberOfPurchasedCells);
    data_->currentLevel = grid_->GridLevel();
    LoadUnits();
}

// --- Spawning ---------------------------------------------------------------

engine::Handle<UnitController> GridRoomController::SpawnUnit(const SpawnUnitContext& context) {
    return Spawn(context, true);
}

engine::Handle<UnitController> GridRoomController::Spawn(const SpawnUnitContext& context, bool revealed) {
    if (data_ == nullptr || chain_ == nullptr || chain_->nodes.empty()) {
        engine::log::Error("[GridRoomController][SpawnUnit] The room has no chain; no doll of level " +
                           std::to_string(context.level) + " is made");
        return {};
    }
    const std::string room = RoomName(*data_);
    int level = context.level;
    const int first = data_->startLevel;
    const int last = data_->startLevel + static_cast<int>(chain_->nodes.size()) - 1;
    if (level < first || level > last) {
        const int clamped = std::clamp(level, first, last);
        engine::log::Warning("[GridRoomController][SpawnUnit] Level " + std::to_string(level) +
                             " is outside room \"" + room + "\" (" + std::to_string(first) + " to " +
                             std::to_string(last) + "); a doll of level " + std::to_string(clamped) + " is made");
        level = clamped;
    }
    const EBoxType kind = BoxTypes::IsKnown(context.boxType) ? context.boxType : EBoxType::Common;
    CellController* cell = context.cellToSpawnIn.Get();
    // A doll put into a named cell takes that cell and no new one.
    const bool grow =
        cell == nullptr && (context.isAllocateCell || BoxTypes::IsAllocateCellType(kind)) && grid_->CanUpgradeGrid();

    if (cell != nullptr) {
        const bool isFree = std::find(freeCells_.begin(), freeCells_.end(), context.cellToSpawnIn) != freeCells_.end();
        if (!isFree) {
            engine::log::Error("[GridRoomController][SpawnUnit] The cell " + cell->GridCoord.ToString() + " of room \"" +
                               room + "\" is not free; no doll of level " + std::to_string(level) + " is made");
            return {};
        }
    } else {
        if (BoxTypes::IsOfferBoxType(kind)) {
            std::vector<CellController*> plain;
            for (CellController* free : FreeCells()) {
                if (!free->IsInfluence()) plain.push_back(free);
            }
            if (!plain.empty()) cell = plain[static_cast<std::size_t>(random_->Range(0, static_cast<int>(plain.size())))];
        } else if (!freeCells_.empty()) {
            const std::vector<CellController*> free = FreeCells();
            if (!free.empty()) cell = free[static_cast<std::size_t>(random_->Range(0, static_cast<int>(free.size())))];
        }
        if (grow) {
            if (CellController* added = grid_->UpgradeGrid()) {
                freeCells_.push_back(added->GetHandle<CellController>());
                data_->currentLevel = grid_->GridLevel();
                RaiseRoomDataChanged(true);
                cell = added;
            }
        }
    }
    if (cell == nullptr) {
        engine::log::Error("[GridRoomController][SpawnUnit] Room \"" + room + "\" has no free cell for a doll of level " +
                           std::to_string(level) + "; it is not spawned");
        return {};
    }

    const std::string& nodeId = chain_->nodes[static_cast<std::size_t>(level - first)];
    const MergeNodeVo* node = mergeNodes_->GetNodeById(nodeId);
    const UnitVo* row = unitTable_->GetNodeByMergeId(nodeId);
    if (node == nullptr || row == nullptr) {
        engine::log::Error("[GridRoomController][SpawnUnit] The node \"" + nodeId +
                           "\" has no merge node or no doll; no doll is made");
        return {};
    }

    auto data = std::make_shared<UnitData>();
    data->data = *row;
    data->state = kind == EBoxType::None ? ECharacterState::Idle : ECharacterState::InBox;
    data->boxType = kind;
    data->isOfferBox = BoxTypes::IsOfferBoxType(kind);
    data->isHasAllocatedCell = grow;
    data->level = level;
    data->gridPosition = cell->GridCoord;

    UnitController* unit =
        MakeUnit(data, *node, BoxTypes::IsTimerType(kind), BoxTypes::GetBoxTimerSeconds(kind), revealed);
    units_.push_back({unit->GetHandle<UnitController>(), data, {}});
    owned_.insert(units_.back().unit);
    AddUnitToCell(*unit, *cell);
    data_->units.Add(data);
    const engine::Handle<UnitController> handle = unit->GetHandle<UnitController>();

    FieldSounds::Play(sounds_, FieldSounds::Spawn, unit);
    bus_->Fire(UnitCreatedSignal(UnitCreatedData(data.get(), chain_, kind != EBoxType::None, data->level), self_));
    if (!editorSuppressAttribution && (level == 15 || level == 45)) {
        const std::string milestone = "puppet" + std::to_string(level);
        attribution_->SendMilestone(milestone);
        engine::log::Info("[GridRoomController] " + milestone);
    }
    if (!ExistFreeCell()) {
        RaiseSpawnMaxReached(level);
        TryMakeMergebleUnit();
    }
    RaiseRoomDataChanged(kind == EBoxType::None);
    return handle;
}

// --- The full room ----------------------------------------------------------

bool GridRoomController::IsCounted(const UnitController& unit, bool includeOfferBoxes) const {
    if (!includeOfferBoxes && unit.IsOfferBox() && unit.IsState(ECharacterState::InBox)) return false;
    return true;
}

bool GridRoomController::IsReplaceable(const UnitController& unit) const {
    return !unit.IsInFlight() && !unit.IsDragged() && unit.IsRevealed();
}

bool GridRoomController::IsHasMergebleUnit() const {
    std::set<int> levels;
    for (const UnitEntry& entry : units_) {
        const UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, false)) continue;
        if (!levels.insert(unit->GetLevel()).second) return true;
    }
    return false;
}

UnitController* GridRoomController::FindMinimalLevelUnit(std::optional<int> minLevel, bool includeOfferBoxes) const {
    UnitController* lowest = nullptr;
    for (const UnitEntry& entry : units_) {
        UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, includeOfferBoxes)) continue;
        if (minLevel && unit->GetLevel() < *minLevel) continue;
        if (lowest == nullptr || unit->GetLevel() < lowest->GetLevel()) lowest = unit;
    }
    return lowest;
}

bool GridRoomController::TryMakeMergebleUnit() {
    if (IsHasMergebleUnit()) return false;
    UnitController* lowest = nullptr;
    for (const UnitEntry& entry : units_) {
        UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, false) || !IsReplaceable(*unit)) continue;
        if (lowest == nullptr || unit->GetLevel() < lowest->GetLevel()) lowest = unit;
    }
    if (lowest == nullptr) return false;
    UnitController* next = FindMinimalLevelUnit(lowest->GetLevel() + 1, false);
    if (next == nullptr) return false;
    Replace(*lowest, next->GetLevel());
    return true;
}

bool GridRoomController::TrySpawnOrUpgradeUnit(const SpawnUnitContext& context) {
    if (ExistFreeCell()) {
        SpawnUnit(context);
        return true;
    }
    UnitController* lowest = nullptr;
    for (const UnitEntry& entry : units_) {
        UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, false) || !IsReplaceable(*unit)) continue;
        if (lowest == nullptr || unit->GetLevel() < lowest->GetLevel()) lowest = unit;
    }
    if (lowest == nullptr || lowest->GetLevel() >= context.level) return false;
    Replace(*lowest, context.level, context.boxType);
    return true;
}

void GridRoomController::Replace(UnitController& unit, int level, std::optional<EBoxType> kind) {
    const EBoxType box = kind ? *kind : (unit.IsState(ECharacterState::InBox) ? unit.GetBoxType() : EBoxType::None);
    CellController* cell = CellOf(unit);
    if (cell == nullptr) return;
    const engine::Handle<CellController> place = cell->GetHandle<CellController>();
    RemoveUnit(unit);
    SpawnUnit(SpawnUnitContext(level, place, box, false));
}

// --- Cells and removal ------------------------------------------------------

GridRoomController::UnitEntry* GridRoomController::EntryOf(const UnitController& unit) {
    for (UnitEntry& entry : units_) {
        if (entry.unit.Get() == &unit) return &entry;
    }
    return nullptr;
}

const GridRoomController::UnitEntry* GridRoomController::EntryOf(const UnitController& unit) const {
    for (const UnitEntry& entry : units_) {
        if (entry.unit.Get() == &unit) return &entry;
    }
    return nullptr;
}

CellController* GridRoomController::CellOf(const UnitController& unit) const {
    const UnitEntry* entry = EntryOf(unit);
    return entry != nullptr ? entry->cell.Get() : nullptr;
}

void GridRoomController::TakeCell(CellController& cell) {
    const engine::Handle<CellController> handle = cell.GetHandle<CellController>();
    freeCells_.erase(std::remove(freeCells_.begin(), freeCells_.end(), handle), freeCells_.end());
}

void GridRoomController::FreeCell(CellController& cell) {
    const engine::Handle<CellController> handle = cell.GetHandle<CellController>();
    if (std::find(freeCells_.begin(), freeCells_.end(), handle) == freeCells_.end()) freeCells_.push_back(handle);
}

void GridRoomController::AddUnitToCell(UnitController& unit, CellController& cell) {
    TakeCell(cell);
    if (UnitEntry* entry = EntryOf(unit)) entry->cell = cell.GetHandle<CellController>();
    if (unit.Parent() != &cell) unit.SetParent(&cell);
    unit.SetLocalPosition(0.0f, 0.0f, cell.GridCoord);
    unit.SetLocalScale({1.0f, 1.0f});
}

void GridRoomController::FreeCellOf(const UnitController& unit) {
    UnitEntry* entry = EntryOf(unit);
    if (entry == nullptr) return;
    if (CellController* cell = entry->cell.Get()) FreeCell(*cell);
    entry->cell = {};
}

void GridRoomController::Forget(UnitController& unit) {
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    KillFlight(unit, false);
    selectedCells_.erase(handle);
    data_->units.Remove(&unit.Data());
    FreeCellOf(unit);
    units_.erase(std::remove_if(units_.begin(), units_.end(),
                                [&unit](const UnitEntry& entry) { return entry.unit.Get() == &unit; }),
                 units_.end());
    owned_.erase(handle);
}

void GridRoomController::RemoveUnit(UnitController& unit) {
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    idleIncomeUnits_.erase(std::remove(idleIncomeUnits_.begin(), idleIncomeUnits_.end(), handle),
                           idleIncomeUnits_.end());
    Forget(unit);
    unit.Destroy();
}

void GridRoomController::DeleteUnit(UnitController& unit) {
    if (EntryOf(unit) == nullptr) return;
    const bool allocated = unit.IsHasAllocatedCell();
    RemoveUnit(unit);
    if (allocated) DowngradeGrid();
    if (ExistFreeCell()) RaiseSpawnMaxReleased();
    RaiseRoomDataChanged(true);
}

void GridRoomController::OnUnitDisappeared(UnitController& unit) {
    DeleteUnit(unit);
    if (!ExistFreeCell()) TryMakeMergebleUnit();
}

void GridRoomController::OnUnitSacrifice(const std::string& unitId) {
    UnitController* unit = GetUnitById(unitId);
    if (unit == nullptr || !unit->IsAvailable()) return;
    RemoveUnit(*unit);
    RaiseSpawnMaxReleased();
    RaiseRoomDataChanged(true);
}

void GridRoomController::OnUnitUnboxed(UnitController& unit) {
    const std::string& id = unit.GetUnitId();
    if (!progress_->IsUnitOpened(id) && chain_ != nullptr) {
        std::vector<const UnitVo*> rows;
        for (const std::string& node : chain_->nodes) {
            if (const UnitVo* row = unitTable_->GetNodeByMergeId(node)) rows.push_back(row);
        }
        progress_->OpenUnit(id);
        bus_->Fire<AnalyticsSignal>(NewMaxMergedSignal(unit.GetLevel(), EAnalyticSystem::All));
        bus_->Fire(UnitOpenedSignal(unitTable_->GetNodeById(id), std::move(rows)));
    }
    if (!ExistFreeCell()) TryMakeMergebleUnit();
}

// --- Growing and shrinking --------------------------------------------------

void GridRoomController::UpgradeGrid() {
    if (CellController* added = grid_->UpgradeGrid()) {
        freeCells_.push_back(added->GetHandle<CellController>());
        data_->currentLevel = grid_->GridLevel();
        RaiseRoomDataChanged(true);
    }
    RaiseSpawnMaxReleased();
}

int GridRoomController::UpgradeGrid(int times) {
    int grown = 0;
    while (grown < times && CanUpgradeGrid()) {
        UpgradeGrid();
        ++grown;
    }
    if (grown < times) {
        engine::log::Warning("[GridRoomController][UpgradeGrid] Room \"" + RoomName(*data_) + "\" grew by " +
                             std::to_string(grown) + " of the " + std::to_string(times) +
                             " cells asked for: its grid is at its last size");
    }
    return grown;
}

void GridRoomController::DowngradeGrid() {
    CellController* last = grid_->GetLastCell();
    if (last == nullptr || grid_->GridLevel() <= 1) return;
    UnitController* occupant = nullptr;
    FindUnitByCell(*last, occupant);
    if (occupant != nullptr) {
        CellController* target = nullptr;
        if (ExistFreeCell()) {
            for (CellController* cell : grid_->SortForPosition(occupant->Position().XY())) {
                if (cell != last && std::find(freeCells_.begin(), freeCells_.end(), cell->GetHandle<CellController>()) !=
                                        freeCells_.end()) {
                    target = cell;
                    break;
                }
            }
        }
        if (target != nullptr) {
            FreeCell(*last);
            MoveUnitToCell(*occupant, *target);
        } else {
            engine::log::Warning("[GridRoomController][DowngradeGrid] Room \"" + RoomName(*data_) +
                                 "\" has no cell for the doll \"" + occupant->GetUnitId() + "\" of the removed cell " +
                                 last->GridCoord.ToString() + "; it is lost");
            RemoveUnit(*occupant);
        }
    }
    const engine::Handle<CellController> removed = grid_->DowngradeGrid();
    freeCells_.erase(std::remove(freeCells_.begin(), freeCells_.end(), removed), freeCells_.end());
    data_->currentLevel = grid_->GridLevel();
    if (!ExistFreeCell()) {
        RaiseSpawnMaxReached(0);
        TryMakeMergebleUnit();
    }
    RaiseRoomDataChanged(true);
}

void GridRoomController::ReduceCurrentLevel(int n) { data_->currentLevel -= n; }

// --- Idle-income wave -------------------------------------------------------

void GridRoomController::StartIdleIncome() {
    idleIncomeUnits_.clear();
    for (const UnitEntry& entry : units_) idleIncomeUnits_.push_back(entry.unit);
    if (idleIncomeUnits_.empty()) return;
    const int delay = FieldSettings::Income(FieldSettings::Or(mergeSettings_)).incomeWaveDelay;
    idleIncomeDelay_ = static_cast<float>(delay) / static_cast<float>(idleIncomeUnits_.size());
    engine::StartRoutine(*this, IdleIncomeWave());
}

engine::Routine GridRoomController::IdleIncomeWave() {
    while (!idleIncomeUnits_.empty()) {
        const int index = random_->Range(0, static_cast<int>(idleIncomeUnits_.size()));
        const engine::Handle<UnitController> picked = idleIncomeUnits_[static_cast<std::size_t>(index)];
        idleIncomeUnits_.erase(idleIncomeUnits_.begin() + index);
        if (UnitController* unit = picked.Get()) unit->AutoTap();
        const float delay = idleIncomeDelay_;
        co_await engine::WaitForSeconds(static_cast<double>(random_->Range(delay / 2.0f, delay)));
    }
}

// --- Queries ----------------------------------------------------------------

int GridRoomController::CellsCount() const { return static_cast<int>(units_.size() + freeCells_.size()); }

std::vector<CellController*> GridRoomController::FreeCells() const {
    std::vector<CellController*> cells;
    cells.reserve(freeCells_.size());
    for (const auto& handle : freeCells_) {
        if (CellController* cell = handle.Get()) cells.push_back(cell);
    }
    return cells;
}

std::vector<UnitController*> GridRoomController::UnitsOnFiled() const {
    std::vector<UnitController*> units;
    units.reserve(units_.size());
    for (const UnitEntry& entry : units_) {
        if (UnitController* unit = entry.unit.Get()) units.push_back(unit);
    }
    return units;
}

bool GridRoomController::CanUpgradeGrid() const { return grid_ && grid_->CanUpgradeGrid(); }

bool GridRoomController::CanAddOfferBox(EBoxType kind) const {
    if (BoxTypes::IsAllocateCellType(kind) && CanUpgradeGrid()) return true;
    for (CellController* cell : FreeCells()) {
        if (!cell->IsInfluence()) return true;
    }
    return false;
}

UnitController* GridRoomController::GetUnitById(std::string_view unitId) const {
    for (const UnitEntry& entry : units_) {
        UnitController* unit = entry.unit.Get();
        if (unit != nullptr && unit->GetUnitId() == unitId) return unit;
    }
    return nullptr;
}

std::vector<UnitController*> GridRoomController::GetUnitsByMinLevel(int minLevel) const {
    std::vector<UnitController*> found;
    for (UnitController* unit : UnitsOnFiled()) {
        if (unit->GetLevel() >= minLevel) found.push_back(unit);
    }
    return found;
}

UnitController* GridRoomController::GetUnitByCellCoords(Int2 coord) const {
    for (const UnitEntry& entry : units_) {
        const CellController* cell = entry.cell.Get();
        if (cell != nullptr && cell->GridCoord == coord) return entry.unit.Get();
    }
    return nullptr;
}

std::string GridRoomController::GetUnitIdByLevel(int level) const {
    if (chain_ == nullptr || data_ == nullptr) return {};
    const int index = level - data_->startLevel;
    if (index < 0 || index >= static_cast<int>(chain_->nodes.size())) return {};
    return chain_->nodes[static_cast<std::size_t>(index)];
}

bool GridRoomController::IsUnitExist(int level) const {
    const std::string id = GetUnitIdByLevel(level);
    if (id.empty()) return false;
    return GetUnitById(id) != nullptr;
}

bool GridRoomController::IsAnyUnitDragged() const {
    for (const UnitEntry& entry : units_) {
        const UnitController* unit = entry.unit.Get();
        if (unit != nullptr && unit->IsDragged()) return true;
    }
    return false;
}

void GridRoomController::InterruptMove() {
    for (UnitController* unit : UnitsOnFiled()) unit->InterruptMove();
}

// --- Signals ----------------------------------------------------------------

void GridRoomController::RaiseRoomDataChanged(bool incomeChanged) { bus_->Fire(RoomDataChangedSignal(incomeChanged)); }

void GridRoomController::RaiseSpawnMaxReached(int level) {
    bus_->Fire(SpawnMaxReachedSignal(SpawnMaxReachedData(level), self_));
}

void GridRoomController::RaiseSpawnMaxReleased() {
    bus_->Fire(SpawnMaxReleasedSignal(SpawnMaxReleasedData(StartLevel()), self_));
}

void GridRoomController::OnDestroy() {
    signals_.DisconnectAll();
    loadComplete_.Disconnect();
    for (auto& [unit, tween] : flights_) tween.Kill(false);
    flights_.clear();
}

}  // namespace game
