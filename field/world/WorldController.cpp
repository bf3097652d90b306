/*
 * Builds the rooms from the saved record, keeps one of them current and reacts to swipes, finished
 * chains and progress. Construct has to run before Init, since Init uses the bus, the progress and
 * the bound parts. Switches of the current room pass through MakeCurrent, which updates the shared
 * rooms and record before it fires signals. A finished chain leads into the next room, created on
 * demand, and a progress change opens rooms whose condition is now met.
 */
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
#include "field/core/FieldSettings.h"
#include "field/core/FieldSounds.h"
#include "field/input/MoveManager.h"
#include "field/merge/MergedData.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/ISpawnTimers.h"
#include "field/signals/RoomSignals.h"
#include "field/units/UnitController.h"
#include "field/world/WorldRoomGate.h"
#include "field/world/WorldSwipe.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureInputs.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/sound/GameSounds.h"
#include "shell/settings/MergeSettings.h"
#include "field/signals/WorldSignals.h"

namespace game {

WorldController::WorldController(std::string name) : Object(std::move(name)) {}

WorldController::~WorldController() = default;

void WorldController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The settings, resources, camera, move manager and sounds may be null. Apart from the camera,
// which is followed by a handle, the collaborators kept here are plain pointers and have to
// outlive their use by the world. The levels part receives the address of rooms_, so it sees later
// changes to the rooms without being bound again.
void WorldController::Construct(engine::SignalBus& signalBus, const RoomNodeDatabase& roomNodes,
                                const UnitDatabase& units, const MergeChainDatabase& mergeChains,
                                ProgressManager& progressManager, ISpawnTimers& spawnTimers, engine::IRandom& random,
                                const MergeSettings* mergeSettings, const ResourceDatabase* resources,
                                OrthographicCamera* camera, MoveManager* moveManager, GameSounds* sounds) {
    bus_ = &signalBus;
    progress_ = &progressManager;
    spawnTimers_ = &spawnTimers;
    mergeSettings_ = mergeSettings;
    resources_ = resources;
    if (camera != nullptr) camera_ = camera->GetHandle<OrthographicCamera>();
    sounds_ = sounds;
    levels_.Bind(rooms_, progressManager, random, mergeSettings);
    records_.Bind(roomNodes, units, mergeChains, progressManager, mergeSettings);
    discovery_.Bind(signalBus, units, progressManager);
    if (moveManager != nullptr) {
        connections_ += moveManager->Swipped.Subscribe([this](const SwipeInput& swipe) { OnSwipe(swipe); });
    }
}

void WorldController::Init(std::shared_ptr<WorldData> data) {
    // From here on data_ is not null, which Data() and the spawn methods rely on when they
    // dereference it.
    data_ = data ? std::move(data) : std::make_shared<WorldData>();
    levels_.SetData(*data_);
    self_ = GetHandle<WorldController>();
    rooms_.Clear();
    viewRect_ = WorldViewRect(camera_.Get());
    // Absent rooms mean a world that was not built yet and pass silently; a list that is present
    // but empty is reported as a repair. Both get a new world.
    if (!data_->rooms || data_->rooms->Empty()) {
        if (data_->rooms) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "[WorldController][Init] The saved world has no rooms (field rooms); a new "
                                       "world is built");
        }
        records_.BuildNew(*data_);
    } else {
        records_.Repair(*data_);
    }
    for (const std::shared_ptr<RoomData>& room : data_->rooms->Items()) {
        if (room) InstantiateRoom(room);
    }
    // InstantiateRoom picks the current room while the rooms are built, by the saved chain id.
    // Nothing current at this point means that no room matched.
    if (rooms_.Current() == nullptr && !rooms_.Empty()) {
        const std::string saved = data_->currentRoom ? data_->currentRoom->chainId : std::string();
        engine::json::ReportRepair(engine::log::Level::Error, "[WorldController][Init] The saved current room \"" +
                                                                  saved +
                                                                  "\" (field currentRoom) matches no room; the "
                                                                  "first room is current");
        MakeCurrent(*rooms_.Entries().front().room, true);
    }
    // A matching room can still be closed, for instance when the saved progress does not reach it.
    if (GridRoomController* current = rooms_.Current(); current != nullptr && !IsRoomOpen(*current)) {
        engine::log::Info("[WorldController][Init] The saved current room \"" + current->Data().chainId +
                          "\" does not play yet; the first room is current");
        MakeCurrent(*rooms_.Entries().front().room, true);
    }
    // Notes which rooms already play before progress changes are listened to. Without this, the
    // first change would treat them as newly opened and release their held spawns.
    open_.clear();
    for (const WorldRooms::Entry& entry : rooms_.Entries()) {
        open_.push_back(entry.room.Get() != nullptr && IsRoomOpen(*entry.room.Get()));
    }

    connections_ += SubscribeForOwners<ChainEndedSignal>(*bus_, rooms_.Owned(),
                                                         [this](const ChainEndedData& ended) { OnMergeChainEnded(ended); });
    connections_ += SubscribeForOwners<UnitCreatedSignal>(
        *bus_, rooms_.Owned(), [this](const UnitCreatedData& created) { discovery_.OnUnitCreated(created); });
    connections_ += progress_->DataChanged.Subscribe([this] { OpenRoomsReached(); });
    engine::StartRoutine(*this, IdleIncomeRoutine());
    bus_->Fire(RoomChangedSignal(rooms_.CurrentHandle()));
    bus_->Fire(WorldDataChangedSignal(true));
    FieldSounds::Play(sounds_, FieldSounds::Music, this);
}

// The record is shared with the room, not copied. The room is initialised before it joins rooms_,
// because the steps below need its chain and MakeCurrent works on rooms that are listed.
GridRoomController* WorldController::InstantiateRoom(const std::shared_ptr<RoomData>& data) {
    if (resources_ != nullptr && !resources_->roomTemplates.empty()) resources_->GetRoomById(data->node.id);
    GridRoomController& room = AddChild<GridRoomController>(data->node.id.empty() ? "Room" : data->node.id);
    room.Init(data, viewRect_);
    rooms_.Add(room, data);
    // The timer gets the start level and the index of the last node: a chain of 8 nodes starting
    // at 10 registers 10 and 7.
    if (data->haveSpawn && room.Chain() != nullptr) {
        spawnTimers_->AddSpawn(data->startLevel, static_cast<int>(room.Chain()->nodes.size()) - 1);
    }
    // The saved current room is a separate copy of the record, so it is matched by chain id and
    // not by pointer. Once a room is current, a later one with the same chain does not replace it.
    if (data_->currentRoom && data->chainId == data_->currentRoom->chainId && rooms_.Current() == nullptr) {
        MakeCurrent(room, true);
    }
    return &room;
}

// The record joins the saved list before the room is built, so the new room belongs to the saved
// world as well as to the field.
void WorldController::CreateRoom(int startLevel, const std::string& chainId) {
    auto data = records_.Create(*data_, startLevel, chainId, false);
    data_->rooms->Add(data);
    GridRoomController* room = InstantiateRoom(data);
    if (room != nullptr) MakeCurrent(*room, true);
}

GridRoomController* WorldController::CurrentRoom() const { return rooms_.Current(); }

std::vector<std::shared_ptr<RoomData>> WorldController::Rooms() const { return rooms_.Records(); }

std::vector<GridRoomController*> WorldController::RoomControllers() const { return rooms_.Controllers(); }

bool WorldController::ExistFreeCell() const {
    const GridRoomController* room = CurrentRoom();
    return room != nullptr && room->ExistFreeCell();
}

void WorldController::SpawnUnit(int level, EBoxType boxType) { levels_.SpawnUnit(level, boxType); }

void WorldController::SpawnUnit() { SpawnUnit(data_->spawnLevel, EBoxType::Common); }

// --- Current room -----------------------------------------------------------

void WorldController::MakeCurrent(GridRoomController& room, bool announce) {
    // The switch is made first, so the handle sent with the signal is that of the new room. When
    // the rooms refuse the switch, no signal goes out.
    if (!rooms_.MakeCurrent(room, *data_) || !announce) return;
    bus_->Fire(RoomChangedSignal(rooms_.CurrentHandle()));
    bus_->Fire(WorldDataChangedSignal(false));
}

bool WorldController::IsRoomOpen(const GridRoomController& room) const {
    // The qualifier is needed: inside the class the plain name finds this one-argument method and
    // hides the free function.
    return game::IsRoomOpen(rooms_, *progress_, room);
}

bool WorldController::SetCurrentRoom(GridRoomController& room) {
    // Asking for the room already on screen succeeds even while a doll is dragged, since nothing
    // has to move.
    if (rooms_.IsCurrent(room)) return true;
    if (rooms_.AnyUnitDragged() || !IsRoomOpen(room)) return false;
    MakeCurrent(room, true);
    return true;
}

void WorldController::GotoNextRoom() {
    // Closed rooms are stepped over by the search itself; when it finds no neighbour, the current
    // room stays.
    const auto plays = [this](const GridRoomController& room) { return IsRoomOpen(room); };
    if (GridRoomController* room = rooms_.Neighbour(1, plays)) SetCurrentRoom(*room);
}

void WorldController::GotoPreviousRoom() {
    const auto plays = [this](const GridRoomController& room) { return IsRoomOpen(room); };
    if (GridRoomController* room = rooms_.Neighbour(-1, plays)) SetCurrentRoom(*room);
}

void WorldController::OnSwipe(const SwipeInput& swipe) {
    if (!IsRoomSwipe(swipe, FieldSettings::Swipes(FieldSettings::Or(mergeSettings_)), rooms_.Count())) return;
    // The field does not turn under a doll the player holds.
    if (rooms_.AnyUnitDragged()) return;
    engine::log::Info(engine::text::Format("[OnSwipe] dir ({0}, {1}) dist {2}", swipe.SwipeDirection.x,
                                           swipe.SwipeDirection.y, swipe.TravelDistance));
    if (RoomSwipeStep(swipe) < 0) {
        GotoPreviousRoom();
    } else {
        GotoNextRoom();
    }
}

// --- Signals ----------------------------------------------------------------

void WorldController::OnMergeChainEnded(const ChainEndedData& ended) {
    const GridRoomController* room = ended.roomController.Get();
    if (room == nullptr || room->Chain() == nullptr) return;
    // The first level after the chain: a room starting at 10 with 8 nodes holds 10 to 17, so the
    // next doll is level 18.
    const int level = room->StartLevel() + static_cast<int>(room->Chain()->nodes.size());
    GridRoomController* next = FindRoomForLevel(level);
    if (next == nullptr) {
        // With no room for the level and no chain to follow, the world is finished. Otherwise the
        // first chain in endWith gets a room that starts at this level, and the second lookup
        // finds it for the spawn.
        if (room->Chain()->endWith.empty()) {
            bus_->Fire(WorldEndedSignal(WorldEndedData(room->Chain(), self_), self_));
            return;
        }
        CreateRoom(level, room->Chain()->endWith.front());
        next = FindRoomForLevel(level);
    }
    if (next != nullptr) next->SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
}

void WorldController::OpenRoomsReached() {
    const std::vector<WorldRooms::Entry>& entries = rooms_.Entries();
    // Rooms created after Init have no flag yet; they are added as closed, and the flags of
    // earlier rooms keep their values.
    open_.resize(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GridRoomController* room = entries[i].room.Get();
        if (open_[i] || room == nullptr || !IsRoomOpen(*room)) continue;
        // Set before the signal is fired, so a progress change raised by a listener does not open
        // the same room twice.
        open_[i] = true;
        engine::log::Info("[WorldController] The room \"" + room->Data().chainId + "\" opens");
        // The countdown that waited for the room spawns into it now.
        bus_->Fire(SpawnMaxReleasedSignal(SpawnMaxReleasedData(room->StartLevel()), entries[i].room));
        // The player who reached the room is shown it.
        if (game::IsRoomReached(rooms_, *progress_, *room)) SetCurrentRoom(*room);
    }
}

engine::Routine WorldController::IdleIncomeRoutine() {
    while (true) {
        // Read anew for each wave, so a changed delay counts from the next wait. A delay of 0 or
        // less is raised to one second, which keeps the loop from running without a pause.
        const int delay = FieldSettings::Income(FieldSettings::Or(mergeSettings_)).incomeWaveDelay;
        co_await engine::WaitForSeconds(static_cast<double>(std::max(delay, 1)));
        // Looked up after the wait, so the income goes to the room that is current now, not to the
        // one current when the wait began.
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

// The handlers capture this, so they are cut off before the object goes away.
void WorldController::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game
