#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/core/FieldPhysics.h"
#include "field/merge/Mergeable.h"
#include "field/units/ECharacterState.h"
#include "field/units/UnitAnimationController.h"
#include "field/units/UnitInitParams.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/statemachine/State.h"
#include "foundation/time/Timer.h"

namespace game {

// One doll on the field. It sits in a cell of its room, may be closed in a
// box that a touch opens, can be tapped for gold, dragged and merged. It
// decides nothing about cells or merges: it turns input into state changes
// and signals, and its room reacts. Its behaviour is a state machine over
// ECharacterState; its saved state is the UnitData it shares with its room.
//
// Presentation is not the doll's business: views read the state below (the
// sprite kind, shadow, level label, countdown, arrival and drag), and are
// told when it changes.
class UnitController : public engine::Object {
public:
    // The experience a merge grants.
    static constexpr double kExperienceByMerge = 1.0;
    // The collider of a doll, in the units of its cell.
    static constexpr float kColliderSize = 0.9f;

    explicit UnitController(std::string name = "Unit");
    ~UnitController() override;

    using engine::Object::SetLocalPosition;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus, the UTC clock of the countdown, and (when bound)
    // the field's physics and the game's sounds.
    void Construct(engine::SignalBus& signalBus, const engine::IClock& clock, FieldPhysics* physics,
                   GameSounds* sounds);

    // Called once by the room right after it made the doll.
    void Init(UnitInitParams params);

    // Input: a tap by the player, a touch (the press on a box, the swipe
    // trail), an automatic tap (the idle-income wave).
    void Tap();
    void Touch();
    void AutoTap();
    // Opens the box (also used by offers and the automatic box opener).
    void Unbox();

    // The drag cycle, driven by the touch router.
    void StartDrag();
    void Drag();
    void FinishMove();
    // Ends the drag where the doll is now (the touch router finishes the move).
    void InterruptMove();

    // Forces a state; the room uses it to start a merge.
    void ChangeState(ECharacterState state);
    // Places the doll in its holding cell and records the cell's coordinate.
    void SetLocalPosition(float x, float y, Int2 cell);
    // Puts the doll back at the centre of its holding cell.
    void ResetLocalPosition();
    // Records the coordinate of the cell that now holds the doll, before any
    // flight there has ended.
    void SetGridPosition(Int2 cell);

    // Offer popups pause a box's countdown while they are open.
    void SetIsTimerPaused(bool paused);
    void SetIsAvailable(bool available);
    // Gives the doll a countdown (a new one of the given length, if any).
    void StartUnitTimer(std::optional<float> seconds = std::nullopt);
    // Advances the countdown by an absence or a frame step.
    void AdvanceCountdown(double seconds);
    // Raises the vanish signal.
    void Disappear(bool byTimer);

    // Raised by InterruptMove; the touch router ends its drag.
    engine::Event<UnitController&> UnitMoveInterrupted;

    bool IsMovable() const { return isMovable_; }
    bool IsDragged() const { return isDragged_; }
    bool IsAvailable() const { return data_->isAvailable; }
    EBoxType GetBoxType() const { return data_->boxType; }
    const std::string& GetUnitId() const { return data_->data.id; }
    bool IsOfferBox() const { return data_->isOfferBox; }
    bool IsTimer() const { return data_->isTimer; }
    bool IsHasAllocatedCell() const { return data_->isHasAllocatedCell; }
    const UnitData& Data() const { return *data_; }
    const std::shared_ptr<UnitData>& SharedData() const { return data_; }
    Mergeable& GetMergeable() { return mergeable_; }
    const Mergeable& GetMergeable() const { return mergeable_; }
    int GetLevel() const { return data_->level; }
    bool IsState(ECharacterState state) const { return data_->state == state; }
    bool IsTimerPaused() const { return isTimerPaused_; }
    // Whether the open doll's collider, or the box's, catches presses now.
    bool IsUnitColliderOn() const { return unitColliderOn_ && revealed_; }
    bool IsBoxColliderOn() const { return boxColliderOn_ && revealed_; }

    // The room marks a doll that flies to its cell; it is not chosen for a
    // merge, swap or replacement meanwhile.
    bool IsInFlight() const { return inFlight_; }
    void SetInFlight(bool inFlight) {
        if (inFlight_ == inFlight) return;
        inFlight_ = inFlight;
        LookChanged();
    }
    // A merge result stays hidden, and untouchable, while the merging dolls
    // fly onto its cell.
    bool IsRevealed() const { return revealed_; }
    void SetRevealed(bool revealed);

    // What the views show.
    // The doll is drawn as a black shadow (unavailable).
    bool IsInShadow() const { return inShadow_; }
    bool IsLevelLabelShown() const { return levelLabelShown_; }
    // The 1-based level as inline digit sprites, at most two digits.
    std::string LevelLabel() const;
    // The countdown display is shown, with its ring fill and its text.
    bool IsCountdownShown() const { return countdownShown_; }
    float CountdownFill() const { return countdownFill_; }
    const std::string& CountdownText() const { return countdownText_; }
    const Timer& CountdownTimer() const { return *timer_; }
    const UnitAnimationController& Animation() const { return animation_; }
    // A view that sleeps while the doll looks the same is woken by the doll
    // at each change of what the views read (the one last given).
    void WakeOnLookChange(engine::Object& view) { lookWatcher_ = view.GetHandle(); }

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void BuildStateMachine();
    void EnterInBox();
    void EnterIdle();
    void EnterMerge();
    void SetColliders(bool unitOn, bool boxOn);
    void ApplyColliders();
    void RaiseTapped(bool isBox, bool isAuto);
    void RaiseDataChanged(bool incomeChanged);
    void OnMerged(const MergedData& merged);
    void OnCountdownFinished();
    void StopUnitTimer();
    void RefreshCountdown();
    void PlaySound(std::string_view name);
    // Sets a trigger of the doll's animator, which the next update takes.
    void Trigger(std::string_view trigger);
    // What the views read changed: the sleeping view looks again.
    void LookChanged() {
        if (engine::Object* view = lookWatcher_.Get()) view->Wake();
    }

    engine::SignalBus* bus_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    FieldPhysics* physics_ = nullptr;
    GameSounds* sounds_ = nullptr;

    std::shared_ptr<UnitData> data_;
    std::shared_ptr<const RoomData> roomData_;
    Mergeable mergeable_;
    std::unique_ptr<state_machine::State<ECharacterState>> root_;
    std::optional<Timer> timer_;
    UnitAnimationController animation_;
    engine::Handle<UnitController> self_;
    engine::ConnectionGroup connections_;
    engine::Connection timerFinished_;
    engine::Handle<engine::Object> lookWatcher_;

    FieldPhysics::ColliderHandle collider_ = 0;
    bool unitColliderOn_ = false;
    bool boxColliderOn_ = false;

    bool isMovable_ = false;
    bool isDragged_ = false;
    bool isTimerPaused_ = false;
    bool inFlight_ = false;
    bool revealed_ = true;
    bool inShadow_ = false;
    bool levelLabelShown_ = false;
    bool countdownShown_ = false;
    float countdownFill_ = 0.0f;
    std::string countdownText_;
    bool initialized_ = false;
};

}  // namespace game
