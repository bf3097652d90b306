#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/TypeName.h"

namespace game {

// The base of a scene object of which one instance serves the whole game:
// class SafeAreaManager : public Singleton<SafeAreaManager>. The instance is
// the live T found in the scenes, or a new object made on first use; it
// counts as absent once its object is destroyed, and the next Instance finds
// or makes another.
template <class T>
class Singleton : public engine::Object {
public:
    using engine::Object::Object;

    // The instance, found or made first when absent.
    static T& Instance(engine::Engine& engine) {
        if (!HasInstance()) InitInstance(engine);
        return *instance.Get();
    }

    // Whether a live instance is known.
    static bool HasInstance() { return instance.Alive(); }

    // Makes sure there is an instance: the first live T of the persistent or
    // the active scene, or else a new object "(singleton) <type name>" in the
    // active scene (the persistent one when none is loaded).
    static void InitInstance(engine::Engine& engine) {
        if (HasInstance()) return;
        if (T* found = engine.FindObjectOfType<T>()) {
            instance = found->template GetHandle<T>();
            return;
        }
        engine::Scene* scene = engine.Scenes().ActiveScene();
        if (scene == nullptr) scene = &engine.PersistentScene();
        T& made = scene->Create<T>();
        made.SetName("(singleton) " + engine::TypeName<T>());
        instance = made.template GetHandle<T>();
    }

    // Called by a T on itself to be the instance that survives scene loads.
    // When another instance is alive this object is destroyed and the answer
    // is false.
    bool SetDontDestroy(engine::Engine& engine) {
        if (HasInstance() && instance.Get() != static_cast<T*>(this)) {
            Destroy();
            return false;
        }
        InitInstance(engine);
        DontDestroyOnLoad();
        return true;
    }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace game
