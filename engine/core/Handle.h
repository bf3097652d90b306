#pragma once

#include <memory>

namespace engine {

// A reference to a scene object that knows when the object is gone. Get()
// answers null once the object has been destroyed, even before its memory is
// released at the end of the frame.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<T> object) : object_(std::move(object)) {}

    // The object, or null when it was destroyed (or never set).
    T* Get() const {
        T* raw = object_.lock().get();
        if (raw == nullptr || raw->IsDestroyed()) return nullptr;
        return raw;
    }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // The same object seen as another type along its class hierarchy.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(std::dynamic_pointer_cast<U>(object_.lock()));
    }
    void Reset() { object_.reset(); }
    // The lifetime token that other facilities (colliders, tweens) watch.
    std::weak_ptr<void> Lifetime() const { return object_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.object_.owner_before(b.object_) && !b.object_.owner_before(a.object_);
    }

private:
    std::weak_ptr<T> object_;
};

}  // namespace engine
