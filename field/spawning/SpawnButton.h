#pragma once

#include <string>

#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/energy/ISpawnButtonEnergyView.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/render/Material.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "field/spawning/IEnergyStoreWindow.h"
#include "field/spawning/IEvilSpiritEvents.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

namespace game {

// The big button in the middle of the bottom bar. It shows the current
// room's spawn countdown as a ring and the taps still needed as a number,
// turns each tap into a push of that countdown (ButtonTaped, which the spawn
// service hears), shows when the room is full, and shows the energy status.
// An evil spirit may sit on it: the button then stops spawning, shows the
// spirit and its health, and passes taps on the spirit on.
//
// This is the button's state; its view reads it every frame.
class SpawnButton : public engine::Object, public ISpawnButtonEnergyView {
public:
    explicit SpawnButton(std::string name = "SpawnButton");
    ~SpawnButton() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus and, when bound, the energy, the window manager,
    // the evil spirits, the energy store, the energy switch, the sounds and
    // the empty-energy mark (told when a spirit sits down or leaves).
    void Construct(engine::SignalBus& signalBus, PlayerEnergy* playerEnergy, WindowManager* windowManager,
                   IEvilSpiritEvents* evilSpiritService, IEnergyStoreWindow* playerEnergyStore,
                   PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher, GameSounds* sounds,
                   IEnergyStatusBall* energyStatusBall);

    // A tap by the player (false) or an automatic tap of the spawn service (true).
    void Tap(bool isAutoTap);
    // Shows the countdown's progress (0 at its start, 1 at its end).
    void SetFillAmount(float fill);
    // The countdown's length in points.
    void SetMaxPoints(float maxPoints) { maxPoints_ = maxPoints; }
    // Shows the room as full: a full ring, no counter, the room-full label.
    void SetIsRoomFull(bool isRoomFull);
    // The look of the button's pictures (grey while the bar is switched off); none restores it.
    void SetViewMaterial(engine::render::MaterialRef material) { viewMaterial_ = std::move(material); }
    // Shows or hides the energy status with the energy mechanic.
    void SetIsEnergyMechanicEnabled(bool isEnabled) override;
    // The player taps the spirit sitting on the button.
    void TapEvilSpirit();

    // Raised with the countdown's length for every tap that reaches the spawn service.
    engine::Event<float> ButtonTaped;
    // Raised with the spirit's place on the button for every tap on the spirit.
    engine::Event<engine::Vec2> OnEvilSpiritTaped;
    // Raised for every tap that spawns: the view plays the tap effect.
    engine::Event<> TapEffect;

    // What the view shows.
    // The countdown's length in points.
    float MaxPoints() const { return maxPoints_; }
    // The ring's fill, from one half (a new countdown) to full.
    float FillAmount() const { return ringFill_; }
    // Whether the room is full, and so whether the counter shows.
    bool IsRoomFull() const { return isRoomFull_; }
    bool IsCounterShown() const { return !isRoomFull_; }
    // The taps still needed.
    int Counter() const { return counter_; }
    // The counter as text, the room-full label, and whether energy limits spawning.
    const std::string& CounterText() const { return counterText_; }
    bool IsRoomFullTextShown() const { return isRoomFull_; }
    bool IsEnergyMechanicEnabled() const { return isEnergyMechanicEnabled_; }
    // Shown while the mechanic is on, no spirit sits on the button and no full-screen window is open.
    bool IsEnergyStatusShown() const { return energyStatusShown_; }
    // Whether the empty-energy mark shows (no energy left, no spirit on the button).
    bool IsEmptyEnergyMarkShown() const {
        return statusBall_ != nullptr && statusBall_->IsShown() && !isBlockedByEvilSpirit_;
    }
    // Whether a spirit sits on the button, and whether it is a boss.
    bool IsBlockedByEvilSpirit() const { return isBlockedByEvilSpirit_; }
    bool IsEvilSpiritBoss() const { return isEvilSpiritBoss_; }
    // The look of the spirit up, or of the last one while it dissolves.
    const EvilSpiritLook& SpiritLook() const { return spiritLook_; }
    // Raised when a spirit leaves the button: the view dissolves it.
    engine::Event<> SpiritGone;
    // The spirit's health, 0 to 1, and its text "current/maximum".
    float SpiritHealth() const { return spiritHealth_; }
    const std::string& SpiritHealthText() const { return spiritHealthText_; }
    // The look of the button's pictures; none is their own.
    const engine::render::MaterialRef& ViewMaterial() const { return viewMaterial_; }
    // Where the spirit sits, for the tap report; the view keeps it current.
    engine::Vec2 spiritIconPosition{};

protected:
    void OnDestroy() override;

private:
    bool IsEnergyEmpty() const;
    void UpdateEnergyInfoState();
    void OnSpiritSpawned(bool isBoss);
    void OnSpiritDestroyed();
    void OnSpiritHealthChanged(float value, float maximum);
    void SetSpiritActive(bool blocked);

    engine::SignalBus* bus_ = nullptr;
    engine::Handle<PlayerEnergy> energy_;
    engine::Handle<WindowManager> windows_;
    IEnergyStoreWindow* store_ = nullptr;
    IEnergyStatusBall* statusBall_ = nullptr;
    IEvilSpiritEvents* spirits_ = nullptr;
    EvilSpiritLook spiritLook_;
    GameSounds* sounds_ = nullptr;

    float maxPoints_ = 2.0f;
    bool isRoomFull_ = false;
    bool isBlockedByEvilSpirit_ = false;
    bool isEvilSpiritBoss_ = false;
    bool isEnergyMechanicEnabled_ = false;
    bool energyStatusShown_ = false;
    int underlayWindows_ = 0;
    float ringFill_ = 0.5f;
    int counter_ = -1;
    std::string counterText_;
    float spiritHealth_ = 0.0f;
    std::string spiritHealthText_;
    engine::render::MaterialRef viewMaterial_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
