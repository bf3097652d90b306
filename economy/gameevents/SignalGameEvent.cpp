#include "economy/gameevents/SignalGameEvent.h"

#include "foundation/signals/ProgressSignals.h"
#include "foundation/signals/RoomSignals.h"
#include "foundation/signals/UnitSignals.h"

#include <functional>

namespace game {

void SignalGameEvent::InitEvent() {
    data_.type = EGameEventType::Signal;
    const SignalGameEventData selector = data_.signalEventData;
    if (signalBus_ == nullptr) {
        engine::log::Error("The signal game event \"" + data_.id + "\" has no signal bus and counts nothing");
        return;
    }
    engine::SignalBus& bus = *signalBus_;
    switch (selector.signalType) {
        case EGameEventSignalType::MergeUnitCount:
            signal_ = bus.Subscribe<MergedSignal>(std::function<void()>([this] { Count(); }));
            break;
        case EGameEventSignalType::UnboxUnitCount:
            signal_ = bus.Subscribe<UnitUnboxedSignal>(std::function<void()>([this] { Count(); }));
            break;
        case EGameEventSignalType::CreateUnitCount:
            signal_ = bus.Subscribe<UnitCreatedSignal>(std::function<void()>([this] { Count(); }));
            break;
        case EGameEventSignalType::CreateUnitLevelCount:
            signal_ = bus.Subscribe<UnitCreatedSignal>([this, level = selector.signalParam](const UnitCreatedSignal& s) {
                if (s.Value().level == level) Count();
            });
            break;
        case EGameEventSignalType::OpenUnitCount:
            signal_ = bus.Subscribe<UnitOpenedSignal>(std::function<void()>([this] { Count(); }));
            break;
        case EGameEventSignalType::MergeUnitLevelCount:
            signal_ = bus.Subscribe<MergedSignal>([this, level = selector.signalParam](const MergedSignal& s) {
                if (s.level == level) Count();
            });
            break;
        default:
            Remove();
            break;
    }
}

void SignalGameEvent::Count() {
    if (data_.value < data_.targetValue) {
        ++data_.value;
        RaiseUpdated(data_.value);
    }
    if (data_.value >= data_.targetValue) {
        signal_.Disconnect();
        RaiseFinished(data_.value);
    }
}

}  // namespace game
