#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/signal/TypeName.h"

namespace engine::di {

class Installer;

namespace detail {

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// A type that can be bound: an object type without const, volatile or pointer.
template <class T>
inline constexpr bool IsBindable = std::is_object_v<T> && !std::is_pointer_v<T> && std::is_same_v<T, std::remove_cv_t<T>>;

// Construct parameters: `X&` or `const X&` must be bound; `X*` or `const X*`
// is optional and receives nullptr when X is not bound.
template <class P>
inline constexpr bool IsRequiredParameter =
    std::is_lvalue_reference_v<P> && !std::is_volatile_v<std::remove_reference_t<P>> &&
    IsBindable<std::remove_cvref_t<P>>;
template <class P>
inline constexpr bool IsOptionalParameter =
    std::is_pointer_v<P> && !std::is_volatile_v<std::remove_pointer_t<P>> &&
    IsBindable<std::remove_cv_t<std::remove_pointer_t<P>>>;

template <class... P>
struct ParameterList {};

template <class Method>
struct ConstructSignature;
template <class C, class R, class... P>
struct ConstructSignature<R (C::*)(P...)> {
    using Parameters = ParameterList<P...>;
};
template <class C, class R, class... P>
struct ConstructSignature<R (C::*)(P...) noexcept> {
    using Parameters = ParameterList<P...>;
};
template <class C, class R, class... P>
struct ConstructSignature<R (C::*)(P...) const> {
    using Parameters = ParameterList<P...>;
};
template <class C, class R, class... P>
struct ConstructSignature<R (C::*)(P...) const noexcept> {
    using Parameters = ParameterList<P...>;
};

// T has exactly one public, non-template member function named Construct.
template <class T>
concept HasConstructMethod =
    requires { &T::Construct; } && std::is_member_function_pointer_v<decltype(&T::Construct)>;

// T declares some member named Construct, of any kind or access: lookup in a
// class deriving from both T and the probe is then ambiguous.
struct ConstructProbe {
    void Construct();
};
template <class T>
struct ConstructProbeOf : T, ConstructProbe {};
template <class T>
concept NamesConstruct = std::is_class_v<T> && !std::is_final_v<T> && !requires { &ConstructProbeOf<T>::Construct; };

}  // namespace detail

// The dependency-injection container of one context (the project, a scene).
// It hands out bound objects by type, falling back to its parent container, and
// calls the `Construct` method of scene objects with every collaborator it takes.
// Resolving an unbound type, or binding a type twice in one container, is a
// programming error and throws std::logic_error naming the type.
class Container {
public:
    explicit Container(Container* parent = nullptr) : parent_(parent) {}
    // Destroys the objects this container owns, the newest first.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The container lookups fall back to, or nullptr.
    [[nodiscard]] Container* Parent() const { return parent_; }

    // Runs the installer's bindings on this container.
    void Install(Installer& installer);

    // Binds an existing object as the single instance of T. The container does
    // not own it: the caller keeps it alive as long as the container.
    template <class T>
        requires(!detail::IsSharedPtr<T>)
    void BindInstance(T& object) {
        CheckBindable<T>();
        Add(typeid(T), &TypeName<T>, Binding::Of(&object));
    }

    // For tests: puts an object of the test's own (not owned) in place of the
    // one the game binds to T later in this container. That later binding is
    // then passed over instead of being an error; the game itself never calls
    // this, so each of its bindings is still made exactly once.
    template <class T>
        requires(!detail::IsSharedPtr<T>)
    void Override(T& object) {
        CheckBindable<T>();
        if (overridden_.contains(typeid(T))) {
            throw std::logic_error("\"" + TypeName<T>() + "\" is already overridden in this container");
        }
        Add(typeid(T), &TypeName<T>, Binding::Of(&object));
        overridden_.insert(typeid(T));
    }

    // Binds an object the container owns from now on as the single instance of T.
    template <class T>
    void BindInstance(std::shared_ptr<T> object) {
        CheckBindable<T>();
        if (!object) {
            throw std::logic_error("Cannot bind \"" + TypeName<T>() + "\" to an empty pointer");
        }
        Add(typeid(T), &TypeName<T>, Binding::Of(object.get()));
        owned_.push_back(std::move(object));
    }

    // Binds T to an object the factory makes when T is first resolved; every
    // later resolve gives that same object, which the container owns.
    template <class T>
    void BindSingle(std::function<std::shared_ptr<T>()> factory) {
        CheckBindable<T>();
        if (!factory) {
            throw std::logic_error("Cannot bind \"" + TypeName<T>() + "\" to an empty factory");
        }
        Add(typeid(T), &TypeName<T>, Binding::MadeBy([this, factory = std::move(factory)]() -> void* {
            std::shared_ptr<T> made = factory();
            if (!made) {
                throw std::logic_error("The factory of \"" + TypeName<T>() + "\" made nothing");
            }
            void* instance = static_cast<void*>(made.get());
            owned_.push_back(std::move(made));
            return instance;
        }));
    }

    // Binds the contract to the very object TConcrete resolves to, which must
    // already be bound here or in a parent. The object is not made before it is needed.
    template <class TContract, class TConcrete>
    void BindAs() {
        CheckBindable<TContract>();
        CheckBindable<TConcrete>();
        static_assert(std::is_convertible_v<TConcrete*, TContract*>, "the concrete type must derive from the contract");
        if (!HasBinding<TConcrete>()) {
            throw std::logic_error("Cannot bind \"" + TypeName<TContract>() + "\" as \"" + TypeName<TConcrete>() +
                                   "\", which is not bound");
        }
        Add(typeid(TContract), &TypeName<TContract>, Binding::MadeBy([this]() -> void* {
            TContract* contract = &Resolve<TConcrete>();
            return static_cast<void*>(contract);
        }));
    }

    // Binds each contract to the given object (not owned), the very same object.
    template <class... TContracts, class TConcrete>
    void BindInstanceAs(TConcrete& object) {
        static_assert(sizeof...(TContracts) > 0, "name the contracts to bind");
        static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                      "the object must derive from every contract");
        (BindInstance<TContracts>(object), ...);
    }

    // The object bound to T here or in a parent, made now if it is lazy.
    // Throws std::logic_error naming T when nothing is bound.
    template <class T>
    T& Resolve() {
        if (T* found = TryResolve<T>()) {
            return *found;
        }
        throw std::logic_error("No binding for \"" + TypeName<T>() + "\"");
    }

    // The object bound to T here or in a parent, or nullptr.
    template <class T>
    T* TryResolve() {
        CheckBindable<T>();
        for (Container* container = this; container != nullptr; container = container->parent_) {
            if (void* found = container->LocalInstance(typeid(T))) {
                return static_cast<T*>(found);
            }
        }
        return nullptr;
    }

    // True when T is bound here or in a parent.
    template <class T>
    [[nodiscard]] bool HasBinding() const {
        CheckBindable<T>();
        for (const Container* container = this; container != nullptr; container = container->parent_) {
            if (container->bindings_.contains(typeid(T))) {
                return true;
            }
        }
        return false;
    }

    // Calls object.Construct(...) with every parameter resolved by type:
    // `X&` and `const X&` must be bound, `X*` gets nullptr when X is not.
    // Does nothing for a type without Construct.
    template <class T>
    void Inject(T& object) {
        if constexpr (detail::HasConstructMethod<T>) {
            InjectWith(object, typename detail::ConstructSignature<decltype(&T::Construct)>::Parameters{});
        } else {
            static_assert(!detail::NamesConstruct<T>,
                          "Construct must be a single public member function, neither overloaded nor a template");
        }
    }

private:
    struct Binding {
        void* instance = nullptr;     // the object, once there is one
        std::function<void*()> make;  // makes the object of a lazy binding
        bool making = false;          // make is running: guards against cycles

        static Binding Of(void* object) {
            Binding binding;
            binding.instance = object;
            return binding;
        }
        static Binding MadeBy(std::function<void*()> make) {
            Binding binding;
            binding.make = std::move(make);
            return binding;
        }
    };

    template <class T>
    static constexpr void CheckBindable() {
        static_assert(detail::IsBindable<T>, "bind and resolve plain object types, without const or pointer");
    }

    template <class T, class... P>
    void InjectWith(T& object, detail::ParameterList<P...>) {
        static_assert(((detail::IsRequiredParameter<P> || detail::IsOptionalParameter<P>) && ...),
                      "Construct takes each collaborator as X& or const X& (required) or X* (optional)");
        if constexpr (((detail::IsRequiredParameter<P> || detail::IsOptionalParameter<P>) && ...)) {
            // Braced initialisation resolves the parameters from left to right.
            std::tuple<P...> arguments{ResolveParameter<P>(&TypeName<T>)...};
            std::apply([&object](P... argument) { object.Construct(argument...); }, arguments);
        }
    }

    template <class P>
    P ResolveParameter(std::string (*consumer)()) {
        if constexpr (std::is_pointer_v<P>) {
            return TryResolve<std::remove_cv_t<std::remove_pointer_t<P>>>();
        } else {
            using X = std::remove_cvref_t<P>;
            if (X* found = TryResolve<X>()) {
                return *found;
            }
            throw std::logic_error("No binding for \"" + TypeName<X>() + "\", needed by \"" + consumer() +
                                   "::Construct\"");
        }
    }

    void Add(std::type_index type, std::string (*typeName)(), Binding binding);
    // The object bound to the type in this container alone, made if lazy; nullptr when unbound.
    void* LocalInstance(std::type_index type);

    Container* parent_;
    std::unordered_map<std::type_index, Binding> bindings_;
    // Types a test put its own object in for (Override).
    std::unordered_set<std::type_index> overridden_;
    std::vector<std::shared_ptr<void>> owned_;  // in the order they were bound or made
};

}  // namespace engine::di
