#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/time/Clock.h"
#include "shell/settings/MergeSettings.h"

namespace game {

class WorldController;
struct RoomData;

// Keeps, per room, the moment from which the room's gift can be taken
// (RoomData.timeToReceiveGift, UTC ticks, 0 when never set). The root hands
// it the world once the world is built.
class GiftService : public engine::Object {
public:
    explicit GiftService(std::string name = "GiftService");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(const MergeSettings* mergeSettings, const engine::IClock& clock);

    // Keeps the world and gives every room without a gift moment one.
    void Initialize(WorldController& world);
    WorldController* GetWorldController() const { return world_.Get(); }

    // The current room's record, or null before Initialize.
    RoomData* CurrentRoomData() const;
    // The current room's gift moment has come (true for a moment of 0).
    bool CanTake() const;
    // The time until the gift, "hh:mm:ss" from one hour up, else "mm:ss".
    std::string TimeUntilGiftReceived() const;
    // Sets the current room's gift moment a delay from now.
    void ResetTimeToReceiveGift();
    // Now plus the gift delay, in UTC ticks.
    std::int64_t GetTimeToReceiveGift() const;

private:
    const MergeSettings* mergeSettings_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::Handle<WorldController> world_;
};

}  // namespace game
