#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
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

class Scene;

// A scene object: a name, an active flag, a transform, a parent and children,
// and the lifecycle the frame loop drives.
//
// Lifecycle, for objects that are part of a scene when it loads: every
// object's dependencies are injected (Construct), then each is awakened, then
// the active ones are enabled; each started object gets Start before its first
// Update. Objects created while the scene runs are injected, awakened and
// enabled at once. Inactive objects (or objects under an inactive parent) get
// no updates. Destroy() hides the object from handles at once; it is disabled,
// told OnDestroy and released at the end of the frame.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name = "Object");
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy.
    Object* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& Children() const { return children_; }
    // Creates a child object of type T, constructed from the arguments.
    template <class T, class... Args>
    T& AddChild(Args&&... args);
    // Moves this object under another parent (null: to the scene's root).
    void SetParent(Object* newParent);
    Scene* GetScene() const { return scene_; }

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Counts how often the object stopped being active or was destroyed;
    // routines and tweens started under one count stop when it changes.
    std::uint64_t DisableCount() const { return disableCount_; }

    // Destruction.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    // Keeps the object (a root object) alive across scene loads.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoads() const { return dontDestroyOnLoad_; }

    // A handle that knows when this object is gone.
    template <class T = Object>
    Handle<T> GetHandle() {
        return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

    // Transform: a local position, scale and rotation relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }
    Vec2 LossyScale() const;
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // What the engine's per-frame walks need to know of an object without a
    // type test on every object of the scene: a plain object, an interface
    // element (a RectTransform) or a canvas (an interface element too).
    enum class Kind : std::uint8_t { Plain, UiElement, Canvas };
    Kind GetKind() const { return kind_; }
    bool IsUiElement() const { return kind_ != Kind::Plain; }

    // Injection: objects with a Construct method override this (see
    // engine/di/Injectable.h) so the container can hand them their collaborators.
    virtual void InjectDependencies(di::Container&) {}

protected:
    // Set by the constructors of the interface classes.
    void SetKind(Kind kind) { kind_ = kind; }

    // The lifecycle hooks, in the order the frame loop calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const FrameTime&) {}
    virtual void FixedUpdate(const FrameTime&) {}
    virtual void LateUpdate(const FrameTime&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;

    void AttachChild(std::shared_ptr<Object> child);
    std::shared_ptr<Object> DetachChild(Object* child);
    void RefreshActiveInHierarchy();
    void SetEnabledState(bool enabled);

    std::string name_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool injected_ = false;
    bool awakened_ = false;
    bool enabled_ = false;   // OnEnable was called and OnDisable not since
    bool started_ = false;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    Kind kind_ = Kind::Plain;
    std::uint64_t disableCount_ = 0;

    Vec3 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

}  // namespace engine

#include "engine/core/Scene.h"

namespace engine {

template <class T, class... Args>
T& Object::AddChild(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "children are scene objects");
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *child;
    AttachChild(child);
    if (scene_ != nullptr) scene_->Adopt(ref);
    return ref;
}

}  // namespace engine
