#pragma once

#include <memory>

namespace engine {

// A reference to a scene object that knows when the object is gone. Get()
// answers null once the object has been destroyed, even before its memory is
// released at the end of the frame.
//
// Scene objects live on the game's thread: a handle asks whether its object
// is still held (a plain read) and then answers the pointer it keeps, rather
// than taking a share of the object for each question.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<T>& object) : object_(object), raw_(object.get()) {}
    explicit Handle(std::weak_ptr<T> object) : object_(std::move(object)), raw_(object_.lock().get()) {}

    // The object, or null when it was destroyed (or never set).
    T* Get() const {
        if (raw_ == nullptr || object_.expired() || raw_->IsDestroyed()) return nullptr;
        return raw_;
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
    void Reset() {
        object_.reset();
        raw_ = nullptr;
    }
    // The lifetime token that other facilities (colliders, tweens) watch.
    std::weak_ptr<void> Lifetime() const { return object_; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return !a.object_.owner_before(b.object_) && !b.object_.owner_before(a.object_);
    }

private:
    std::weak_ptr<T> object_;
    T* raw_ = nullptr;
};

}  // namespace engine
