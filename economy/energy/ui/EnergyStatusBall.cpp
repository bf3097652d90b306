/*
 * Drives one animator bool from the player's energy: true at exactly 0 while the mechanic is on,
 * false otherwise. Construct must supply the handles before Initialize subscribes; the change
 * event and UpdateState both end in EnergyValueChanged, so the rule lives in one place. The
 * switcher is read only when an energy value is applied, so flipping it shows after the next
 * change or UpdateState.
 */
#include "economy/energy/ui/EnergyStatusBall.h"

#include "engine/di/Container.h"

namespace game {

EnergyStatusBall::EnergyStatusBall(std::string name) : Object(std::move(name)) {}

EnergyStatusBall::~EnergyStatusBall() = default;

void EnergyStatusBall::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void EnergyStatusBall::Construct(PlayerEnergy& playerEnergy, PlayerEnergyMechanicSwitcher* mechanic) {
    energy_ = playerEnergy.GetHandle<PlayerEnergy>();
    if (mechanic != nullptr) mechanic_ = mechanic->GetHandle<PlayerEnergyMechanicSwitcher>();
}

engine::Animator& EnergyStatusBall::EnsureAnimator() {
    // The animator field is public and may be empty or replaced, so the bool is looked for again
    // at each use.
    if (animator == nullptr) animator = std::make_shared<engine::Animator>();
    if (!animator->HasParameter(kShowParameter)) animator->AddBool(kShowParameter);
    return *animator;
}

void EnergyStatusBall::Initialize() {
    // Dropping the old connection first lets Initialize run again without handling each change
    // twice.
    connections_.DisconnectAll();
    if (PlayerEnergy* energy = energy_.Get()) {
        connections_ += energy->OnEnergyValueChanged.Subscribe(
            [this](PlayerEnergy&, std::int32_t value) { EnergyValueChanged(value); });
    }
    UpdateState();
}

void EnergyStatusBall::UpdateState() {
    const PlayerEnergy* energy = energy_.Get();
    if (energy == nullptr) return;
    EnergyValueChanged(energy->Energy());
}

void EnergyStatusBall::EnergyValueChanged(std::int32_t energy) {
    // Without the energy mechanic there is no energy to run out of.
    const PlayerEnergyMechanicSwitcher* mechanic = mechanic_.Get();
    const bool mechanicOn = mechanic == nullptr || mechanic->IsMechanicEnabled();
    EnsureAnimator().SetBool(kShowParameter, mechanicOn && energy == 0);
}

bool EnergyStatusBall::IsShown() const {
    return animator != nullptr && animator->HasParameter(kShowParameter) && animator->GetBool(kShowParameter);
}

void EnergyStatusBall::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game
