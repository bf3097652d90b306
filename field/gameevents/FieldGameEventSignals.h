#pragma once

#include "economy/gameevents/IGameEventSignals.h"

namespace engine::di {
class Container;
}

namespace game {

// The signal counters' facts, heard on the signal bus of a scene's
// container: MergedSignal, UnitUnboxedSignal, UnitCreatedSignal and
// UnitOpenedSignal. The bus is looked up when a counter starts listening,
// since a scene's objects are wired before its bus is installed.
class FieldGameEventSignals final : public IGameEventSignals {
public:
    // The container (and its bus) must outlive every connection handed out.
    explicit FieldGameEventSignals(engine::di::Container& container) : container_(container) {}

    engine::Connection Listen(const SignalGameEventData& selector, std::function<void()> count) override;

private:
    engine::di::Container& container_;
};

}  // namespace game
