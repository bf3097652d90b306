#pragma once

#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/time/FrameTime.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::di {
class Container;
}

namespace engine {

class Scene;

// How the frame loop turns real time into frame steps.
struct FrameLoopSettings {
    // Scaled seconds of one fixed step.
    double fixedDeltaTime = 0.02;
    // The longest frame step: a frame after a long stall counts as this long.
    double maximumDeltaTime = 1.0 / 3.0;
    // At most this many fixed steps run in one frame; the backlog beyond is dropped.
    int maxFixedStepsPerFrame = 8;
};

// The running game: the frame loop, the scenes, the project container and the
// per-frame systems. One frame: start the objects that wait to start, fixed
// steps, updates, system ticks, late updates, then end-of-frame work
// (destroyed objects released, queued scene loads applied).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    FrameLoopSettings& Settings() { return settings_; }
    const FrameTime& Time() const { return time_; }
    // Scales frame time; 0 freezes scaled time and fixed steps.
    void SetTimeScale(double scale);

    SceneManager& Scenes() { return *scenes_; }
    di::Container& ProjectContainer() { return *projectContainer_; }
    // The scene of objects that survive scene loads.
    Scene& PersistentScene() { return *persistent_; }
    // True while a frame is being run.
    bool InFrame() const { return inFrame_; }

    // Adds a per-frame system; systems tick in the order they were added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemsByType_[typeid(T)] = &ref;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(typeid(T));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& GetOrAddSystem() {
        if (T* found = GetSystem<T>()) return *found;
        return AddSystem<T>();
    }

    // Runs one frame that took realDeltaSeconds of real time.
    void Step(double realDeltaSeconds);
    // Runs frameCount frames of a fixed real step (headless runs, tests).
    void RunFrames(std::int64_t frameCount, double stepSeconds);

    // The first live object of type T in the persistent or the active scene.
    template <class T>
    T* FindObjectOfType() const;

private:
    void ForEachScene(void (Scene::*call)(const FrameTime&));

    FrameLoopSettings settings_;
    FrameTime time_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    std::unique_ptr<di::Container> projectContainer_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<ISystem>> systems_;
    std::unordered_map<std::type_index, ISystem*> systemsByType_;
};

}  // namespace engine

#include "engine/core/Scene.h"

namespace engine {

template <class T>
T* Engine::FindObjectOfType() const {
    if (T* found = persistent_->FindObjectOfType<T>()) return found;
    if (Scene* active = scenes_->ActiveScene()) return active->FindObjectOfType<T>();
    return nullptr;
}

}  // namespace engine
