#pragma once

#include "engine/di/Installer.h"
#include "engine/signal/SignalBus.h"

namespace game {

// Declares the game's 28 signals on the bus in their fixed order, then the
// analytics signal AnalyticsSignal last. A type not declared here cannot be
// fired or subscribed to. Each module defines its own signal types
// (foundation/signals, economy/boosters, field/signals ...); the list is
// assembled here, where every module is known.
void DeclareGameSignals(engine::SignalBus& bus);

// Binds a new signal bus, owned by the container, with every game signal declared.
class GameSignalsInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace game
