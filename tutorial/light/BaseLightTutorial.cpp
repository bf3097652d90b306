/*
 * Runs one light tutorial through the states None, Stage and End. Launch enters Stage, where
 * EnterStage shows the lines and the finger, and Update keeps the finger on its target. Closing
 * the last line raises onStepEnd_, as does the first update when there are no lines; that moves
 * the machine to End, which finishes the tutorial and tells the launcher. Finish can also come
 * while the stage is still on, so flags record what is showing and whether the closing action is
 * still owed.
 */
#include "tutorial/light/BaseLightTutorial.h"

#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "shell/windows/queue/CounterService.h"

namespace game {

void BaseLightTutorial::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BaseLightTutorial::Construct(engine::SignalBus& signalBus, FingerController* finger,
                                  CounterService* counterService, MessageService* messageService) {
    bus_ = &signalBus;
    finger_ = finger;
    counters_ = counterService;
    messages_ = messageService;
}

bool BaseLightTutorial::CanLaunch() const {
    // A tutorial without a launch condition never starts.
    if (!Initialized() || !params_.launchCondition || !params_.launchCondition()) return false;
    if (launcher_ != nullptr && launcher_->SomeTutorialIsLaunched()) return false;
    // Without a counter service, windows and popups do not hold the launch back.
    return counters_ == nullptr ||
           (counters_->GetCounter(ECounterType::CoreWindow) == 0 && counters_->GetCounter(ECounterType::Popup) == 0);
}

bool BaseLightTutorial::CanFinish() const { return data_ != nullptr && data_->completed; }

void BaseLightTutorial::Launch() {
    // Set before the state change, because Finish cleans up the screen only when this flag is up.
    launched_ = true;
    builder_->ChangeState(LightTutorialState::Stage);
}

void BaseLightTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    machine.AddStateWithEnter({LightTutorialState::None, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter({LightTutorialState::Stage, [this] { EnterStage(); },
                               TutorialAction<>::MakeActionList(
                                   [this] {
                                       // The lines are over by now, so the flag is lowered to keep
                                       // Finish from hiding a dialogue box that is no longer this
                                       // tutorial's.
                                       lineShowing_ = false;
                                       RunEndAction();
                                       builder_->ChangeState(LightTutorialState::End);
                                   },
                                   onStepEnd_),
                               {}});
    machine.AddStateWithEnter({LightTutorialState::End, [this] {
                                   Finish();
                                   InvokeFinished();
                               },
                               {}, {}});
    machine.Build();
}

void BaseLightTutorial::EnterStage() {
    // Runs before the first line is shown, so the minigame's timer, for one, is already paused
    // when the text appears.
    if (params_.preliminaryAction) params_.preliminaryAction();
    // The closing action is owed from here on, even if the tutorial is forced to end before its
    // last line.
    endActionDue_ = static_cast<bool>(params_.actionAtTheEnd);
    if (messages_ != nullptr && !params_.messageKeys.empty()) {
        auto done = [this] { onStepEnd_.Invoke(); };
        if (params_.messageKeys.size() == 1) {
            messages_->ShowMessage(params_.messageKeys.front(), params_.characterName, done);
        } else {
            messages_->ShowMessages(params_.characterName, done, -1, params_.messageKeys);
        }
        messages_->SetPrinterPosition(params_.messagePosition);
        lineShowing_ = true;
    }
    pointing_ = params_.needFinger && finger_ != nullptr;
    if (pointing_) finger_->StartAnimation(params_.fingerAnimation);
}

void BaseLightTutorial::Update(const engine::FrameTime&) {
    if (builder_ == nullptr || builder_->Current() != LightTutorialState::Stage) return;
    // Nothing to say: the step is over at once.
    if (params_.messageKeys.empty()) {
        // Raised on an update and not in EnterStage, so the change to End does not begin inside
        // the change to Stage. The state check above then stops it from being raised again.
        onStepEnd_.Invoke();
        return;
    }
    if (!pointing_ || finger_ == nullptr) return;
    // The finger follows its target and hides while it is off screen.
    const std::optional<engine::Vec2> point = params_.fingerScreenPosition ? params_.fingerScreenPosition()
                                                                           : std::nullopt;
    if (point) {
        // The animation is started again only if the finger was hidden; restarting it on each
        // update would hold it at its beginning. The position is set every time, because the
        // target may move.
        if (!finger_->Shown()) finger_->Display().StartAnimation(params_.fingerAnimation);
        finger_->SetCanvasPosition(*point);
    } else if (finger_->Shown()) {
        finger_->Hide();
    }
}

void BaseLightTutorial::RunEndAction() {
    if (!endActionDue_) return;
    // Lowered before the call, so the action runs once per stage although both the step's end and
    // Finish ask for it.
    endActionDue_ = false;
    if (params_.actionAtTheEnd) params_.actionAtTheEnd();
}

void BaseLightTutorial::Finish() {
    // A forced end of a running light tutorial takes its line away and runs
    // its closing action (the minigame's timer goes on); an instance that
    // never launched leaves the screen alone.
    if (launched_) {
        if (pointing_ && finger_ != nullptr) finger_->Hide();
        if (lineShowing_ && messages_ != nullptr) messages_->HideDialog();
        RunEndAction();
    }
    // With the flags down, another Finish leaves the screen alone, where the dialogue box or
    // finger may by then serve another tutorial.
    pointing_ = false;
    lineShowing_ = false;
    launched_ = false;
    MarkAsCompleted();
}

}  // namespace game
