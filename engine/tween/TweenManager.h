#pragma once

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Object;

// Drives the live tweens and sequences of one engine: each tick advances every
// one that plays by this frame's scaled step (or unscaled step, for tweens set
// to unscaled time), after the objects' updates. Tweens created during a tick
// (in a callback) first move in the next tick. Tweens still alive when the
// manager goes away end silently, without callbacks.
class TweenManager : public ISystem {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the object's engine (added on first use); null for an object in no scene.
    static TweenManager* Of(Object& object);
    // The manager of an engine (added on first use).
    static TweenManager& Of(Engine& engine);

    // Advances the tweens by the frame's steps.
    void Tick(const FrameTime& time) override;
    // Advances every playing tween by these steps; Tick calls it with the frame's steps.
    void Advance(double scaledSeconds, double unscaledSeconds);

    // The number of live tweens and sequences it drives (tweens inside sequences not counted).
    std::size_t ActiveCount() const;
    // Kills every tween (completing each first when asked); returns how many.
    std::size_t KillAll(bool complete = false);
    // Kills the tweens whose target is this object; returns how many.
    std::size_t KillTweensOf(const Object& target, bool complete = false);

    // Takes a newly made tween to drive; the factories in Tweens call it.
    void Add(std::shared_ptr<tween_detail::TweenCore> core);

private:
    void Prune();

    std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens_;
    bool advancing_ = false;
};

}  // namespace engine
