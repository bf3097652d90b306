/*
 * Writes the energy count and the regeneration countdown into two texts. Construct only stores
 * handles; Initialize subscribes to the energy and its timer and draws the first state, and from
 * then on each signal leads to Refresh, which compares the current values with the last ones
 * written and sets a text only when they differ.
 */
#include "field/hud/EnergyStatusPanel.h"

#include "engine/di/Container.h"
#include "engine/text/Format.h"

namespace game {

EnergyStatusPanel::EnergyStatusPanel(std::string name) : Object(std::move(name)) {}

EnergyStatusPanel::~EnergyStatusPanel() = default;

void EnergyStatusPanel::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void EnergyStatusPanel::Construct(PlayerEnergy& playerEnergy, PlayerEnergyRegenerator* playerEnergyRegenerator) {
    energy_ = playerEnergy.GetHandle<PlayerEnergy>();
    if (playerEnergyRegenerator != nullptr) regenerator_ = playerEnergyRegenerator->GetHandle<PlayerEnergyRegenerator>();
}

void EnergyStatusPanel::Initialize() {
    connections_.DisconnectAll();
    if (PlayerEnergy* energy = energy_.Get()) {
        connections_ += energy->OnEnergyValueChanged.Subscribe([this](PlayerEnergy&, std::int32_t) { Refresh(); });
        connections_ += energy->OnMaxEnergyValueChanged.Subscribe([this](PlayerEnergy&, std::int32_t) { Refresh(); });
    }
    if (PlayerEnergyRegenerator* regenerator = regenerator_.Get()) {
        connections_ += regenerator->TimerUpdated.Subscribe([this](PlayerEnergyRegenerator&, const Timer&) { Refresh(); });
    }
    // The signals report later changes only, so the starting values are drawn here.
    Refresh();
}

void EnergyStatusPanel::Refresh() {
    const PlayerEnergy* energy = energy_.Get();
    if (energy == nullptr) return;
    engine::ui::Text* text = energyText.Get();
    // The remembered values start at -1, so a first 0/0 is still written; later timer ticks skip
    // this text while the energy stands.
    if (text != nullptr && (energy->Energy() != shownEnergy_ || energy->MaxEnergyValue() != shownMax_)) {
        shownEnergy_ = energy->Energy();
        shownMax_ = energy->MaxEnergyValue();
        text->SetText(engine::text::Format("{0}/{1}", shownEnergy_, shownMax_));
    }
    engine::ui::Text* timer = timerText.Get();
    if (timer == nullptr) return;
    const PlayerEnergyRegenerator* regenerator = regenerator_.Get();
    const bool counting = regenerator != nullptr && !energy->IsMax();
    // At full energy, or without a regenerator, the countdown is hidden and its last string kept.
    timer->SetActive(counting);
    if (!counting) return;
    const Timer& countdown = regenerator->GetTimer();
    // Ticks within the same second change nothing on screen.
    if (countdown.Minutes() == shownMinutes_ && countdown.Seconds() == shownSeconds_) return;
    shownMinutes_ = countdown.Minutes();
    shownSeconds_ = countdown.Seconds();
    timer->SetText(countdown.ToString(Timer::StringType::MinutesAndSeconds));
}

void EnergyStatusPanel::OnDestroy() { connections_.DisconnectAll(); }

}  // namespace game
