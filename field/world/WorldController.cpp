#include "field/world/WorldController.h"

#include <algorithm>
#include <cmath>

#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/RoomNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/Format.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "field/core/FieldSettings.h"
#include "field/core/FieldSounds.h"
#include "field/input/MoveManager.h"
#include "field/merge/MergedData.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/ISpawnTimers.h"
#include "field/signals/RoomSignals.h"
#include "field/units/UnitController.h"
#include "field/world/WorldRepair.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureInputs.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/sound/GameSounds.h"
#include "shell/settings/MergeSettings.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/signals/WorldSignals.h"

namespace game {

WorldController::WorldController(std::string name) : Object(std::move(name)) {}

WorldController::~WorldController() = default;

void WorldController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void WorldController::Construct(engine::SignalBus& signalBus, const RoomNodeDatabase& roomNodes,
                                const UnitDatabase& units, const MergeChainDatabase& mergeChains,
                                ProgressManager& progressManager, ISpawnTimers& spawnTimers, engine::IRandom& random,
                                const MergeSettings* mergeSettings, const ResourceDatabase* resources,
                                OrthographicCamera* camera, MoveManager* moveManager, GameSounds* sounds) {
    bus_ = &signalBus;
    roomNodes_ = &roomNodes;
    units_ = &units;
    mergeChains_ = &mergeChains;
    progress_ = &progressManager;
    spawnTimers_ = &spawnTimers;
    random_ = &random;
    mergeSettings_ = mergeSettings;
    resources_ = resources;
    if (camera != nullptr) camera_ = camera->GetHandle<OrthographicCamera>();
    sounds_ = sounds;
    if (moveManager != nullptr) {
        connections_ += moveManager->Swipped.Subscribe([this](const SwipeInput& swipe) { OnSwipe(swipe); });
    }
}

void WorldController::Init(std::shared_ptr<WorldData> data) {
    data_ = data ? std::move(data) : std::make_shared<WorldData>();
    self_ = GetHandle<WorldController>();
    rooms_.clear();
    roomSet_.clear();
    ComputeViewRect();
    if (!data_->rooms || data_->rooms->Empty()) {
        if (data_->rooms) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "[WorldController][Init] The saved world has no rooms (field rooms); a new "
                                       "world is built");
        }
        InitRoomData();
    } else {
        RepairRooms();
    }
    for (const std::shared_ptr<RoomData>& room : data_->rooms->Items()) {
        if (room) InstantiateRoom(room);
    }
    if (!currentRoom_ && !rooms_.empty()) {
        const std::string saved = data_->currentRoom ? data_->currentRoom->chainId : std::string();
        engine::json::ReportRepair(engine::log::Level::Error, "[WorldController][Init] The saved current room \"" +
                                                                  saved +
                                                                  "\" (field currentRoom) matches no room; the "
                                                                  "first room is current");
        MakeCurrent(*rooms_.front().room, true);
    }

    connections_ += SubscribeForOwners<ChainEndedSignal>(*bus_, roomSet_,
                                                         [this](const ChainEndedData& ended) { OnMergeChainEnded(ended); });
    connections_ += SubscribeForOwners<UnitCreatedSignal>(*bus_, roomSet_,
                                                          [this](const UnitCreatedData& created) { OnUnitCreated(created); });
    engine::StartRoutine(*this, IdleIncomeRoutine());
    bus_->Fire(RoomChangedSignal(currentRoom_));
    bus_->Fire(WorldDataChangedSignal(true));
    FieldSounds::Play(sounds_, FieldSounds::Music, this);
}

void WorldController::RepairRooms() {
    std::vector<std::string> savedChains;
    for (const std::shared_ptr<RoomData>& room : data_->rooms->Items()) {
        if (room) savedChains.push_back(room->chainId);
    }
    const auto shift = static_cast<float>(FieldSettings::Rooms(FieldSettings::Or(mergeSettings_)).roomPositionShift);
    RepairWorldRooms(*data_, PlanWorldRooms(data_->node, *mergeChains_, savedChains), *mergeChains_, *roomNodes_,
                     shift);
}

void WorldController::ComputeViewRect() {
    float w = 5.625f;
    float h = 10.0f;
    if (const OrthographicCamera* camera = camera_.Get()) {
        h = camera->orthographicSize * 2.0f;
        w = camera->pixelSize.x * camera->UnitsPerPixel();
    }
    viewRect_.position = {w * (rightPadding - leftPadding) * 0.01f, h * (bottomPadding - topPadding) * 0.01f};
    viewRect_.size = {w * (1.0f - (leftPadding + rightPadding) * 0.01f), h * (1.0f - (topPadding + bottomPadding) * 0.01f)};
}

void WorldController::OpenFirstUnitOf(const std::string& chainId) {
    const MergeChainVo* chain = mergeChains_->GetChainById(chainId);
    if (chain == nullptr || chain->nodes.empty()) return;
    if (const UnitVo* unit = units_->GetNodeByMergeId(chain->nodes.front())) progress_->OpenUnit(unit->id);
}

std::shared_ptr<RoomData> WorldController::CreateRoomData(int startLevel, const std::string& chainId,
                                                          bool haveSpawn) const {
    auto room = std::make_shared<RoomData>();
    if (const RoomNodeVo* node = roomNodes_->GetRoomByChain(chainId)) {
        room->node = *node;
    } else {
        engine::log::Error("[WorldController] No room plays the chain \"" + chainId + "\"");
    }
    Vector3Data position;
    if (data_->rooms && !data_->rooms->Empty()) {
        position = data_->rooms->Items().back()->position;
        position.x += static_cast<float>(FieldSettings::Rooms(FieldSettings::Or(mergeSettings_)).roomPositionShift);
    }
    room->position = position;
    room->currentLevel = 6;
    room->startLevel = startLevel;
    room->chainId = chainId;
    room->haveSpawn = haveSpawn;
    return room;
}

void WorldController::InitRoomData() {
    data_->rooms.emplace();
    const WorldNodeVo& node = data_->node;
    if (node.firstChainId.empty()) {
        engine::log::Error("[WorldController][Init] The world \"" + node.id + "\" has no first chain; it has no rooms");
        return;
    }
    const auto chainLength = [this](const std::string& chainId) {
        const MergeChainVo* chain = mergeChains_->GetChainById(chainId);
        return chain != nullptr ? static_cast<int>(chain->nodes.size()) : 0;
    };
    auto first = CreateRoomData(0, node.firstChainId, true);
    data_->rooms->Add(first);
    data_->currentRoom.Reset(first);
    OpenFirstUnitOf(node.firstChainId);
    if (node.secondChainId.empty()) return;
    OpenFirstUnitOf(node.secondChainId);
    const int a = chainLength(node.firstChainId);
    data_->rooms->Add(CreateRoomData(a, node.secondChainId, true));
    if (node.thirdChainId.empty()) return;
    OpenFirstUnitOf(node.thirdChainId);
    data_->rooms->Add(CreateRoomData(a + chainLength(node.secondChainId), node.thirdChainId, true));
}

GridRoomController* WorldController::InstantiateRoom(const std::shared_ptr<RoomData>& data) {
    if (resources_ != nullptr && !resources_->roomTemplates.empty()) resources_->GetRoomById(data->node.id);
    GridRoomController& room = AddChild<GridRoomController>(data->node.id.empty() ? "Room" : data->node.id);
    room.Init(data, viewRect_);
    rooms_.push_back({room.GetHandle<GridRoomController>(), data});
    roomSet_.insert(rooms_.back().room);
    if (data->haveSpawn && room.Chain() != nullptr) {
        spawnTimers_->AddSpawn(data->startLevel, static_cast<int>(room.Chain()->nodes.size()) - 1);
    }
    if (data_->currentRoom && data->chainId == data_->currentRoom->chainId && !currentRoom_) {
        MakeCurrent(room, true);
    }
    return &room;
}

void WorldController::CreateRoom(int startLevel, const std::string& chainId) {
    auto data = CreateRoomData(startLevel, chainId, false);
    data_->rooms->Add(data);
    GridRoomController* room = InstantiateRoom(data);
    if (room != nullptr) MakeCurrent(*room, true);
}

GridRoomController* WorldController::CurrentRoom() const { return currentRoom_.Get(); }

std::vector<std::shared_ptr<RoomData>> WorldController::Rooms() const {
    std::vector<std::shared_ptr<RoomData>> rooms;
    for (const RoomEntry& entry : rooms_) rooms.push_back(entry.data);
    return rooms;
}

std::vector<GridRoomController*> WorldController::RoomControllers() const {
    std::vector<GridRoomController*> rooms;
    for (const RoomEntry& entry : rooms_) {
        if (GridRoomController* room = entry.room.Get()) rooms.push_back(room);
    }
    return rooms;
}

bool WorldController::ExistFreeCell() const {
    const GridRoomController* room = CurrentRoom();
    return room != nullptr && room->ExistFreeCell();
}

// --- Current room -----------------------------------------------------------

void WorldController::MakeCurrent(GridRoomController& room, bool announce) {
    if (currentRoom_.Get() == &room) return;
    currentRoom_ = room.GetHandle<GridRoomController>();
    for (const RoomEntry& entry : rooms_) {
        if (entry.room.Get() == &room) data_->currentRoom.Reset(entry.data);
    }
    if (!announce) return;
    bus_->Fire(RoomChangedSignal(currentRoom_));
    bus_->Fire(WorldDataChangedSignal(false));
}

bool WorldController::AnyUnitDragged() const {
    for (GridRoomController* room : RoomControllers()) {
        if (room->IsAnyUnitDragged()) return true;
    }
    return false;
}

bool WorldController::SetCurrentRoom(GridRoomController& room) {
    if (currentRoom_.Get() == &room) return true;
    if (AnyUnitDragged()) return false;
    MakeCurrent(room, true);
    return true;
}

int WorldController::IndexOfCurrent() const {
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        if (rooms_[i].room == currentRoom_) return static_cast<int>(i);
    }
    return -1;
}

void WorldController::GotoNextRoom() {
    const int count = static_cast<int>(rooms_.size());
    const int index = IndexOfCurrent();
    if (count == 0 || index < 0) return;
    if (GridRoomController* room = rooms_[static_cast<std::size_t>((index + 1) % count)].room.Get()) SetCurrentRoom(*room);
}

void WorldController::GotoPreviousRoom() {
    const int count = static_cast<int>(rooms_.size());
    const int index = IndexOfCurrent();
    if (count == 0 || index < 0) return;
    if (GridRoomController* room = rooms_[static_cast<std::size_t>((index - 1 + count) % count)].room.Get()) {
        SetCurrentRoom(*room);
    }
}

void WorldController::OnSwipe(const SwipeInput& swipe) {
    const SwipeSettings settings = FieldSettings::Swipes(FieldSettings::Or(mergeSettings_));
    if (!(std::abs(swipe.SwipeDirection.x) > settings.minDirectionX)) return;
    if (!(std::abs(swipe.SwipeDirection.y) < settings.maxDirectionY)) return;
    if (rooms_.size() < 2) return;
    if (!(swipe.TravelDistance > settings.maxDistance)) return;
    // The field does not turn under a doll the player holds.
    if (AnyUnitDragged()) return;
    engine::log::Info(engine::text::Format("[OnSwipe] dir ({0}, {1}) dist {2}", swipe.SwipeDirection.x,
                                           swipe.SwipeDirection.y, swipe.TravelDistance));
    if (swipe.SwipeDirection.x > 0.0f) {
        GotoPreviousRoom();
    } else {
        GotoNextRoom();
    }
}

// --- Signals ----------------------------------------------------------------

void WorldController::OnUnitCreated(const UnitCreatedData& created) {
    if (created.data == nullptr || created.chainVo == nullptr) return;
    const UnitData& unit = *created.data;
    if ((created.isBox && unit.isOfferBox) || progress_->IsUnitOpened(unit.data.id)) return;
    std::vector<const UnitVo*> rows;
    for (const std::string& node : created.chainVo->nodes) {
        if (const UnitVo* row = units_->GetNodeByMergeId(node)) rows.push_back(row);
    }
    progress_->OpenUnit(unit.data.id);
    bus_->Fire<AnalyticsSignal>(NewMaxMergedSignal(unit.level, EAnalyticSystem::All));
    bus_->Fire(UnitOpenedSignal(units_->GetNodeById(unit.data.id), std::move(rows)));
}

void WorldController::OnMergeChainEnded(const ChainEndedData& ended) {
    const GridRoomController* room = ended.roomController.Get();
    if (room == nullptr || room->Chain() == nullptr) return;
    const int level = room->StartLevel() + static_cast<int>(room->Chain()->nodes.size());
    GridRoomController* next = FindRoomForLevel(level);
    if (next == nullptr) {
        if (room->Chain()->endWith.empty()) {
            bus_->Fire(WorldEndedSignal(WorldEndedData(room->Chain(), self_), self_));
            return;
        }
        CreateRoom(level, room->Chain()->endWith.front());
        next = FindRoomForLevel(level);
    }
    if (next != nullptr) next->SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
}

engine::Routine WorldController::IdleIncomeRoutine() {
    while (true) {
        const int delay = FieldSettings::Income(FieldSettings::Or(mergeSettings_)).incomeWaveDelay;
        co_await engine::WaitForSeconds(static_cast<double>(std::max(delay, 1)));
        if (GridRoomController* room = CurrentRoom()) room->StartIdleIncome();
    }
}

void WorldController::UpgradeGrid() {
    if (GridRoomController* room = CurrentRoom()) room->UpgradeGrid();
}

void WorldController::DowngradeGrid() {
    if (GridRoomController* room = CurrentRoom()) room->DowngradeGrid();
}

void WorldController::InterruptMove() {
    if (GridRoomController* room = CurrentRoom()) room->InterruptMove();
}

void WorldController::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game
