/*
 * Tracks when each room's gift falls due, as an absolute moment stored in the room's own record,
 * so nothing has to tick and the time left is a subtraction from the clock. Construct must run
 * before Initialize, which already reads the clock, and the queries work on whichever room the
 * world has current at the call.
 */
#include "field/gifts/GiftService.h"

#include "engine/di/Container.h"
#include "engine/time/Ticks.h"
#include "field/core/FieldSettings.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/WorldController.h"
#include "foundation/time/TimeUtils.h"

namespace game {

GiftService::GiftService(std::string name) : Object(std::move(name)) {}

void GiftService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void GiftService::Construct(const MergeSettings* mergeSettings, const engine::IClock& clock) {
    mergeSettings_ = mergeSettings;
    clock_ = &clock;
}

void GiftService::Initialize(WorldController& world) {
    world_ = world.GetHandle<WorldController>();
    for (const std::shared_ptr<RoomData>& room : world.Rooms()) {
        // Only a moment of 0 is filled in, so a room that already has one keeps its countdown.
        if (room && room->timeToReceiveGift == 0) room->timeToReceiveGift = GetTimeToReceiveGift();
    }
}

RoomData* GiftService::CurrentRoomData() const {
    const WorldController* world = world_.Get();
    if (world == nullptr) return nullptr;
    const GridRoomController* room = world->CurrentRoom();
    return room != nullptr ? room->SharedData().get() : nullptr;
}

std::int64_t GiftService::GetTimeToReceiveGift() const {
    const std::int64_t delay = FieldSettings::Gifts(FieldSettings::Or(mergeSettings_)).seconds;
    return clock_->UtcNowTicks() + delay * engine::TicksPerSecond;
}

bool GiftService::CanTake() const {
    const RoomData* room = CurrentRoomData();
    if (room == nullptr) return false;
    // The exact moment counts as due, since a difference of 0 passes.
    return room->timeToReceiveGift - clock_->UtcNowTicks() <= 0;
}

std::string GiftService::TimeUntilGiftReceived() const {
    const RoomData* room = CurrentRoomData();
    if (room == nullptr) return TimeUtils::SecondsToHMSFormat(TimeSpan(0));
    return TimeUtils::SecondsToHMSFormat(TimeSpan(room->timeToReceiveGift - clock_->UtcNowTicks()));
}

void GiftService::ResetTimeToReceiveGift() {
    // The delay runs from now, not from the old moment, so a gift taken late does not shorten the
    // next wait.
    if (RoomData* room = CurrentRoomData()) room->timeToReceiveGift = GetTimeToReceiveGift();
}

}  // namespace game
