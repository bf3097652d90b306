#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::di {
class Container;
}

namespace engine {

class Engine;
class Scene;

// What a scene is made of: its name, the bindings of its container, and the
// steps that build its objects. An asynchronous load runs one step a frame.
struct SceneDefinition {
    std::string name;
    std::function<void(di::Container&, Scene&)> install;
    std::vector<std::function<void(Scene&)>> buildSteps;
};

// The progress of an asynchronous scene load.
class AsyncOperation {
public:
    // From 0 to 1; 1 once the new scene is active.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Scenes by build index and name, and the loading of one active scene at a
// time. Loads requested during a frame are applied at the end of that frame.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Makes a scene loadable under its build index and name.
    void Register(int buildIndex, SceneDefinition definition);
    bool HasScene(int buildIndex) const;
    // The build index of a registered scene name, if any.
    std::optional<int> IndexOf(std::string_view name) const;

    // Replaces the active scene with the scene of that index or name. Inside
    // a frame the load happens at the end of the frame; outside, at once.
    // Returns false (and logs an error) for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    // Builds the scene across frames, one build step a frame, then makes it
    // active. Null (with a logged error) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active_.get(); }
    // The active scene's build index, or -1 when none is loaded.
    int ActiveSceneIndex() const;

    // Called by the engine at the end of every frame.
    void EndOfFrame();

private:
    struct AsyncLoad {
        int buildIndex = -1;
        std::unique_ptr<Scene> scene;
        std::size_t nextStep = 0;
        std::shared_ptr<AsyncOperation> operation;
    };

    void LoadNow(int buildIndex);
    void MakeActive(std::unique_ptr<Scene> scene, int buildIndex);
    std::unique_ptr<Scene> NewScene(int buildIndex);

    Engine& engine_;
    std::map<int, SceneDefinition> definitions_;
    std::unique_ptr<Scene> active_;
    std::optional<int> pendingLoad_;
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace engine
