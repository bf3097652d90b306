#pragma once

namespace engine {
class SignalBus;
}

namespace game {

class ProgressManager;
class UnitDatabase;
struct UnitCreatedData;

// The first doll of each kind: when a room makes a doll the progress has not
// opened yet (a closed offer box aside), it is opened, counted as a new
// highest merge and announced with its chain for the unlock panel.
class WorldUnitDiscovery {
public:
    void Bind(engine::SignalBus& signalBus, const UnitDatabase& units, ProgressManager& progress);
    // A room made a doll.
    void OnUnitCreated(const UnitCreatedData& created);

private:
    engine::SignalBus* bus_ = nullptr;
    const UnitDatabase* units_ = nullptr;
    ProgressManager* progress_ = nullptr;
};

}  // namespace game
