/*
 * Stands in for a window by turning a show request into an acceptance: EnqueueShow marks the
 * request, and the next Update fires LevelBonusAcceptedSignal and then tells the close listeners.
 */
#include "economy/level/LevelUpAcceptor.h"

#include "engine/log/Log.h"
#include "foundation/signals/ProgressSignals.h"

namespace game {

LevelUpAcceptor::LevelUpAcceptor(std::string name) : Object(std::move(name)) {}

void LevelUpAcceptor::Construct(engine::SignalBus& signalBus) { bus_ = &signalBus; }

void LevelUpAcceptor::Init(const std::map<std::string, std::string>& strings, const std::vector<LevelBonusDto>&,
                           const std::vector<LevelBonusDto>&) {
    const auto level = strings.find("PlayerLevel");
    level_ = level != strings.end() ? level->second : std::string();
}

engine::Connection LevelUpAcceptor::SubscribeClosed(std::function<void()> listener) {
    return closed_.Subscribe(std::move(listener));
}

void LevelUpAcceptor::Update(const engine::FrameTime&) {
    if (!pending_ || bus_ == nullptr) return;
    // Cleared before the signal goes out, so a show request made by one of its handlers is kept
    // for a later frame instead of being wiped.
    pending_ = false;
    ++accepted_;
    engine::log::Info("[LevelUp] Level " + level_ + " is taken with its rewards");
    bus_->Fire(LevelBonusAcceptedSignal{});
    closed_.Invoke();
}

}  // namespace game
