/*
 * Passes a room's changes on to the views, sounds, tutorials and attribution service that
 * Construct stored. Construct has to run first, since the other methods go straight through the
 * tutorial and attribution pointers, and the services must outlive this object.
 */
#include "field/rooms/RoomEffects.h"

#include <string>

#include "engine/log/Log.h"
#include "field/core/FieldSounds.h"
#include "field/services/IAttributionTracker.h"
#include "field/services/IFieldViews.h"
#include "field/services/ITutorialHooks.h"
#include "field/units/UnitController.h"

namespace game {

void RoomEffects::Construct(ITutorialHooks& tutorials, IAttributionTracker& attribution, IFieldViews* views,
                            GameSounds* sounds) {
    tutorials_ = &tutorials;
    attribution_ = &attribution;
    views_ = views;
    sounds_ = sounds;
}

void RoomEffects::RoomBuilt(GridRoomController& room) {
    if (views_ != nullptr) views_->AttachRoomView(room);
    tutorials_->RegisterRoomTutorials(room);
}

void RoomEffects::UnitMade(UnitController& unit) {
    if (views_ != nullptr) views_->AttachUnitView(unit);
}

void RoomEffects::UnitSpawned(UnitController& unit) { FieldSounds::Play(sounds_, FieldSounds::Spawn, &unit); }

void RoomEffects::LevelSpawned(int level) {
    // The match is exact and nothing remembers it: each unsuppressed spawn at level 15 sends
    // puppet15, while level 16 sends nothing.
    if (!editorSuppressAttribution && (level == 15 || level == 45)) {
        const std::string milestone = "puppet" + std::to_string(level);
        attribution_->SendMilestone(milestone);
        engine::log::Info("[GridRoomController] " + milestone);
    }
}

}  // namespace game
