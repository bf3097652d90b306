#pragma once

#include <string_view>

#include "engine/animator/Animator.h"
#include "engine/signal/Event.h"

namespace game {

// The doll's animator and the behaviour on it that tells the doll when its
// arrival animation has ended. States: "UnitSpawn" (the arrival), "Idle",
// "Tapped" and "Dragged"; triggers "Spawned", "Tapped", "Dragged" and
// "DragFinished". Views read the state to animate the doll.
class UnitAnimationController {
public:
    // Seconds of the arrival animation.
    static constexpr double kSpawnSeconds = 0.35;
    // Seconds of the bounce after a tap.
    static constexpr double kTappedSeconds = 0.25;

    UnitAnimationController();

    // Raised each time the animator leaves "UnitSpawn".
    engine::Event<> UnitSpawned;

    // Starts in the arrival state unless the doll has arrived before.
    void Begin(bool spawned);
    void SetTrigger(std::string_view trigger);
    void Update(double deltaSeconds);

    const engine::Animator& GetAnimator() const { return animator_; }
    engine::Animator& GetAnimator() { return animator_; }

private:
    engine::Animator animator_;
    engine::Animator::Connection spawnExit_;
};

}  // namespace game
