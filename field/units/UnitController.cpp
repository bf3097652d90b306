/*
 * Runs one doll on the field, from closed box to open doll to the picture of a merge. Calls such
 * as Tap, Touch and Unbox become named events of a state machine whose handlers check
 * availability, while entering a state sets the colliders and the merge and move rights. The
 * lasting state lives in the shared data_, and what happens to the doll is reported over the
 * signal bus. Construct comes first, then Init, which builds the machine; until then the input
 * calls do nothing. Update plays the animation, runs the countdown and lets a resting doll sleep.
 */
#include "field/units/UnitController.h"

#include "engine/bignum/LargeNumber.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"
#include "field/analytics/UnitMergedSignal.h"
#include "field/core/FieldSounds.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "field/signals/UnitSignals.h"
#include "foundation/statemachine/StateMachineBuilder.h"

namespace game {

UnitController::UnitController(std::string name) : Object(std::move(name)), data_(std::make_shared<UnitData>()) {}

UnitController::~UnitController() = default;

void UnitController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Keeps plain pointers, so the collaborators must outlive the doll; OnDestroy still uses the
// physics. Call it before Init, which subscribes to the bus only if it is already set.
void UnitController::Construct(engine::SignalBus& signalBus, const engine::IClock& clock, FieldPhysics* physics,
                               GameSounds* sounds) {
    bus_ = &signalBus;
    clock_ = &clock;
    physics_ = physics;
    sounds_ = sounds;
    timer_.emplace(clock);
}

void UnitController::Init(UnitInitParams params) {
    // Without given data the doll keeps the fresh UnitData from its constructor.
    if (params.data) data_ = std::move(params.data);
    roomData_ = std::move(params.roomData);
    // Taken before anything below, because the merge part and the signals carry this handle.
    self_ = GetHandle<UnitController>();
    if (!timer_ && clock_ != nullptr) timer_.emplace(*clock_);

    mergeable_.Init(params.mergeNodeVo, params.chain, self_);
    connections_ += mergeable_.Merged.Subscribe([this](const MergedData& merged) { OnMerged(merged); });

    if (bus_ != nullptr) {
        // The length of a pause is fed to the countdown in one step, by the same path as a frame's
        // time.
        connections_ += bus_->Subscribe<GameUnpausedSignal>(std::function<void(const GameUnpausedSignal&)>(
            [this](const GameUnpausedSignal& signal) { AdvanceCountdown(TotalSeconds(signal.PauseTime())); }));
    }

    if (params.isTimer && timer_) {
        timerFinished_ = timer_->TimerFinished.Subscribe([this] { OnCountdownFinished(); });
        // Saved progress wins: the timer is loaded from the doll's data first, and takes the full
        // timerSeconds only if that leaves it uninitialised.
        timer_->Init(data_->timerData);
        if (!timer_->IsInitialized()) timer_->Init(params.timerSeconds);
        data_->timerData = timer_->GetData();
        data_->isTimer = true;
    }
    RefreshCountdown();

    animation_.Begin(data_->isSpawned);
    connections_ += animation_.UnitSpawned.Subscribe([this] {
        // Arrival counts once. The flag set here is also what lets a closed box answer taps.
        if (data_->isSpawned) return;
        data_->isSpawned = true;
        RaiseDataChanged(false);
    });

    if (physics_ != nullptr) {
        const engine::Vec2 size{kColliderSize, kColliderSize};
        collider_ = physics_->AddBox(*this, size, FieldLayers::Units);
        // Stays off until the state entered at the end of Init decides, together with the reveal,
        // whether the doll can be picked.
        physics_->SetEnabled(collider_, false);
    }

    BuildStateMachine();
    initialized_ = true;
    // Enters the state held in the data. For a doll loaded as Idle the stored state already
    // matches, so EnterIdle reports no income change.
    root_->ChangeState(data_->state);
}

void UnitController::BuildStateMachine() {
    root_ = state_machine::StateMachineBuilder<ECharacterState>()
                .State(ECharacterState::InBox)
                .Enter([this](auto&) { EnterInBox(); })
                .Event("OnClick",
                       [this](auto&) {
                           // A tap on a box needs the arrival to be over; a touch or an unboxing
                           // needs only availability.
                           if (!data_->isSpawned || !data_->isAvailable) return;
                           Trigger("Tapped");
                           PlaySound(FieldSounds::BoxOpen);
                           RaiseTapped(true, false);
                       })
                .Event("OnAutoClick",
                       [this](auto&) {
                           if (!data_->isSpawned || !data_->isAvailable) return;
                           Trigger("Tapped");
                           RaiseTapped(true, true);
                       })
                .Event("OnTouch",
                       [this](auto&) {
                           if (!data_->isAvailable) return;
                           // A touch opens an ordinary box, while an offer box only bounces. A
                           // direct call to Unbox opens either kind.
                           if (!data_->isOfferBox) {
                               Unbox();
                               return;
                           }
                           PlaySound(FieldSounds::BoxOpen);
                           Trigger("Tapped");
                       })
                .Event("OnUnbox",
                       [this](auto&) {
                           if (!data_->isAvailable) return;
                           PlaySound(FieldSounds::BoxOpen);
                           // The countdown stops before the box opens, so an open doll no longer
                           // vanishes by timer. The unboxed signal goes last, so its listeners
                           // find the doll already in Idle.
                           StopUnitTimer();
                           Trigger("Tapped");
                           root_->ChangeState(ECharacterState::Idle);
                           if (bus_ != nullptr) bus_->Fire(UnitUnboxedSignal(UnitUnboxedData(data_->level), self_));
                       })
                .End()
                .State(ECharacterState::Idle)
                .Enter([this](auto&) { EnterIdle(); })
                .Event("OnClick",
                       [this](auto&) {
                           if (!data_->isAvailable) return;
                           Trigger("Tapped");
                           RaiseTapped(false, false);
                       })
                .Event("OnAutoClick",
                       [this](auto&) {
                           if (!data_->isAvailable) return;
                           Trigger("Tapped");
                           RaiseTapped(false, true);
                       })
                .Event("OnDragged", [this](auto&) { Trigger("Dragged"); })
                .End()
                .State(ECharacterState::Merge)
                .Enter([this](auto&) { EnterMerge(); })
                .End()
                .Build();
}

void UnitController::EnterInBox() {
    inShadow_ = !data_->isAvailable;
    levelLabelShown_ = false;
    mergeable_.IsMergeble = false;
    isMovable_ = false;
    SetColliders(false, data_->isAvailable);
    data_->state = ECharacterState::InBox;
    // Only a doll that has not arrived yet plays the arrival; a saved box simply stands there.
    if (!data_->isSpawned) Trigger("Spawned");
    LookChanged();
}

void UnitController::EnterIdle() {
    inShadow_ = !data_->isAvailable;
    levelLabelShown_ = true;
    const bool available = data_->isAvailable;
    SetColliders(available, false);
    mergeable_.IsMergeble = available;
    isMovable_ = available;
    // Idle is also entered at load and when availability changes. The comparison lets only a real
    // change, such as InBox to Idle, report changed income.
    if (data_->state != ECharacterState::Idle) {
        data_->state = ECharacterState::Idle;
        RaiseDataChanged(true);
    }
    LookChanged();
}

void UnitController::EnterMerge() {
    isMovable_ = false;
    mergeable_.IsMergeble = false;
    data_->state = ECharacterState::Merge;
    // A merging doll is only the picture of a flight: nothing can pick it.
    SetColliders(false, false);
    LookChanged();
}

// Both flags are stored, not just applied, so that a later reveal can work out the collider again
// without entering the state anew.
void UnitController::SetColliders(bool unitOn, bool boxOn) {
    unitColliderOn_ = unitOn;
    boxColliderOn_ = boxOn;
    ApplyColliders();
}

void UnitController::ApplyColliders() {
    if (physics_ == nullptr) return;
    // The box's collider and the doll's are one shape: opening a box under
    // the swipe trail does not make the trail meet the doll anew.
    physics_->SetEnabled(collider_, (unitColliderOn_ || boxColliderOn_) && revealed_);
}

void UnitController::Trigger(std::string_view trigger) {
    animation_.SetTrigger(trigger);
    Wake();
}

void UnitController::SetRevealed(bool revealed) {
    revealed_ = revealed;
    // The animation stands still while the doll is hidden and the doll may be asleep, so a reveal
    // has to wake it.
    Wake();
    ApplyColliders();
    LookChanged();
}

void UnitController::Tap() {
    if (!initialized_) return;
    // A box plays its own sound in its OnClick handler, after the checks there, so a refused tap
    // on a box stays silent.
    if (!IsState(ECharacterState::InBox)) PlaySound(FieldSounds::Tap);
    root_->TriggerEvent("OnClick");
}

void UnitController::Touch() {
    if (!initialized_) return;
    if (!IsState(ECharacterState::InBox)) PlaySound(FieldSounds::Touch);
    root_->TriggerEvent("OnTouch");
}

// Automatic taps play no sound and reach the bus marked as automatic.
void UnitController::AutoTap() {
    if (!initialized_) return;
    root_->TriggerEvent("OnAutoClick");
}

void UnitController::Unbox() {
    if (!initialized_) return;
    root_->TriggerEvent("OnUnbox");
    // Sent even when an unavailable box stayed closed.
    RaiseDataChanged(true);
}

void UnitController::StartDrag() {
    if (!initialized_) return;
    root_->TriggerEvent("OnDragged");
    isDragged_ = true;
    LookChanged();
    if (bus_ != nullptr) bus_->Fire(UnitSignal(UnitSignalData(EUnitSignalType::StartDragged, self_), self_));
}

void UnitController::Drag() {
    if (bus_ != nullptr) bus_->Fire(UnitSignal(UnitSignalData(EUnitSignalType::Dragged, self_), self_));
}

void UnitController::FinishMove() {
    Trigger("DragFinished");
    // Cleared before the Moved signal, so its listeners see a doll that is no longer dragged.
    isDragged_ = false;
    LookChanged();
    if (bus_ != nullptr) bus_->Fire(UnitSignal(UnitSignalData(EUnitSignalType::Moved, self_), self_));
}

void UnitController::InterruptMove() {
    UnitMoveInterrupted.Invoke(*this);
    Trigger("DragFinished");
}

void UnitController::ChangeState(ECharacterState state) {
    if (!initialized_) return;
    root_->ChangeState(state);
    // Reports no income change, since EnterIdle sends its own signal when the doll really becomes
    // Idle.
    RaiseDataChanged(false);
}

void UnitController::SetLocalPosition(float x, float y, Int2 cell) {
    Object::SetLocalPosition({x, y, 0.0f});
    SetGridPosition(cell);
}

// Moves only the picture; the grid cell in the data stays as it is.
void UnitController::ResetLocalPosition() { Object::SetLocalPosition({0.0f, 0.0f, 0.0f}); }

void UnitController::SetGridPosition(Int2 cell) {
    // Putting a doll back into its own cell reports nothing.
    if (cell == data_->gridPosition) return;
    data_->gridPosition = cell;
    RaiseDataChanged(false);
}

void UnitController::SetIsTimerPaused(bool paused) {
    // While this is set, AdvanceCountdown drops the time it is given, from frames and from the end
    // of a pause alike, and it is not made up later.
    isTimerPaused_ = paused;
    if (!paused) RaiseDataChanged(false);
}

void UnitController::SetIsAvailable(bool available) {
    // The shadow, the colliders and the merge and move rights are derived from this flag in the
    // Enter steps, so it is set first and the state is then entered again.
    data_->isAvailable = available;
    if (initialized_) root_->ChangeState(data_->state);
    LookChanged();
    RaiseDataChanged(false);
}

void UnitController::StartUnitTimer(std::optional<float> seconds) {
    if (!timer_) return;
    // Init subscribes only for dolls that start with a countdown. The check covers the others
    // without subscribing twice, which would report one ending two times.
    if (!timerFinished_.Connected()) {
        timerFinished_ = timer_->TimerFinished.Subscribe([this] { OnCountdownFinished(); });
    }
    // Without a length the timer goes on from the progress it already holds.
    if (seconds) {
        timer_->Init(*seconds);
        data_->timerData = timer_->GetData();
    }
    data_->isTimer = true;
    // A doll without a countdown may be asleep, and a sleeping doll would not count down.
    Wake();
    RefreshCountdown();
    RaiseDataChanged(true);
}

void UnitController::StopUnitTimer() {
    // Leaves early for a doll without a countdown, so opening an ordinary box sends no extra
    // signal from here. Otherwise only the flag is cleared; the timer keeps its progress and its
    // connection.
    if (!data_->isTimer) return;
    data_->isTimer = false;
    countdownShown_ = false;
    LookChanged();
    RaiseDataChanged(true);
}

void UnitController::AdvanceCountdown(double seconds) {
    if (!timer_ || isTimerPaused_ || !data_->isTimer) return;
    // A finished timer gets no more time, so its ending is not reported again.
    if (!timer_->IsInitialized() || timer_->IsTimerFinished()) return;
    // The update may finish the countdown, and a listener of the disappearance may destroy this
    // doll. The handle is copied to a local because self_ would be gone with it; members are
    // touched again only if the doll is alive.
    const engine::Handle<UnitController> self = self_;
    timer_->Update(seconds);
    if (!self.Alive()) return;
    data_->timerData = timer_->GetData();
    RefreshCountdown();
}

void UnitController::RefreshCountdown() {
    if (!timer_) return;
    countdownShown_ = data_->isTimer && timer_->IsInitialized() && !timer_->IsTimerFinished();
    // The timer's fill grows with the time passed, while the doll shows what is left: 120 of 300
    // seconds give a fill of 0.4, a shown fill of 0.6 and the text 180.
    const float fill = timer_->TimerFillAmount();
    countdownFill_ = 1.0f - fill;
    const float remaining = (1.0f - fill) * timer_->TargetFloatSeconds();
    countdownText_ = engine::text::Format("{0:0}", remaining);
    LookChanged();
}

void UnitController::OnCountdownFinished() {
    // Refreshed before the disappearance is announced, as the doll may not exist afterwards.
    RefreshCountdown();
    Disappear(true);
}

// Only announces the disappearance; the doll does not remove itself.
void UnitController::Disappear(bool byTimer) {
    if (bus_ == nullptr) return;
    bus_->Fire(UnitDisappearedSignal(UnitDisappearedData(data_->level, data_->gridPosition, byTimer), self_));
}

std::string UnitController::LevelLabel() const {
    // Stored levels count from zero and the label from one, with one sprite per digit: level 11
    // becomes 12 and shows sprite 1, then sprite 2.
    const std::string digits = std::to_string(data_->level + 1);
    std::string label = "<sprite index=" + digits.substr(0, 1) + ">";
    if (digits.size() >= 2) label += "<sprite index=" + digits.substr(1, 1) + ">";
    return label;
}

void UnitController::RaiseTapped(bool isBox, bool isAuto) {
    if (bus_ == nullptr) return;
    bus_->Fire(UnitTappedSignal(UnitTappedData(data_->level, Position().XY(), data_->gridPosition, isBox, isAuto), self_));
}

void UnitController::RaiseDataChanged(bool incomeChanged) {
    if (bus_ != nullptr) bus_->Fire(UnitDataChangedSignal(incomeChanged));
}

void UnitController::OnMerged(const MergedData& merged) {
    PlaySound(FieldSounds::Merge);
    if (bus_ == nullptr) return;
    bus_->Fire(MergedSignal(merged, self_, data_->level, Position().XY()));
    std::string level;
    // The level is the part of the node id between its first and second dash, or up to the end if
    // there is no second: both "a-12-b" and "a-12" give "12". Without a node or a dash it stays
    // empty.
    if (merged.sourceNode != nullptr) {
        const std::string& id = merged.sourceNode->id;
        const std::size_t dash = id.find('-');
        if (dash != std::string::npos) {
            const std::size_t next = id.find('-', dash + 1);
            level = id.substr(dash + 1, next == std::string::npos ? std::string::npos : next - dash - 1);
        }
    }
    // Fired as the general AnalyticsSignal type, so that subscribers to that type receive it.
    bus_->Fire<AnalyticsSignal>(UnitMergedSignal(level, EAnalyticSystem::All));
    bus_->Fire(PlayerExpGainedSignal(engine::LargeNumber(kExperienceByMerge), true));
}

void UnitController::PlaySound(std::string_view name) { FieldSounds::Play(sounds_, name, this); }

void UnitController::Update(const engine::FrameTime& time) {
    if (!initialized_) return;
    // A hidden doll does not advance its animation, so its arrival plays, and counts as done, only
    // after the reveal.
    if (revealed_) {
        const int state = animation_.GetAnimator().CurrentStateId();
        animation_.Update(time.deltaTime);
        // The look is refreshed only when the animator has changed state, not on each frame.
        if (animation_.GetAnimator().CurrentStateId() != state) LookChanged();
    }
    // Unlike the animation, the countdown also runs while the doll is hidden.
    if (data_->isTimer) AdvanceCountdown(time.deltaTime);
    // A doll at rest (no countdown, its animator waiting for a trigger, or
    // hidden) has nothing to do each frame until a trigger, a countdown or
    // its reveal wakes it; the time of a state left only by a trigger is not
    // counted meanwhile, as nothing reads it.
    if (!data_->isTimer && (!revealed_ || animation_.GetAnimator().WaitsForTrigger())) SleepUntilWoken();
}

void UnitController::OnDestroy() {
    // The subscriptions capture this doll, so they are cut before the bus or the timer could call
    // into a destroyed object.
    connections_.DisconnectAll();
    timerFinished_.Disconnect();
    if (physics_ != nullptr) {
        physics_->Remove(collider_);
    }
}

}  // namespace game
