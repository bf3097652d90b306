#pragma once

#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// What ends a tutorial step: it listens only while its step is current.
class ITutorialSignal {
public:
    virtual ~ITutorialSignal() = default;
    virtual void Subscribe(engine::SignalBus& signalBus) = 0;
    // Stops listening; nothing happens when it was not listening.
    virtual void TryUnsubscribe(engine::SignalBus& signalBus) = 0;
    virtual bool Subscribed() const = 0;
};

using TutorialTriggers = std::vector<std::shared_ptr<ITutorialSignal>>;

// A signal of type T on the bus; the payload may be ignored.
template <class T>
class TutorialSignal final : public ITutorialSignal {
public:
    explicit TutorialSignal(std::function<void(const T&)> callback) : callback_(std::move(callback)) {}
    explicit TutorialSignal(std::function<void()> callback)
        : callback_([callback = std::move(callback)](const T&) { callback(); }) {}

    void Subscribe(engine::SignalBus& signalBus) override {
        connection_ = signalBus.Subscribe<T>(callback_);
    }
    void TryUnsubscribe(engine::SignalBus&) override { connection_.Disconnect(); }
    bool Subscribed() const override { return connection_.Connected(); }

    static TutorialTriggers MakeSignalList(std::function<void()> callback) {
        return {std::make_shared<TutorialSignal>(std::move(callback))};
    }

private:
    std::function<void(const T&)> callback_;
    engine::Connection connection_;
};

// An event of a window or control (the unlock panel's Closed, a guide's
// completion); the signal bus is not used. The event must outlive the step.
template <class... Args>
class TutorialAction final : public ITutorialSignal {
public:
    TutorialAction(std::function<void(Args...)> callback, engine::Event<Args...>& event)
        : callback_(std::move(callback)), event_(&event) {}

    void Subscribe(engine::SignalBus&) override { connection_ = event_->Subscribe(callback_); }
    void TryUnsubscribe(engine::SignalBus&) override { connection_.Disconnect(); }
    bool Subscribed() const override { return connection_.Connected(); }

    static TutorialTriggers MakeActionList(std::function<void(Args...)> callback, engine::Event<Args...>& event) {
        return {std::make_shared<TutorialAction>(std::move(callback), event)};
    }

private:
    std::function<void(Args...)> callback_;
    engine::Event<Args...>* event_;
    engine::Connection connection_;
};

}  // namespace game
