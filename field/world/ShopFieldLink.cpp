/*
 * Answers the shop's questions about the field and carries its purchases back to it. Questions
 * about the room on screen walk from the root handle to the world and its current room anew, so no
 * room pointer is kept between calls and a missing root or world leads to a fallback answer. A
 * bought doll is placed by its level, while purchase counts go to the progress under the doll's
 * id.
 */
#include "field/world/ShopFieldLink.h"

#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "engine/signal/SignalBus.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/signals/RoomSignals.h"
#include "field/units/UnitController.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

namespace game {

ShopFieldLink::ShopFieldLink(RootController& root, SpawnService* spawn, ProgressManager& progress)
    : root_(root.GetHandle<RootController>()), progress_(progress.GetHandle<ProgressManager>()) {
    if (spawn != nullptr) spawn_ = spawn->GetHandle<SpawnService>();
}

GridRoomController* ShopFieldLink::Room() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->CurrentRoom() : nullptr;
}

std::optional<ShopRoom> ShopFieldLink::CurrentRoom() const {
    const GridRoomController* room = Room();
    if (room == nullptr || room->Chain() == nullptr) return std::nullopt;
    return ShopRoom{room->StartLevel(), room->MaxLevel(), static_cast<int>(room->Chain()->nodes.size())};
}

// With no room the service is asked without one, and 0 is left only when the service is gone too.
// A room without the service offers its own start level: a room starting at 10 answers 10.
int ShopFieldLink::CurrentSpawnLevel() const {
    // The rows sell the room on screen, and a bought doll goes to it: its
    // own countdown's level, not the first room's.
    const GridRoomController* room = Room();
    const SpawnService* spawn = spawn_.Get();
    if (room == nullptr) return spawn != nullptr ? spawn->GetSpawnLevel(nullptr, true) : 0;
    return spawn != nullptr ? spawn->GetSpawnLevelOfRoom(room->StartLevel(), true) : room->StartLevel();
}

std::string ShopFieldLink::UnitIdByLevel(int level) const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->GetUnitIdByLevel(level) : std::string();
}

bool ShopFieldLink::CanAddUnit() const {
    const GridRoomController* room = Room();
    return room != nullptr && room->CanAddUnit();
}

// True means the room handed back a doll that is alive; a level without a room, or a room that
// placed nothing, gives false.
bool ShopFieldLink::SpawnBoughtUnit(int level) {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    GridRoomController* room = world != nullptr ? world->FindRoomForLevel(level) : nullptr;
    // A shop box opens as the special box.
    return room != nullptr && room->SpawnUnit(SpawnUnitContext(level, {}, EBoxType::Special, false)).Alive();
}

engine::Connection ShopFieldLink::SubscribeRoomChanged(engine::SignalBus& bus, std::function<void()> listener) {
    // Calling an empty std::function throws, so one is turned away here with a default Connection
    // instead of failing at the first room change.
    if (!listener) return {};
    return bus.Subscribe<RoomChangedSignal>(std::function<void(const RoomChangedSignal&)>(
        [listener = std::move(listener)](const RoomChangedSignal&) { listener(); }));
}

int ShopFieldLink::GoldBuyCount(const std::string& unitId) const {
    ProgressManager* progress = progress_.Get();
    // An empty id, which UnitIdByLevel gives without a world, counts as never bought and is not
    // looked up.
    return progress != nullptr && !unitId.empty() ? progress->GetProgress(unitId).goldBuyCount : 0;
}

void ShopFieldLink::CountPurchase(const std::string& unitId, bool isCrystal) {
    if (ProgressManager* progress = progress_.Get(); progress != nullptr && !unitId.empty()) {
        progress->BuyUnit(unitId, isCrystal);
    }
}

std::optional<int> ShopFieldLink::HighestLevelOnField() const {
    GridRoomController* room = Room();
    if (room == nullptr) return std::nullopt;
    // Stays without a value when no doll is found, which keeps an empty field apart from a doll of
    // level 0. Levels 2, 5, 3 leave 5.
    std::optional<int> highest;
    for (const UnitController* unit : room->UnitsOnFiled()) {
        if (unit != nullptr && (!highest || unit->GetLevel() > *highest)) highest = unit->GetLevel();
    }
    return highest;
}

void ShopFieldLink::SetSpawnTimersStopped(bool stopped) {
    if (SpawnService* spawn = spawn_.Get()) spawn->SetAdTimerStopped(stopped);
}

}  // namespace game
