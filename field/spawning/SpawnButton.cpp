/*
 * Decides what a tap on the spawn button does and keeps the state it shows: ring, countdown text,
 * energy status and spirit health. A tap passes the spirit, energy and full-room checks in that
 * order before ButtonTaped reports it. The energy status depends on the mechanic switch, the
 * spirit and the open underlay windows, so a change of one of them runs UpdateEnergyInfoState.
 * Construct makes the subscriptions that keep this state current, and OnDestroy drops them.
 */
#include "field/spawning/SpawnButton.h"

#include <charconv>
#include <cmath>

#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "field/core/FieldSounds.h"
#include "foundation/signals/WindowSignals.h"

namespace game {

SpawnButton::SpawnButton(std::string name) : Object(std::move(name)) {}

SpawnButton::~SpawnButton() = default;

void SpawnButton::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void SpawnButton::Construct(engine::SignalBus& signalBus, PlayerEnergy* playerEnergy, WindowManager* windowManager,
                            IEvilSpiritEvents* evilSpiritService, IEnergyStoreWindow* playerEnergyStore,
                            PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher, GameSounds* sounds,
                            IEnergyStatusBall* energyStatusBall) {
    bus_ = &signalBus;
    if (playerEnergy != nullptr) energy_ = playerEnergy->GetHandle<PlayerEnergy>();
    if (windowManager != nullptr) windows_ = windowManager->GetHandle<WindowManager>();
    store_ = playerEnergyStore;
    statusBall_ = energyStatusBall;
    spirits_ = evilSpiritService;
    sounds_ = sounds;
    if (playerEnergyMechanicSwitcher != nullptr) {
        isEnergyMechanicEnabled_ = playerEnergyMechanicSwitcher->IsMechanicEnabled();
    }

    connections_.DisconnectAll();
    // A new event drops the listeners of an earlier Construct, so outside listeners must subscribe
    // after this call.
    ButtonTaped = engine::Event<float>();
    connections_ += ButtonTaped.Subscribe([this](float) { FieldSounds::Play(sounds_, GameSounds::Tap, this); });
    if (evilSpiritService != nullptr) {
        connections_ += evilSpiritService->SpiritSpawned().Subscribe([this](bool isBoss) { OnSpiritSpawned(isBoss); });
        connections_ += evilSpiritService->SpiritDestroyed().Subscribe([this] { OnSpiritDestroyed(); });
        connections_ += evilSpiritService->SpiritHealthChanged().Subscribe(
            [this](float value, float maximum) { OnSpiritHealthChanged(value, maximum); });
    }
    if (windowManager != nullptr) {
        connections_ += windowManager->OnUnderlayWindowOpened.Subscribe([this](window_module::IWindow&, int count) {
            underlayWindows_ = count;
            UpdateEnergyInfoState();
        });
        connections_ += windowManager->OnUnderlayWindowClosed.Subscribe([this](const std::string&, int count) {
            underlayWindows_ = count;
            UpdateEnergyInfoState();
        });
        // The events report only later changes, so windows already open are counted here.
        underlayWindows_ = windowManager->GetOpenedUnderlayWindowsCount();
    }
    UpdateEnergyInfoState();
}

bool SpawnButton::IsEnergyEmpty() const {
    const PlayerEnergy* energy = energy_.Get();
    // Without an energy service the energy does not count as empty, so taps are not held back.
    return energy != nullptr && energy->Energy() <= 0;
}

void SpawnButton::Tap(bool isAutoTap) {
    WindowManager* windows = windows_.Get();
    // Read before CloseAll, which would hide that a window was open. A manual tap without energy
    // that closes a window stops there and does not queue the store as well.
    const bool anyWindowOpen = windows != nullptr && windows->IsAnyWindowOpened();
    if (!isAutoTap) {
        if (windows != nullptr) windows->CloseAll();
        if (bus_ != nullptr) bus_->Fire(AllClosedSignal{});
    }
    if (isBlockedByEvilSpirit_) return;
    const bool noEnergy = isEnergyMechanicEnabled_ && IsEnergyEmpty();
    if (noEnergy && !anyWindowOpen && !isAutoTap) {
        if (store_ != nullptr && !store_->IsActive()) store_->EnqueueShow();
        return;
    }
    if (noEnergy || isRoomFull_) return;
    TapEffect.Invoke();
    ButtonTaped.Invoke(maxPoints_);
}

// Example: with 10 points and a fill of 0.25, the ceiling of 7.5 shows 8 and the ring stands at
// 0.625, as the fill maps onto its upper half. A fill of 1 leaves 0, so the ring and text keep
// their last state.
void SpawnButton::SetFillAmount(float fill) {
    const float remaining = std::ceil((1.0f - fill) * maxPoints_);
    if (!(remaining >= 1.0f)) return;
    ringFill_ = fill * 0.5f + 0.5f;
    const int counter = static_cast<int>(remaining);
    if (counter != counter_) {
        counter_ = counter;
        // The whole seconds left, written in place: the countdown changes every second.
        char digits[16];
        // The longest 32-bit number takes 11 characters, so 16 suffice; no closing zero is
        // written, hence the end pointer below.
        const auto written = std::to_chars(digits, digits + sizeof digits, counter);
        counterText_.assign(digits, written.ptr);
    }
}

void SpawnButton::SetIsRoomFull(bool isRoomFull) {
    isRoomFull_ = isRoomFull;
    // Releasing the room leaves the ring as it is until the next accepted SetFillAmount.
    if (isRoomFull) ringFill_ = 1.0f;
}

void SpawnButton::SetIsEnergyMechanicEnabled(bool isEnabled) {
    isEnergyMechanicEnabled_ = isEnabled;
    UpdateEnergyInfoState();
}

void SpawnButton::UpdateEnergyInfoState() {
    energyStatusShown_ = isEnergyMechanicEnabled_ && !isBlockedByEvilSpirit_ && underlayWindows_ <= 0;
}

// --- The evil spirit --------------------------------------------------------

void SpawnButton::SetSpiritActive(bool blocked) {
    // Set first, because UpdateEnergyInfoState reads the flag.
    isBlockedByEvilSpirit_ = blocked;
    UpdateEnergyInfoState();
    if (statusBall_ != nullptr) statusBall_->UpdateState();
}

void SpawnButton::OnSpiritSpawned(bool isBoss) {
    isEvilSpiritBoss_ = isBoss;
    if (spirits_ != nullptr) spiritLook_ = spirits_->CurrentSpiritLook();
    SetSpiritActive(true);
}

void SpawnButton::OnSpiritDestroyed() {
    // Kept because SetSpiritActive clears the flag; a reset with no spirit up must not raise
    // SpiritGone.
    const bool wasUp = isBlockedByEvilSpirit_;
    isEvilSpiritBoss_ = false;
    SetSpiritActive(false);
    if (wasUp) SpiritGone.Invoke();
}

void SpawnButton::OnSpiritHealthChanged(float value, float maximum) {
    spiritHealth_ = value;
    // The value is a share of the maximum: 0.25 of 200 reads 50/200.
    spiritHealthText_ = engine::text::Format("{0:0}/{1:0}", maximum * value, maximum);
}

void SpawnButton::TapEvilSpirit() {
    if (!isBlockedByEvilSpirit_) return;
    OnEvilSpiritTaped.Invoke(spiritIconPosition);
}

void SpawnButton::OnDestroy() {
    connections_.DisconnectAll();
    SpiritGone = engine::Event<>();
    ButtonTaped = engine::Event<float>();
}

}  // namespace game
