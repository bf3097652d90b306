#pragma once

#include "engine/signal/Event.h"

namespace game {

template <class Signature>
class DelegateWrap;

// A shared holder of a component's callback, so that an object handed the
// holder early still reaches the callback that is current later. The
// component raises Delegate when the event happens; others subscribe to it
// with scoped connections. Share it as a std::shared_ptr<DelegateWrap<...>>.
template <class... Args>
class DelegateWrap<void(Args...)> {
public:
    DelegateWrap() = default;

    engine::Event<Args...> Delegate;
};

}  // namespace game
