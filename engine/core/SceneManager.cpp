/*
 * Maps build indices to scene definitions and swaps the one active scene for a newly built one.
 * Outside a frame LoadScene works at once; inside one it only notes the index, and EndOfFrame
 * carries it out after that frame's asynchronous work. Asynchronous loads queue up and advance
 * front first, one step a frame. Both ways end in MakeActive, which unloads the old scene before
 * the new one is given its bindings and activated.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
    asyncLoads_.clear();
    active_.reset();
}

void SceneManager::Register(int buildIndex, SceneDefinition definition) {
    definitions_[buildIndex] = std::move(definition);
}

bool SceneManager::HasScene(int buildIndex) const { return definitions_.count(buildIndex) != 0; }

// When two scenes share a name the lower build index is found, as the map is walked in key order.
std::optional<int> SceneManager::IndexOf(std::string_view name) const {
    for (const auto& [index, definition] : definitions_) {
        if (definition.name == name) return index;
    }
    return std::nullopt;
}

int SceneManager::ActiveSceneIndex() const { return active_ ? active_->BuildIndex() : -1; }

bool SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    if (engine_.InFrame()) {
        // A later request in the same frame replaces this one.
        pendingLoad_ = buildIndex;
    } else {
        LoadNow(buildIndex);
    }
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    if (!index) {
        log::Error("Scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    return LoadScene(*index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return nullptr;
    }
    AsyncLoad load;
    load.buildIndex = buildIndex;
    load.scene = NewScene(buildIndex);
    load.operation = std::make_shared<AsyncOperation>();
    auto operation = load.operation;
    asyncLoads_.push_back(std::move(load));
    return operation;
}

std::unique_ptr<Scene> SceneManager::NewScene(int buildIndex) {
    const SceneDefinition& definition = definitions_.at(buildIndex);
    return std::make_unique<Scene>(engine_, buildIndex, definition.name, &engine_.ProjectContainer());
}

void SceneManager::MakeActive(std::unique_ptr<Scene> scene, int buildIndex) {
    if (active_) {
        active_->Unload();
        active_.reset();
    }
    active_ = std::move(scene);
    const SceneDefinition& definition = definitions_.at(buildIndex);
    // Activate injects from this container, so the bindings have to be in place before it.
    if (definition.install) definition.install(active_->Container(), *active_);
    active_->Activate();
}

void SceneManager::LoadNow(int buildIndex) {
    std::unique_ptr<Scene> scene = NewScene(buildIndex);
    // Copy: a build step may register scenes.
    const auto steps = definitions_.at(buildIndex).buildSteps;
    for (const auto& step : steps) step(*scene);
    MakeActive(std::move(scene), buildIndex);
}

void SceneManager::EndOfFrame() {
    if (!asyncLoads_.empty()) {
        AsyncLoad& load = asyncLoads_.front();
        const auto& steps = definitions_.at(load.buildIndex).buildSteps;
        if (load.nextStep < steps.size()) {
            const auto step = steps[load.nextStep];
            ++load.nextStep;
            step(*load.scene);
            // With four steps the first gives 0.18 and the last 0.72; 1 is kept for the active
            // scene.
            load.operation->progress_ = 0.9f * static_cast<float>(load.nextStep) / static_cast<float>(steps.size() + 1);
        } else {
            // Taken out of the queue before activation, because a hook run there may ask for
            // another load and grow the vector.
            AsyncLoad finished = std::move(load);
            asyncLoads_.erase(asyncLoads_.begin());
            MakeActive(std::move(finished.scene), finished.buildIndex);
            finished.operation->progress_ = 1.0f;
            finished.operation->done_ = true;
        }
    }
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared first, so a request made during this load is not wiped afterwards.
        pendingLoad_.reset();
        LoadNow(index);
    }
}

}  // namespace engine
