#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "engine/animator/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"

namespace game {

// The empty-energy mark by the spawn button: its animator's bool "Show" is
// on while the energy is 0 and off after any gain.
class EnergyStatusBall : public engine::Object, public IEnergyStatusBall {
public:
    // The animator parameter that shows the mark.
    static constexpr const char* kShowParameter = "Show";

    explicit EnergyStatusBall(std::string name = "EnergyStatusBall");
    ~EnergyStatusBall() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // The mark shows only while the energy mechanic is on (when the switch is bound).
    void Construct(PlayerEnergy& playerEnergy, PlayerEnergyMechanicSwitcher* mechanic);

    // The mark's animator; one with a "Show" bool is made when none is set.
    std::shared_ptr<engine::Animator> animator;

    // Starts following the energy, then applies it now.
    void Initialize() override;
    void UpdateState() override;
    // An animation event at the end of the mark's clip; nothing to do.
    void LastAnimationFrame() {}

    // Whether the mark is shown now.
    bool IsShown() const override;

protected:
    void OnDestroy() override;

private:
    void EnergyValueChanged(std::int32_t energy);
    engine::Animator& EnsureAnimator();

    engine::Handle<PlayerEnergy> energy_;
    engine::Handle<PlayerEnergyMechanicSwitcher> mechanic_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
