/*
 * Runs the game one frame at a time over two scenes, the persistent one first and then the active
 * one, if any. Step turns real seconds into clamped, scaled time, then drives starts, fixed steps,
 * updates, system ticks and late updates, which read the shared time_. Destroyed objects are
 * processed only after these calls, and the scene manager's end-of-frame work comes last.
 */
#include "engine/core/Engine.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <algorithm>
#include <cmath>

namespace engine {

Engine::Engine()
    : projectContainer_(std::make_unique<di::Container>()),
      persistent_(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad", projectContainer_.get())),
      scenes_(std::make_unique<SceneManager>(*this)) {
    time_.fixedDeltaTime = settings_.fixedDeltaTime;
    persistent_->Activate();
}

Engine::~Engine() {
    // Members would otherwise be destroyed in reverse order, systems first; this order keeps the
    // systems alive while scene objects go.
    scenes_.reset();
    persistent_.reset();
    systems_.clear();
}

void Engine::SetTimeScale(double scale) { time_.timeScale = std::max(0.0, scale); }

void Engine::ForEachScene(void (Scene::*call)(const FrameTime&)) {
    (persistent_.get()->*call)(time_);
    if (Scene* active = scenes_->ActiveScene()) (active->*call)(time_);
}

void Engine::Step(double realDeltaSeconds) {
    inFrame_ = true;
    // NaN, infinite and negative input count as 0; with default settings a 2 s stall becomes 1/3
    // s.
    const double unscaled = std::clamp(std::isfinite(realDeltaSeconds) ? realDeltaSeconds : 0.0, 0.0,
                                       settings_.maximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.fixedDeltaTime = settings_.fixedDeltaTime;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    persistent_->StartPending();
    if (Scene* active = scenes_->ActiveScene()) active->StartPending();

    // Fixed steps catch up with scaled time, at most a few per frame.
    fixedAccumulator_ += time_.deltaTime;
    const double fixed = settings_.fixedDeltaTime;
    if (fixed > 0.0) {
        int steps = 0;
        const double frameDelta = time_.deltaTime;
        // The small tolerance runs a step that rounding left just short. With 0.02 steps, a 0.05 s
        // frame runs two and carries 0.01 over.
        while (fixedAccumulator_ + 1e-9 >= fixed && steps < settings_.maxFixedStepsPerFrame) {
            time_.inFixedUpdate = true;
            time_.deltaTime = fixed;
            ForEachScene(&Scene::FixedUpdateAll);
            for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedTick(time_);
            fixedAccumulator_ -= fixed;
            ++steps;
        }
        time_.inFixedUpdate = false;
        time_.deltaTime = frameDelta;
        // True only when the step cap was hit. From empty, 1/3 s runs 8 steps (0.16) and leaves
        // about 0.173, which is cut to about 0.013.
        if (fixedAccumulator_ >= fixed) fixedAccumulator_ = std::fmod(fixedAccumulator_, fixed);
    }

    ForEachScene(&Scene::UpdateAll);
    // By index: a system may add another while it ticks.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tick(time_);
    ForEachScene(&Scene::LateUpdateAll);

    persistent_->ProcessDestroyed();
    if (Scene* active = scenes_->ActiveScene()) active->ProcessDestroyed();
    scenes_->EndOfFrame();
    inFrame_ = false;
}

void Engine::RunFrames(std::int64_t frameCount, double stepSeconds) {
    for (std::int64_t i = 0; i < frameCount; ++i) Step(stepSeconds);
}

}  // namespace engine
