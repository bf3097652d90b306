/*
 * Carries out changes to a scene object's parent, activity, transform and lifetime. Activity flows
 * down: RefreshActiveInHierarchy works out the flags from parent to child, and SetEnabledState
 * turns them into hook calls and a place in the scene's per-frame lists. World transforms are
 * marked stale downwards but worked out upwards, when someone asks. Shared pointers own the
 * objects, so a move to another parent or scene carries the pointer along.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetParentPointer(Object* parent) {
    parent_ = parent;
    NoteHierarchyChange();
    if (holdsUi_ && parent_ != nullptr) parent_->MarkHoldsUi();
    if (holdsSprites_ && parent_ != nullptr) parent_->MarkHoldsSprites();
    // Under another parent the world transform is another one.
    worldDirty_ = false;
    InvalidateWorldTransform();
}

void Object::InvalidateWorldTransform() {
    worldDirty_ = true;
    for (const auto& child : children_) {
        if (!child->worldDirty_) child->InvalidateWorldTransform();
    }
}

void Object::UpdateWorldTransform() const {
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldScale_ = localScale_;
    } else {
        // Asking the parent refreshes it first, up to the root, so a fresh object has fresh
        // parents and invalidation can stop at stale ones. A parent at x = 10 with scale 2 puts
        // local x = 3 at 16; z is not scaled.
        const Vec3 base = parent_->Position();
        const Vec2 scale = parent_->LossyScale();
        worldPosition_ = {base.x + localPosition_.x * scale.x, base.y + localPosition_.y * scale.y,
                          base.z + localPosition_.z};
        worldScale_ = {scale.x * localScale_.x, scale.y * localScale_.y};
    }
    worldDirty_ = false;
}

void Object::AttachChild(std::shared_ptr<Object> child) {
    child->SetParentPointer(this);
    child->scene_ = scene_;
    children_.push_back(std::move(child));
    // A child fresh from AddChild is not injected yet, so this settles its flags without calling
    // hooks.
    children_.back()->RefreshActiveInHierarchy();
}

void Object::AdoptIntoScene(Object& child) {
    if (scene_ != nullptr) scene_->Adopt(child);
}

std::shared_ptr<Object> Object::DetachChild(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::shared_ptr<Object>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Taking the pointer out before the erase keeps the object alive while it has no owner in the
    // tree.
    std::shared_ptr<Object> kept = std::move(*it);
    children_.erase(it);
    kept->SetParentPointer(nullptr);
    return kept;
}

void Object::SetParent(Object* newParent) {
    if (newParent == parent_ || newParent == this || scene_ == nullptr) return;
    for (Object* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before the move and set again at the end, so the object stays in place although its
    // local position changes. Its local scale is kept, so its world scale may differ.
    const Vec3 world = Position();
    // Within its scene the object stays registered where it is, so it keeps
    // its place in the frame's calls and is not listed twice.
    std::shared_ptr<Object> self = parent_ != nullptr ? parent_->DetachChild(this) : scene_->ReleaseRoot(*this);
    if (!self) return;
    if (newParent == nullptr) {
        scene_->KeepAsRoot(std::move(self));
    } else {
        newParent->children_.push_back(self);
        SetParentPointer(newParent);
        RefreshActiveInHierarchy();
    }
    SetPosition(world);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ActiveSelfChanged();
    RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    activeInHierarchy_ = parentActive && activeSelf_;
    // The flags are kept up to date in any case, but hooks wait until the scene is live and the
    // object injected. A destroyed object is no longer switched here.
    if (scene_ != nullptr && scene_->IsLive() && injected_ && !destroyed_) {
        SetEnabledState(activeInHierarchy_);
    }
    for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void Object::SetEnabledState(bool enabled) {
    if (enabled == enabled_) return;
    if (enabled) {
        if (!awakened_) {
            awakened_ = true;
            Awake();
            // Awake may itself destroy or deactivate the object; it then stays disabled and
            // OnEnable is not called.
            if (destroyed_ || !activeInHierarchy_) return;
        }
        enabled_ = true;
        if (!started_ && hooks_ != 0 && scene_ != nullptr) scene_->NoteStartDue();
        if (!asleep_ && scene_ != nullptr) scene_->SetListed(*this, true);
        OnEnable();
    } else {
        enabled_ = false;
        if (scene_ != nullptr) scene_->SetListed(*this, false);
        // Raised before OnDisable, so whatever that hook starts is counted under the new value.
        ++disableCount_;
        OnDisable();
    }
}

void Object::Destroy() {
    if (destroyed_) return;
    // Set before the children are visited, so a repeated call returns at once. The object stays in
    // its parent's list for now; the scene's queue deals with it later.
    destroyed_ = true;
    ++disableCount_;
    NoteHierarchyChange();
    if (scene_ != nullptr) scene_->QueueDestroy(*this);
    for (const auto& child : children_) child->Destroy();
}

void Object::DontDestroyOnLoad() {
    if (scene_ == nullptr || destroyed_) return;
    // Only a root can be handed from scene to scene, so a child leaves its parent first, keeping
    // its world position.
    if (parent_ != nullptr) SetParent(nullptr);
    dontDestroyOnLoad_ = true;
    Scene& persistent = scene_->GetEngine().PersistentScene();
    if (scene_ == &persistent) return;
    std::shared_ptr<Object> self = scene_->TakeRoot(*this);
    if (self) persistent.AddRoot(std::move(self));
}

void Object::SetPosition(Vec3 worldPosition) {
    if (parent_ == nullptr) {
        SetLocalPosition(worldPosition);
        return;
    }
    const Vec3 base = parent_->Position();
    const Vec2 scale = parent_->LossyScale();
    // The inverse of UpdateWorldTransform: under a parent at x = 10 with scale 2, world 16 gives
    // local 3. An axis with zero scale cannot be inverted and gets 0.
    SetLocalPosition({scale.x != 0.0f ? (worldPosition.x - base.x) / scale.x : 0.0f,
                      scale.y != 0.0f ? (worldPosition.y - base.y) / scale.y : 0.0f, worldPosition.z - base.z});
}

void Object::SleepUntilWoken() {
    if (asleep_) return;
    asleep_ = true;
    // Sleep leaves enabled_ alone and calls no OnDisable; the object merely leaves the lists.
    if (scene_ != nullptr) scene_->SetListed(*this, false);
}

void Object::Wake() {
    if (!asleep_) return;
    asleep_ = false;
    // A disabled object woken here only loses its sleep flag; SetEnabledState lists it once it is
    // enabled.
    if (scene_ != nullptr && enabled_ && !destroyed_) scene_->SetListed(*this, true);
}

}  // namespace engine
