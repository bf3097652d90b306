/*
 * Plays a one-time tutorial message and reports its start, the end of the message and the next
 * close of the level-up window as separate analytics stages.
 */
#include "economy/level/FirstLevelUpLine.h"

#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/level/ILevelUpWindow.h"
#include "economy/level/IMessagePrinter.h"
#include "engine/signal/SignalBus.h"
#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

void FirstLevelUpLine::Bind(engine::SignalBus& signalBus, IMessagePrinter* messages, ILevelUpWindow* levelUpWindow) {
    bus_ = &signalBus;
    messages_ = messages;
    window_ = levelUpWindow;
}

void FirstLevelUpLine::Play() {
    if (played_ || bus_ == nullptr) return;
    // Set before the first signal goes out, so a handler that leads back here cannot start the
    // line twice.
    played_ = true;
    engine::SignalBus* bus = bus_;
    bus->Fire<AnalyticsSignal>(TutorialStagePassedSignal("15"));
    if (messages_ != nullptr) {
        messages_->ShowMessage(messageKey_, [bus] { bus->Fire<AnalyticsSignal>(TutorialStagePassedSignal("16")); });
        messages_->SetPrinterPositionDown();
    }
    if (window_ != nullptr) {
        windowClosed_ = window_->SubscribeClosed([this] {
            bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal("17"));
            // Ends the subscription after one close, so later closes do not report the stage
            // again.
            windowClosed_.Disconnect();
        });
    }
}

}  // namespace game
