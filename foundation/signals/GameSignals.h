#pragma once

#include "engine/di/Installer.h"
#include "engine/signal/SignalBus.h"

namespace game {

// Declares the game's 28 signals on the bus in their fixed order, then the
// analytics signal AnalyticsSignal last. A type not declared here cannot be
// fired or subscribed to.
void DeclareGameSignals(engine::SignalBus& bus);

// Binds a new signal bus, owned by the container, with every game signal declared.
class GameSignalsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace game
