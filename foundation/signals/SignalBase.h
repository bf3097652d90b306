#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/RecycledMemory.h"
#include "engine/signal/Connection.h"
#include "engine/signal/SignalBus.h"

namespace game {

// The base of signals about one object, their owner: a doll, a room, the
// world. A raiser builds a new signal for each firing, from the data record
// and the owner. The record is kept by shared value, so the signal may be
// declared while the record's type is still incomplete. The records are
// recycled blocks: a firing costs no allocation.
template <class T, class TOwner>
class SignalBase {
public:
    using ValueType = T;
    using OwnerType = TOwner;
    using Handler = std::function<void(const SignalBase&)>;

    template <class TValue>
        requires std::constructible_from<T, TValue&&>
    SignalBase(TValue&& value, engine::Handle<TOwner> owner)
        : value_(std::allocate_shared<const T>(engine::RecyclingAllocator<T>(), std::forward<TValue>(value))),
          owner_(std::move(owner)) {}

    // The data record.
    [[nodiscard]] const T& Value() const { return *value_; }
    // The object the fact is about.
    [[nodiscard]] const engine::Handle<TOwner>& Owner() const { return owner_; }

    // A handler that runs onRun with the signal's record only when the
    // listener's collection holds the signal's owner at the moment of firing.
    // The collection is kept by reference, so owners added or removed later
    // count at once; it must outlive the subscription (declare the connection
    // after it). It may be a list of owners, a set, or a dictionary keyed by
    // owner (HashMap, or a std::map ordered by HandleOwnerLess).
    template <class TCollection>
    static Handler CreateRunDelegate(const TCollection& collection, std::function<void(const T&)> onRun) {
        return [&collection, onRun = std::move(onRun)](const SignalBase& signal) {
            if (onRun && Holds(collection, signal.Owner())) onRun(signal.Value());
        };
    }

private:
    template <class TCollection>
    static bool Holds(const TCollection& collection, const engine::Handle<TOwner>& owner) {
        if constexpr (requires { collection.ContainsKey(owner); }) {
            return collection.ContainsKey(owner);
        } else if constexpr (requires { collection.contains(owner); }) {
            return collection.contains(owner);
        } else {
            return std::find(collection.begin(), collection.end(), owner) != collection.end();
        }
    }

    std::shared_ptr<const T> value_;
    engine::Handle<TOwner> owner_;
};

// Orders handles by the object they refer to, so that owners can key a
// std::map or std::set; a handle keeps its place after its object is gone.
struct HandleOwnerLess {
    template <class T>
    bool operator()(const engine::Handle<T>& a, const engine::Handle<T>& b) const {
        return a.Lifetime().owner_before(b.Lifetime());
    }
};

// Subscribes onRun to the owner signal TSignal for the owners the collection
// holds (see SignalBase::CreateRunDelegate). The subscription lasts while the
// returned connection lives.
template <class TSignal, class TCollection>
[[nodiscard]] engine::Connection SubscribeForOwners(engine::SignalBus& bus, const TCollection& collection,
                                                    std::function<void(const typename TSignal::ValueType&)> onRun) {
    return bus.Subscribe<TSignal>(TSignal::CreateRunDelegate(collection, std::move(onRun)));
}

}  // namespace game
