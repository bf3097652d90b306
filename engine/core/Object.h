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
    // The world position and scale are kept from one question to the next
    // and worked out again only after this object or a parent moved.
    Vec3 LocalPosition() const { return localPosition_; }
    // Setting the value an object already has changes nothing (views set
    // theirs every frame).
    void SetLocalPosition(Vec3 position) {
        if (position == localPosition_) return;
        localPosition_ = position;
        TransformChanged();
    }
    Vec3 Position() const {
        if (worldDirty_) UpdateWorldTransform();
        return worldPosition_;
    }
    void SetPosition(Vec3 worldPosition);
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) {
        if (scale == localScale_) return;
        localScale_ = scale;
        TransformChanged();
    }
    Vec2 LossyScale() const {
        if (worldDirty_) UpdateWorldTransform();
        return worldScale_;
    }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        if (degrees == localRotation_) return;
        localRotation_ = degrees;
        if (IsUiElement()) InterfaceTransformChanged();
    }

    // A count that grows whenever something an interface layout depends on
    // may have changed: an object came, went, moved in the hierarchy or was
    // switched on or off, an interface element was moved or scaled, or an
    // element reported a change of its own (NoteUiChange). Equal counts
    // mean the last layout still holds.
    static std::uint64_t UiChanges() { return uiChanges_; }
    // Grows when the hierarchy changed where interface elements are or may
    // be (objects added, removed, moved, switched on or off that are or hold
    // interface elements); grows UiChanges too. The world's own objects
    // change it never, so a canvas need not look at them.
    static std::uint64_t HierarchyChanges() { return hierarchyChanges_; }
    static void NoteUiChange() { ++uiChanges_; }

    // What the engine's per-frame walks need to know of an object without a
    // type test on every object of the scene: a plain object, an interface
    // element (a RectTransform), a canvas or a canvas group (interface
    // elements too), or a sprite renderer.
    enum class Kind : std::uint8_t { Plain, UiElement, Canvas, CanvasGroup, SpriteRenderer };
    Kind GetKind() const { return kind_; }
    bool IsUiElement() const {
        return kind_ == Kind::UiElement || kind_ == Kind::Canvas || kind_ == Kind::CanvasGroup;
    }
    // True for an interface element and for every object that has or ever
    // had one under it: the objects a canvas walk needs to visit.
    bool HoldsUi() const { return holdsUi_; }
    // True for a sprite renderer and for every object that has or ever had
    // one under it: the objects the world's draw walk needs to visit.
    bool HoldsSprites() const { return holdsSprites_; }

    // Puts an object that sleeps (SleepUntilWoken) back in the frame's
    // update, fixed-update and late-update calls. Woken in the middle of a
    // frame, it gets that frame's calls not yet made to the objects after it.
    void Wake();
    bool IsAsleep() const { return asleep_; }

    // Injection: objects with a Construct method override this (see
    // engine/di/Injectable.h) so the container can hand them their collaborators.
    virtual void InjectDependencies(di::Container&) {}

protected:
    // Set by the constructors of the interface classes.
    void SetKind(Kind kind) {
        kind_ = kind;
        if (IsUiElement()) holdsUi_ = true;
        if (kind == Kind::SpriteRenderer) holdsSprites_ = true;
    }

    // An interface element's own scale, rotation or position changed: by
    // default the next layout lays out every canvas again; the interface
    // layer lays out only the element.
    virtual void InterfaceTransformChanged() { ++uiChanges_; }
    // The object was switched on or off: by default a change of the
    // hierarchy; the interface layer tells apart an element inside a canvas.
    virtual void ActiveSelfChanged() { NoteHierarchyChange(); }

    // Takes the object out of the frame's per-frame calls until Wake: for an
    // object whose per-frame work has nothing left to do until whatever it
    // follows tells it of a change. It costs the frame nothing meanwhile.
    void SleepUntilWoken();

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

    // The per-frame hooks a class overrides: the frame loop calls an object's
    // Start, Update, FixedUpdate and LateUpdate only when its class has its
    // own, so the many objects that only hold a picture or a rectangle cost
    // the frame nothing.
    enum Hooks : std::uint8_t {
        kStartHook = 1,
        kUpdateHook = 2,
        kFixedUpdateHook = 4,
        kLateUpdateHook = 8,
        kAllHooks = 15,
    };
    // Worked out from the class the object was made as (AddChild, Scene::Create).
    // A hook named in the class or a base other than Object is its own; from
    // here only the hooks still Object's own are reachable and of Object's type.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Object::*)()>; }) {
            hooks |= kStartHook;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Object::*)(const FrameTime&)>;
                      }) {
            hooks |= kUpdateHook;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Object::*)(const FrameTime&)>;
                      }) {
            hooks |= kFixedUpdateHook;
        }
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Object::*)(const FrameTime&)>;
                      }) {
            hooks |= kLateUpdateHook;
        }
        return hooks;
    }

    void AttachChild(std::shared_ptr<Object> child);
    // Registers a child just attached with this object's scene, if any.
    void AdoptIntoScene(Object& child);
    std::shared_ptr<Object> DetachChild(Object* child);
    void RefreshActiveInHierarchy();
    void SetEnabledState(bool enabled);
    // Sets the parent pointer; the world transform is to be worked out again.
    void SetParentPointer(Object* parent);
    // Counts a change of the hierarchy at this object, when interfaces may see it.
    void NoteHierarchyChange() const {
        if (!holdsUi_) return;
        ++hierarchyChanges_;
        ++uiChanges_;
    }
    // Counts a change that may touch any interface (a scene's unload).
    static void NoteAnyHierarchyChange() {
        ++hierarchyChanges_;
        ++uiChanges_;
    }
    // This object holds interface elements now: so do its parents.
    void MarkHoldsUi() {
        for (Object* o = this; o != nullptr && !o->holdsUi_; o = o->parent_) o->holdsUi_ = true;
    }
    // This object holds sprite renderers now: so do its parents.
    void MarkHoldsSprites() {
        for (Object* o = this; o != nullptr && !o->holdsSprites_; o = o->parent_) o->holdsSprites_ = true;
    }
    void TransformChanged() {
        if (IsUiElement()) InterfaceTransformChanged();
        if (!worldDirty_) InvalidateWorldTransform();
    }
    // Marks this object and everything under it as moved. An object whose
    // world transform is stale has stale children too, so the walk stops at
    // objects already marked.
    void InvalidateWorldTransform();
    void UpdateWorldTransform() const;

    static inline std::uint64_t uiChanges_ = 0;
    static inline std::uint64_t hierarchyChanges_ = 0;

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
    bool asleep_ = false;
    Kind kind_ = Kind::Plain;
    bool holdsUi_ = false;
    bool holdsSprites_ = false;
    // An object not made by AddChild or Scene::Create gets every hook called.
    std::uint8_t hooks_ = kAllHooks;
    std::uint64_t disableCount_ = 0;
    // Where the object stands in its scene's per-frame lists, which keep the
    // order the objects came into the scene.
    std::uint64_t listOrder_ = 0;

    Vec3 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    mutable Vec3 worldPosition_{};
    mutable Vec2 worldScale_{1.0f, 1.0f};
    mutable bool worldDirty_ = true;
};

template <class T, class... Args>
T& Object::AddChild(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "children are scene objects");
    auto child = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *child;
    static_cast<Object&>(ref).hooks_ = HooksOf<T>();
    AttachChild(child);
    AdoptIntoScene(ref);
    return ref;
}

}  // namespace engine
