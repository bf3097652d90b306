#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/signal/Connection.h"
#include "engine/signal/ListenerList.h"
#include "engine/signal/TypeName.h"

namespace engine {

// The game-wide bus of typed signals. Every signal type is declared once at
// start; firing or subscribing to a type that was never declared is a
// programming error. Delivery is synchronous, in subscription order, per exact
// type, to a snapshot of the subscribers (as with Event); a handler may fire
// further signals, which are delivered at once, inside the outer firing.
class SignalBus {
public:
    SignalBus() = default;
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Makes T a signal of this bus. Declaring a type twice throws std::logic_error.
    template <class T>
    void Declare() {
        CheckSignalType<T>();
        if (indexByType_.contains(typeid(T))) {
            throw std::logic_error("Signal \"" + TypeName<T>() + "\" is already declared");
        }
        indexByType_.emplace(typeid(T), declarations_.size());
        declarations_.push_back({typeid(T), TypeName<T>(), std::make_shared<Listeners<T>>()});
    }

    // True when T was declared on this bus.
    template <class T>
    [[nodiscard]] bool IsDeclared() const {
        return indexByType_.contains(typeid(T));
    }

    // Delivers the signal to every current subscriber of exactly T before it
    // returns. Throws std::logic_error when T is not declared.
    template <class T>
    void Fire(const T& signal) {
        CheckSignalType<T>();
        const std::shared_ptr<detail::SlotList> held = ListenersOf(typeid(T), "fired", &TypeName<T>);
        static_cast<Listeners<T>&>(*held).Raise(signal);
    }

    // Subscribes a handler to T while the returned connection lives. Throws
    // std::logic_error when T is not declared. An empty handler subscribes nothing.
    template <class T>
    [[nodiscard]] Connection Subscribe(std::function<void(const T&)> handler) {
        CheckSignalType<T>();
        const std::shared_ptr<detail::SlotList> held = ListenersOf(typeid(T), "subscribed to", &TypeName<T>);
        if (!handler) {
            return {};
        }
        return static_cast<Listeners<T>&>(*held).Add(std::move(handler));
    }

    // Subscribes a handler that only needs to know that T was fired.
    template <class T>
    [[nodiscard]] Connection Subscribe(std::function<void()> handler) {
        if (!handler) {
            return Subscribe<T>(std::function<void(const T&)>());
        }
        return Subscribe<T>(std::function<void(const T&)>([handler = std::move(handler)](const T&) { handler(); }));
    }

    // The number of handlers subscribed to T now (0 when T is not declared).
    template <class T>
    [[nodiscard]] std::size_t SubscriberCount() const {
        const auto found = indexByType_.find(typeid(T));
        if (found == indexByType_.end()) {
            return 0;
        }
        return static_cast<const Listeners<T>&>(*declarations_[found->second].listeners).Count();
    }

    // How many signal types are declared.
    [[nodiscard]] std::size_t DeclaredCount() const { return declarations_.size(); }
    // The declared types, in the order of their declaration.
    [[nodiscard]] std::vector<std::type_index> DeclaredTypes() const;
    // The readable names of the declared types, in the order of their declaration.
    [[nodiscard]] std::vector<std::string> DeclaredNames() const;

private:
    template <class T>
    using Listeners = detail::ListenerList<const T&>;

    struct Declaration {
        std::type_index type;
        std::string name;
        std::shared_ptr<detail::SlotList> listeners;
    };

    template <class T>
    static constexpr void CheckSignalType() {
        static_assert(std::is_object_v<T> && std::is_same_v<T, std::remove_cv_t<T>>,
                      "a signal type is a plain object type, without const or reference");
    }

    // The listeners of a declared type; throws naming the type when it is not declared.
    std::shared_ptr<detail::SlotList> ListenersOf(std::type_index type, std::string_view action,
                                                  std::string (*typeName)()) const;

    std::vector<Declaration> declarations_;
    std::unordered_map<std::type_index, std::size_t> indexByType_;
};

}  // namespace engine
