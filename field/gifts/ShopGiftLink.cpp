/*
 * Offers the current room's gift to the shop: whether it is due, how long is left, and the taking
 * itself. The countdown lives in the room record reached through the gift service, so nothing is
 * stored here. Both services are held by handle and looked up again on each call, and a dead one
 * is handled as an answer, not an error.
 */
#include "field/gifts/ShopGiftLink.h"

#include "engine/time/Clock.h"
#include "field/gifts/GiftService.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/spawning/SpawnService.h"
#include "field/rooms/RoomData.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"

namespace game {

ShopGiftLink::ShopGiftLink(GiftService& gifts, SpawnService* spawn, const engine::IClock& clock)
    : gifts_(gifts.GetHandle<GiftService>()), clock_(&clock) {
    if (spawn != nullptr) spawn_ = spawn->GetHandle<SpawnService>();
}

bool ShopGiftLink::IsGiftDue() const {
    const GiftService* gifts = gifts_.Get();
    return gifts != nullptr && gifts->CurrentRoomData() != nullptr && gifts->CanTake();
}

int ShopGiftLink::SecondsUntilGift() const {
    const GiftService* gifts = gifts_.Get();
    const RoomData* room = gifts != nullptr ? gifts->CurrentRoomData() : nullptr;
    if (room == nullptr) return 0;
    const std::int64_t left = room->timeToReceiveGift - clock_->UtcNowTicks();
    // Whole seconds, rounded down: 15,000,000 ticks give 1, and the last part of a second gives 0
    // while IsGiftDue is still false.
    return left <= 0 ? 0 : static_cast<int>(left / 10'000'000);
}

bool ShopGiftLink::TakeGift() {
    GiftService* gifts = gifts_.Get();
    // This check also covers a dead gift service, so the pointer can be used below.
    if (!IsGiftDue()) return false;
    WorldController* world = gifts->GetWorldController();
    GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    if (room == nullptr || !room->CanAddUnit()) return false;
    const SpawnService* spawn = spawn_.Get();
    // The gift is made for the room that takes it.
    const int level = spawn != nullptr ? spawn->GetSpawnLevelOfRoom(room->StartLevel(), false) : room->StartLevel();
    // The gift moment is reset only after the box exists; a failed spawn leaves the gift due.
    if (!room->SpawnUnit(SpawnUnitContext(level, {}, EBoxType::Gift, false)).Alive()) return false;
    gifts->ResetTimeToReceiveGift();
    return true;
}

}  // namespace game
