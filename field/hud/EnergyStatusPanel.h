#pragma once

#include <string>

#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/Text.h"

namespace game {

// The energy counter of the bottom bar: the energy and its maximum, and
// while it is below the maximum the time to the next regeneration.
class EnergyStatusPanel : public engine::Object, public IEnergyStatusUI {
public:
    explicit EnergyStatusPanel(std::string name = "EnergyStatus");
    ~EnergyStatusPanel() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the energy and, when bound, its regeneration.
    void Construct(PlayerEnergy& playerEnergy, PlayerEnergyRegenerator* playerEnergyRegenerator);

    // The counter's texts; each may be none. Set before the scene starts.
    engine::Handle<engine::ui::Text> energyText;
    engine::Handle<engine::ui::Text> timerText;

    // Starts following the energy; the energy service calls it once the energy is set up.
    void Initialize() override;
    // Writes the texts from the energy now.
    void Refresh();

protected:
    void OnDestroy() override;

private:
    engine::Handle<PlayerEnergy> energy_;
    engine::Handle<PlayerEnergyRegenerator> regenerator_;
    int shownEnergy_ = -1;
    int shownMax_ = -1;
    int shownMinutes_ = -1;
    int shownSeconds_ = -1;
    engine::ConnectionGroup connections_;
};

}  // namespace game
