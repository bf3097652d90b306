/*
 * Runs a one-step lesson on the bottom bar's spawn button. Launch locks the controls, stops the
 * spawn service and enters SpawnFirstBox. There two separate signals do the work: the bar button's
 * click raises the fill, and ButtonTaped checks whether the fill is high enough to place a unit
 * and move to End. End restores the controls and reports completion, while Finish does the
 * restoring when the lesson stops early. Construct must run before InitStateMachine, which uses
 * the bus and the spawn button, and the machine must exist before Launch.
 */
#include "engine/di/Container.h"
#include "tutorial/spawnbox/SpawnBoxTutorial.h"

#include "data/remote/IRemoteValues.h"
#include "economy/analytics/TutorialStagePassedSignal.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/WorldController.h"
#include "shell/windows/queue/CounterService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/ControlLocator.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/steps/TutorialUtility.h"

namespace game {

void SpawnBoxTutorial::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void SpawnBoxTutorial::Construct(engine::SignalBus& signalBus, CounterService* counterService,
                                 BottomBarController* bottomBarController, SpawnButton* spawnButton,
                                 SpawnService* spawnService, FingerController* fingerController,
                                 TutorialUtility* utility, MessageService* messageService,
                                 const IRemoteValues* remoteValues) {
    bus_ = &signalBus;
    counters_ = counterService;
    bottomBar_ = bottomBarController;
    spawnButton_ = spawnButton;
    spawnService_ = spawnService;
    finger_ = fingerController;
    utility_ = utility;
    messages_ = messageService;
    remote_ = remoteValues;
}

float SpawnBoxTutorial::SpawnStartPoints() const {
    const std::int64_t points = remote_ != nullptr ? remote_->GetLongValue("spawn_points") : kDefaultSpawnPoints;
    // Values from 1 to 10000 are taken as they are; 0, a negative number or 20000 gives 10. The
    // result is therefore never zero, which the division in ChangeSpawnButtonFillAmount relies on.
    return static_cast<float>(points > 0 && points <= 10000 ? points : kDefaultSpawnPoints);
}

bool SpawnBoxTutorial::CanLaunch() const {
    if (!Initialized() || launcher_ == nullptr || !launcher_->IsCompleted(ETutorialType::Merge)) return false;
    // Steps 0 and 1 are None and SpawnFirstBox, so a lesson saved at a later step does not start
    // again.
    if (LastStep() != 0 && LastStep() != 1) return false;
    // The room is asked for on each call, so a change of room is noticed. One free cell is not
    // enough, two are.
    GridRoomController* room = params_.currentRoom ? params_.currentRoom() : nullptr;
    if (room == nullptr || room->FreeCells().size() < 2) return false;
    // Without a counter service no window counts as open.
    return counters_ == nullptr || (counters_->GetCounter(ECounterType::CoreWindow) == 0 &&
                                    counters_->GetCounter(ECounterType::Popup) == 0);
}

bool SpawnBoxTutorial::CanFinish() const { return data_ != nullptr && data_->completed; }

void SpawnBoxTutorial::Launch() {
    launched_ = true;
    if (bottomBar_ != nullptr) {
        // The spawn button is enabled after the call for the whole bar, since the lesson cannot go
        // on without it.
        bottomBar_->SetInteractableAll(false, EDownBarButtonType::Book);
        bottomBar_->SetInteractable(EDownBarButtonType::Spawn, true);
    }
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    builder_->ChangeState(SpawnBoxTutorialState::SpawnFirstBox);
}

void SpawnBoxTutorial::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

void SpawnBoxTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    machine.AddStateWithEnter({SpawnBoxTutorialState::None, [] { LogNoneState(); }, {}, {}});
    TutorialTriggers taps;
    // Without a spawn button the trigger list stays empty, and the step is entered with nothing to
    // listen to.
    if (spawnButton_ != nullptr) {
        taps = TutorialAction<float>::MakeActionList([this](float) { OnButtonTaped(); }, spawnButton_->ButtonTaped);
    }
    machine.AddStateWithEnter({SpawnBoxTutorialState::SpawnFirstBox, [this] { EnterSpawnFirstBox(); }, taps, {}});
    machine.AddStateWithEnter({SpawnBoxTutorialState::End, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

void SpawnBoxTutorial::PointAtSpawnButton() {
    if (finger_ == nullptr || bottomBar_ == nullptr) return;
    const auto button = bottomBar_->GetButton(EDownBarButtonType::Spawn);
    const auto center = button ? ControlLocator::CenterOf(button->button.Get()) : std::nullopt;
    // With no centre to point at, the finger is left as it was. Otherwise a button at (540, 200)
    // puts the finger at (540, 90) with the default offset.
    if (!center) return;
    finger_->Display().SetCanvasPosition({center->x + fingerOffset.x, center->y + fingerOffset.y});
}

void SpawnBoxTutorial::EnterSpawnFirstBox() {
    Stage("8");
    // Both counters start over, so taps from an earlier entry do not count towards this one.
    fill_ = 0.0f;
    taps_ = 0;
    if (messages_ != nullptr) {
        // Stage 9 is reported from the message's callback, not on entering the step.
        messages_->ShowMessage(messages_->Keys().messagesForPlayer.learningHowToCreateBoxes, "", [this] { Stage("9"); });
        messages_->SetPrinterPosition(EMessagePosition::Upper);
    }
    PointAtSpawnButton();
    if (finger_ != nullptr) finger_->StartPulseAnimation();
    if (bottomBar_ != nullptr) bottomBar_->SetInteractable(EDownBarButtonType::Spawn, true);
    if (spawnButton_ != nullptr) {
        spawnButton_->SetIsRoomFull(false);
        spawnButton_->SetMaxPoints(SpawnStartPoints());
        spawnButton_->SetFillAmount(0.0f);
    }
    // The tutorial's own share per click, on the bar's spawn button.
    click_.Disconnect();
    if (bottomBar_ != nullptr) {
        if (const auto button = bottomBar_->GetButton(EDownBarButtonType::Spawn)) {
            if (engine::ui::Button* spawn = button->button.Get()) {
                // The old subscription was dropped above, so entering the step twice does not
                // count a click twice. The lambda holds this, and both Restore and Finish
                // disconnect it.
                click_ = spawn->OnClick().Subscribe([this] { ChangeSpawnButtonFillAmount(); });
            }
        }
    }
}

void SpawnBoxTutorial::ChangeSpawnButtonFillAmount() {
    // Counted in whole taps, so that the shown fill never drifts by rounding.
    ++taps_;
    const float points = SpawnStartPoints();
    // With 10 points three taps show 3 / 10 = 0.3.
    fill_ = static_cast<float>(taps_) / points;
    if (spawnButton_ != nullptr) spawnButton_->SetFillAmount(fill_);
    // With few taps the shown fill never passes the mark: the timers take over.
    if (taps_ >= static_cast<int>(points) && spawnService_ != nullptr && !spawnService_->ActiveSelf()) {
        spawnService_->SetActive(true);
    }
}

void SpawnBoxTutorial::OnButtonTaped() {
    // The fill is read back from the button, not from fill_, so a fill set by something else
    // counts as well. With 10 points nine taps give 0.9, which is not past the mark, and ten give
    // 1.0; the small margin absorbs float rounding.
    if (spawnButton_ == nullptr || spawnButton_->FillAmount() <= kBoxFill + 1e-4f) return;
    WorldController* world = params_.world ? params_.world() : nullptr;
    if (world != nullptr) {
        ++boxesPlaced_;
        world->SpawnUnit();
    }
    // The lesson ends even when there is no world to place a unit in, so the player is not held in
    // this step.
    builder_->ChangeState(SpawnBoxTutorialState::End);
}

// Only a finger already shown is moved, so a hidden one is not brought back from here.
void SpawnBoxTutorial::Update(const engine::FrameTime&) {
    // The bar may be laid out anew (a language, a safe area): the finger follows.
    if (builder_ != nullptr && builder_->Current() == SpawnBoxTutorialState::SpawnFirstBox && finger_ != nullptr &&
        finger_->Shown()) {
        PointAtSpawnButton();
    }
}

// Undoes what Launch and the step changed. Clearing launched_ makes a later Finish stop early, so
// the controls are not released a second time.
void SpawnBoxTutorial::Restore() {
    launched_ = false;
    click_.Disconnect();
    if (spawnButton_ != nullptr) spawnButton_->SetFillAmount(1.0f);
    if (finger_ != nullptr) {
        finger_->Hide();
        finger_->RightHand();
    }
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(true, EDownBarButtonType::Book);
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
}

void SpawnBoxTutorial::EnterEnd() {
    Stage("10");
    Restore();
    // Marked before the finish is announced, so listeners run with the tutorial already marked and
    // the controls free.
    MarkAsCompleted();
    InvokeFinished();
}

void SpawnBoxTutorial::Finish() {
    click_.Disconnect();
    // A lesson that was not launched, or has already restored, must not touch controls that
    // another tutorial may have locked since. The dialogue is thus hidden only when the lesson is
    // cut short.
    if (!launched_) return;
    Restore();
    if (messages_ != nullptr) messages_->HideDialog();
}

}  // namespace game
