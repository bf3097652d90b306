/*
 * Keeps one scene's objects in a registry and in one list per frame hook, and takes them through
 * injection, enabling, start, updates and destruction. These lists hold plain pointers, while
 * roots_ and each object's children_ own the objects, so pointers are dropped before owners are
 * released. Register gives out rising order numbers, which keeps the lists sorted for the binary
 * search in SetListed. Hooks may change a list while Walk is in it, so SetListed and Forget
 * correct the shared walk indices.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"

#include <algorithm>

namespace engine {
namespace {

template <class F>
void ForSubtree(Object& root, F&& visit) {
    visit(root);
    // Copy: a visit may add children.
    const auto children = root.Children();
    for (const auto& child : children) ForSubtree(*child, visit);
}

// The frame loops walk objects spread over the heap, each call reading the
// object's flags and its class's table: asked for a few objects ahead, those
// reads no longer wait for memory one after the other.
constexpr std::size_t kPrefetchAhead = 4;

void Prefetch(const Object& object) {
    const char* at = reinterpret_cast<const char*>(&object);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
    __builtin_prefetch(at + 128);
}

// The order objects come into a scene in, over every scene.
std::uint64_t nextListOrder = 0;

}  // namespace

Scene::Scene(Engine& engine, int buildIndex, std::string name, di::Container* parentContainer)
    : engine_(engine),
      buildIndex_(buildIndex),
      name_(std::move(name)),
      container_(std::make_unique<di::Container>(parentContainer)) {}

Scene::~Scene() { Unload(); }

void Scene::Register(Object& object) {
    ForSubtree(object, [&](Object& o) {
        o.scene_ = this;
        // A fresh number even for an object that was in another scene, so push_back below keeps
        // the lists sorted.
        o.listOrder_ = ++nextListOrder;
        registry_.push_back(&o);
        if (o.hooks_ != 0 && !o.started_) {
            unstarted_.push_back(&o);
            startsDue_ = true;
        }
        // Only objects switched on and awake are walked each frame.
        if (o.asleep_ || !o.enabled_) return;
        if ((o.hooks_ & Object::kUpdateHook) != 0) updaters_.push_back(&o);
        if ((o.hooks_ & Object::kFixedUpdateHook) != 0) fixedUpdaters_.push_back(&o);
        if ((o.hooks_ & Object::kLateUpdateHook) != 0) lateUpdaters_.push_back(&o);
    });
}

void Scene::SetListed(Object& object, bool listed) {
    const std::pair<std::vector<Object*>*, std::uint8_t> lists[] = {
        {&updaters_, Object::kUpdateHook},
        {&fixedUpdaters_, Object::kFixedUpdateHook},
        {&lateUpdaters_, Object::kLateUpdateHook},
    };
    for (const auto& [list, hook] : lists) {
        if ((object.hooks_ & hook) == 0) continue;
        const auto at = std::lower_bound(list->begin(), list->end(), object.listOrder_,
                                         [](const Object* o, std::uint64_t order) { return o->listOrder_ < order; });
        const bool present = at != list->end() && *at == &object;
        if (present == listed) continue;
        const auto index = static_cast<std::size_t>(at - list->begin());
        if (listed) {
            list->insert(at, &object);
        } else {
            list->erase(at);
        }
        if (list != walked_) continue;
        // Before the walk's place: already passed this frame. Inside the
        // walk's range: visited, or no longer, as the frame goes on.
        if (index < walkNext_) {
            // With walkNext_ 3 and walkEnd_ 5, erasing index 1 moves the next object from 3 to 2,
            // so both fall by one; otherwise that object would be skipped.
            walkNext_ = listed ? walkNext_ + 1 : walkNext_ - 1;
            walkEnd_ = listed ? walkEnd_ + 1 : walkEnd_ - 1;
        } else if (listed ? object.listOrder_ <= walkLastOrder_ : index < walkEnd_) {
            // An object older than the walk can be inserted exactly at walkEnd_, so its order
            // number, not its index, decides whether the range grows.
            walkEnd_ = listed ? walkEnd_ + 1 : walkEnd_ - 1;
        }
    }
}

// The walk state is one set of members, so a hook called from here must not start another walk of
// the same scene.
template <class Call>
void Scene::Walk(std::vector<Object*>& list, Call&& call) {
    walked_ = &list;
    walkNext_ = 0;
    walkEnd_ = list.size();
    walkLastOrder_ = nextListOrder;
    // The size test ends the walk when Unload has cleared the list, since that leaves both indices
    // as they were.
    while (walkNext_ < walkEnd_ && walkNext_ < list.size()) {
        if (walkNext_ + kPrefetchAhead < list.size()) Prefetch(*list[walkNext_ + kPrefetchAhead]);
        // Stepping on before the call makes the running object count as passed: one at index 2
        // that unlists itself brings walkNext_ from 3 back to 2, where its follower now is.
        Object* o = list[walkNext_++];
        if (o->enabled_ && o->started_ && !o->destroyed_) call(*o);
    }
    walked_ = nullptr;
}

template <class Pick>
void Scene::Forget(Pick&& pick) {
    for (std::vector<Object*>* list : {&registry_, &unstarted_, &updaters_, &fixedUpdaters_, &lateUpdaters_}) {
        if (list == walked_) {
            // The walk under way goes on from the same object.
            std::size_t before = 0;
            std::size_t inside = 0;
            // Counted before remove_if moves anything. With walkNext_ 3 and walkEnd_ 6, picks at 1
            // and 4 give before 1 and inside 1, so the walk goes on from 2 and ends at 4.
            for (std::size_t i = 0; i < list->size() && i < walkEnd_; ++i) {
                if (!pick((*list)[i])) continue;
                if (i < walkNext_) ++before; else ++inside;
            }
            walkNext_ -= before;
            walkEnd_ -= before + inside;
        }
        list->erase(std::remove_if(list->begin(), list->end(), pick), list->end());
    }
}

// Two passes, so the whole subtree has its dependencies before any object in it is switched on.
void Scene::Bring(Object& object) {
    ForSubtree(object, [&](Object& o) {
        if (!o.injected_) {
            o.injected_ = true;
            o.InjectDependencies(*container_);
        }
    });
    ForSubtree(object, [&](Object& o) {
        if (!o.destroyed_ && o.activeInHierarchy_) o.SetEnabledState(true);
    });
}

void Scene::AddRoot(std::shared_ptr<Object> object) {
    Object& ref = *object;
    ref.SetParentPointer(nullptr);
    roots_.push_back(std::move(object));
    Register(ref);
    // Bring reads activeInHierarchy_, so the refresh has to come first. A scene not yet live
    // leaves the rest to Activate.
    ref.RefreshActiveInHierarchy();
    if (live_) Bring(ref);
}

void Scene::Adopt(Object& object) {
    Register(object);
    if (live_) Bring(object);
}

std::shared_ptr<Object> Scene::TakeRoot(Object& object) {
    std::shared_ptr<Object> kept = ReleaseRoot(object);
    if (kept == nullptr) return nullptr;
    std::vector<Object*> leaving;
    ForSubtree(object, [&](Object& o) { leaving.push_back(&o); });
    Forget([&](Object* o) { return std::find(leaving.begin(), leaving.end(), o) != leaving.end(); });
    return kept;
}

// Gives up ownership only; the registry and hook lists still point at the object, so the caller
// has to keep the result alive.
std::shared_ptr<Object> Scene::ReleaseRoot(Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const std::shared_ptr<Object>& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::shared_ptr<Object> kept = std::move(*it);
    roots_.erase(it);
    object.NoteHierarchyChange();
    return kept;
}

void Scene::KeepAsRoot(std::shared_ptr<Object> object) {
    Object& ref = *object;
    ref.SetParentPointer(nullptr);
    roots_.push_back(std::move(object));
    ref.RefreshActiveInHierarchy();
}

// Marks nothing itself: ProcessDestroyed releases by destroyed_, which must be set elsewhere.
void Scene::QueueDestroy(Object& object) { pendingDestroy_.push_back(&object); }

void Scene::Activate() {
    if (live_) return;
    // Set before the loops, so objects that hooks create meanwhile are brought in by AddRoot or
    // Adopt; the copy below does not hold them.
    live_ = true;
    const std::vector<Object*> objects = registry_;
    for (Object* o : objects) {
        if (!o->injected_) {
            o->injected_ = true;
            o->InjectDependencies(*container_);
        }
    }
    for (Object* o : objects) {
        if (!o->destroyed_ && o->activeInHierarchy_) o->SetEnabledState(true);
    }
}

void Scene::StartPending() {
    if (!startsDue_) return;
    // Cleared first: an object a Start enables sets it again.
    startsDue_ = false;
    if (unstarted_.empty()) return;
    // Objects that a Start adds lie past this count and wait for the next call; the loop's second
    // bound covers a list that a Start made shorter.
    const std::size_t count = unstarted_.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < count && i < unstarted_.size(); ++i) {
        Object* o = unstarted_[i];
        if (o->enabled_ && !o->started_ && !o->destroyed_) {
            // Set without a Start hook too, as Walk skips objects that have not started.
            o->started_ = true;
            anyStarted = true;
            if ((o->hooks_ & Object::kStartHook) != 0) o->Start();
        }
    }
    // Objects wait here until they start; those made meanwhile stay.
    if (anyStarted) {
        unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                        [](const Object* o) { return o->started_; }),
                         unstarted_.end());
    }
}

void Scene::UpdateAll(const FrameTime& time) {
    Walk(updaters_, [&](Object& o) { o.Update(time); });
}

void Scene::FixedUpdateAll(const FrameTime& time) {
    Walk(fixedUpdaters_, [&](Object& o) { o.FixedUpdate(time); });
}

void Scene::LateUpdateAll(const FrameTime& time) {
    Walk(lateUpdaters_, [&](Object& o) { o.LateUpdate(time); });
}

void Scene::ProcessDestroyed() {
    if (pendingDestroy_.empty()) return;
    // OnDisable and OnDestroy may queue more objects, so batches are taken until none is left.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        for (Object* o : batch) {
            if (o->enabled_) {
                // Cleared before the call, so an object queued twice is not disabled twice.
                o->enabled_ = false;
                o->OnDisable();
            }
            if (o->awakened_) {
                o->awakened_ = false;
                o->OnDestroy();
            }
        }
    }
    Forget([](const Object* o) { return o->destroyed_; });
    // Release destroyed objects from their parents (children go with them).
    std::vector<std::shared_ptr<Object>> released;
    for (auto it = roots_.begin(); it != roots_.end();) {
        if ((*it)->destroyed_) {
            // Moved into released instead of freed here, so that no destructor runs while roots_
            // or a children_ list is being walked.
            released.push_back(std::move(*it));
            it = roots_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Object*> stack;
    for (const auto& r : roots_) stack.push_back(r.get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        auto& kids = o->children_;
        for (auto it = kids.begin(); it != kids.end();) {
            if ((*it)->destroyed_) {
                released.push_back(std::move(*it));
                it = kids.erase(it);
            } else {
                stack.push_back(it->get());
                ++it;
            }
        }
    }
    for (auto& r : released) r->SetParentPointer(nullptr);
    released.clear();
}

void Scene::Unload() {
    // Copy: OnDisable and OnDestroy may create or destroy objects.
    const std::vector<Object*> objects = registry_;
    // All objects in the copy are marked before the first hook runs, and all are disabled before
    // the first OnDestroy.
    for (Object* o : objects) {
        if (!o->destroyed_) {
            o->destroyed_ = true;
            ++o->disableCount_;
        }
    }
    for (Object* o : objects) {
        if (o->enabled_) {
            o->enabled_ = false;
            o->OnDisable();
        }
    }
    for (Object* o : objects) {
        if (o->awakened_) {
            o->awakened_ = false;
            o->OnDestroy();
        }
    }
    // Plain pointers go first, as clearing roots_ below may free the objects. A second Unload, as
    // from the destructor, then finds nothing to do.
    registry_.clear();
    unstarted_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    lateUpdaters_.clear();
    walked_ = nullptr;
    pendingDestroy_.clear();
    startsDue_ = false;
    roots_.clear();
    Object::NoteAnyHierarchyChange();
    live_ = false;
}

}  // namespace engine
