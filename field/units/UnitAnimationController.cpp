/*
 * Builds the doll's animator as a small graph in which the arrival and the tap bounce run out into
 * Idle by themselves, while a drag lasts until its finishing trigger. The owner picks the first
 * state with Begin, then feeds in triggers and time.
 */
#include "field/units/UnitAnimationController.h"

namespace game {

UnitAnimationController::UnitAnimationController() {
    animator_.AddTrigger("Spawned");
    animator_.AddTrigger("Tapped");
    animator_.AddTrigger("Dragged");
    animator_.AddTrigger("DragFinished");
    animator_.AddState("Idle", 1.0);
    animator_.AddState("UnitSpawn", kSpawnSeconds);
    animator_.AddState("Tapped", kTappedSeconds);
    animator_.AddState("Dragged", 1.0);
    animator_.AddTransition({"", "UnitSpawn", {engine::AnimatorCondition::Trigger("Spawned")}, std::nullopt});
    animator_.AddTransition({"UnitSpawn", "Idle", {}, 1.0});
    animator_.AddTransition({"", "Dragged", {engine::AnimatorCondition::Trigger("Dragged")}, std::nullopt});
    animator_.AddTransition({"Dragged", "Idle", {engine::AnimatorCondition::Trigger("DragFinished")}, std::nullopt});
    // Idle is the only source, so a tap cannot cut an arrival or a drag short.
    animator_.AddTransition({"Idle", "Tapped", {engine::AnimatorCondition::Trigger("Tapped")}, std::nullopt});
    animator_.AddTransition({"Tapped", "Idle", {}, 1.0});
    spawnExit_ = animator_.OnStateExit("UnitSpawn", [this] {
        // A trigger set while the arrival played must not replay it.
        animator_.ResetTrigger("Spawned");
        UnitSpawned.Invoke();
    });
}

void UnitAnimationController::Begin(bool spawned) {
    // A doll that arrived before skips UnitSpawn, so UnitSpawned is not raised for it at load.
    animator_.SetDefaultState(spawned ? "Idle" : "UnitSpawn");
}

void UnitAnimationController::SetTrigger(std::string_view trigger) { animator_.SetTrigger(trigger); }

void UnitAnimationController::Update(double deltaSeconds) { animator_.Update(deltaSeconds); }

}  // namespace game
