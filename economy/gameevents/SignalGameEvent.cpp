/*
 * Checks the selector's kind, then listens for its facts and counts each one towards the target.
 * An unknown kind ends in removal, while missing signals only log an error and leave the event in
 * place.
 */
#include "economy/gameevents/SignalGameEvent.h"

#include "economy/gameevents/IGameEventSignals.h"

namespace game {

void SignalGameEvent::InitEvent() {
    data_.type = EGameEventType::Signal;
    const SignalGameEventData selector = data_.signalEventData;
    switch (selector.signalType) {
        case EGameEventSignalType::MergeUnitCount:
        case EGameEventSignalType::UnboxUnitCount:
        case EGameEventSignalType::CreateUnitCount:
        case EGameEventSignalType::CreateUnitLevelCount:
        case EGameEventSignalType::OpenUnitCount:
        case EGameEventSignalType::MergeUnitLevelCount:
            break;
        default:
            Remove();
            return;
    }
    if (gameSignals_ == nullptr) {
        engine::log::Error("The signal game event \"" + data_.id + "\" has no game signals and counts nothing");
        return;
    }
    signal_ = gameSignals_->Listen(selector, [this] { Count(); });
}

void SignalGameEvent::Count() {
    if (data_.value < data_.targetValue) {
        ++data_.value;
        RaiseUpdated(data_.value);
    }
    // A record that starts at its target skips the step above and finishes on the first fact.
    // Disconnecting first keeps later facts from finishing it again.
    if (data_.value >= data_.targetValue) {
        signal_.Disconnect();
        RaiseFinished(data_.value);
    }
}

}  // namespace game
