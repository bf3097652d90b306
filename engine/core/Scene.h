#pragma once

#include "engine/time/FrameTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::di {
class Container;
}

namespace engine {

class Engine;
class Object;

// One loaded scene: its root objects, the registry of all its objects in
// creation order, and its own injection container (whose parent is the
// project's container).
class Scene {
public:
    Scene(Engine& engine, int buildIndex, std::string name, di::Container* parentContainer);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return engine_; }
    di::Container& Container() const { return *container_; }
    // True once the scene was activated: objects created from then on are
    // injected, awakened and enabled at once.
    bool IsLive() const { return live_; }

    // Creates a root object of type T, constructed from the arguments.
    template <class T, class... Args>
    T& Create(Args&&... args);

    // The first live object of type T in creation order, or null.
    template <class T>
    T* FindObjectOfType() const;
    // Every live object of type T in creation order.
    template <class T>
    std::vector<T*> FindObjectsOfType() const;

    const std::vector<std::shared_ptr<Object>>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return registry_.size(); }

    // Frame loop entry points, called by the engine.
    void Activate();
    void StartPending();
    void UpdateAll(const FrameTime& time);
    void FixedUpdateAll(const FrameTime& time);
    void LateUpdateAll(const FrameTime& time);
    void ProcessDestroyed();
    // Destroys every object at once (the scene is being replaced).
    void Unload();

    // Bookkeeping for objects entering and leaving the scene.
    void AddRoot(std::shared_ptr<Object> object);
    std::shared_ptr<Object> TakeRoot(Object& object);
    void Adopt(Object& object);
    void QueueDestroy(Object& object);

private:
    friend class Object;

    // A root that stays in the scene under another parent, and an object of
    // the scene that becomes a root: neither is registered again.
    std::shared_ptr<Object> ReleaseRoot(Object& object);
    void KeepAsRoot(std::shared_ptr<Object> object);

    void Register(Object& object);
    // Puts an object in, or takes it out of, the per-frame lists of its hooks,
    // keeping their order and the walk under way.
    void SetListed(Object& object, bool listed);
    // Walks one per-frame list, calling the hook on each enabled, started object.
    template <class Call>
    void Walk(std::vector<Object*>& list, Call&& call);
    // An object of the scene that has a hook and has not started was
    // enabled: the next StartPending has work.
    void NoteStartDue() { startsDue_ = true; }
    void Bring(Object& object);
    // Drops from the per-frame lists the objects the test picks.
    template <class Pick>
    void Forget(Pick&& pick);

    Engine& engine_;
    int buildIndex_;
    std::string name_;
    std::unique_ptr<di::Container> container_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<Object*> registry_;
    // The registry's objects whose class has the hook, in creation order;
    // those still to start are every object with a hook that has not.
    std::vector<Object*> unstarted_;
    std::vector<Object*> updaters_;
    std::vector<Object*> fixedUpdaters_;
    std::vector<Object*> lateUpdaters_;
    std::vector<Object*> pendingDestroy_;
    // The list being walked, the index of its next object, and the end of the
    // objects the walk visits (those that came in during it wait a frame).
    std::vector<Object*>* walked_ = nullptr;
    std::size_t walkNext_ = 0;
    std::size_t walkEnd_ = 0;
    // Objects that came into the scene after the walk began are not visited.
    std::uint64_t walkLastOrder_ = 0;
    // Whether an object waiting to start may have been enabled since the last
    // StartPending: objects that wait switched off cost the frame nothing.
    bool startsDue_ = false;
    bool live_ = false;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <class T, class... Args>
T& Scene::Create(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "scene objects derive from Object");
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *object;
    static_cast<Object&>(ref).hooks_ = Object::HooksOf<T>();
    AddRoot(object);
    return ref;
}

template <class T>
T* Scene::FindObjectOfType() const {
    for (Object* object : registry_) {
        if (object->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(object)) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
    std::vector<T*> found;
    for (Object* object : registry_) {
        if (object->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(object)) found.push_back(typed);
    }
    return found;
}

}  // namespace engine
