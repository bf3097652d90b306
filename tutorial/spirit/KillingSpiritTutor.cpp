/*
 * Leads the player from an evil spirit to the reward in its popup, as a chain of states. The
 * popup's opening leaves TAP_TO_SPIRIT, the end of the spoken line leaves SHOW_RECEIVE_REWARD, and
 * the popup's closing leaves RECEIVE_REWARD for END. Update moves the finger each frame, and also
 * covers what the events cannot: a spirit that vanishes and a popup that closed too early. Launch
 * takes the locks and Finish releases them, with launched_ pairing the two. Construct must run
 * before InitStateMachine, which uses the bus and the popup.
 */
#include "engine/di/Container.h"
#include "tutorial/spirit/KillingSpiritTutor.h"

#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/goods/LootResource.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/spawning/SpawnService.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"
#include "loot/strip/UpgradeTable.h"
#include "shell/windows/queue/CounterService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/ControlLocator.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/steps/TutorialUtility.h"

namespace game {

void KillingSpiritTutor::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void KillingSpiritTutor::Construct(engine::SignalBus& signalBus, CounterService* counterService,
                                   UpgradeTable* upgradeTable, SpawnService* spawnService,
                                   MessageService* messageService, EvilSpiritPopup* evilSpiritPopup,
                                   FingerController* fingerController, EvilSpiritService* evilSpiritService,
                                   BottomBarController* bottomBarController, TutorialUtility* utility,
                                   ControlLocator* locator) {
    bus_ = &signalBus;
    counters_ = counterService;
    upgradeTable_ = upgradeTable;
    spawnService_ = spawnService;
    messages_ = messageService;
    popup_ = evilSpiritPopup;
    finger_ = fingerController;
    spirits_ = evilSpiritService;
    bottomBar_ = bottomBarController;
    utility_ = utility;
    locator_ = locator;
}

bool KillingSpiritTutor::PopupOpen() const {
    return popup_ != nullptr && popup_->GetActivatableState() == window_module::ActivatableState::Active;
}

bool KillingSpiritTutor::CanLaunch() const {
    if (!Initialized()) return false;
    // Without a counter service no window counts as open.
    const bool guard = counters_ == nullptr || (counters_->GetCounter(ECounterType::CoreWindow) == 0 &&
                                                counters_->GetCounter(ECounterType::Popup) == 0);
    // The saved step decides what must be on screen: the first steps need a living spirit, the
    // reward steps need its popup. Step 4 is END, so it falls to the default and does not launch.
    switch (LastStep()) {
        case 0:
        case 1: return spirits_ != nullptr && spirits_->IsSpiritSpawned() && guard;
        case 2:
        case 3: return PopupOpen() && guard;
        default: return false;
    }
}

bool KillingSpiritTutor::CanFinish() const { return data_ != nullptr && data_->completed; }

void KillingSpiritTutor::Launch() {
    // Set before the state changes, because Update does nothing and Finish releases nothing
    // without it.
    launched_ = true;
    vanishedFor_ = 0.0;
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (upgradeTable_ != nullptr) upgradeTable_->BlockItemButtons();
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    switch (LastStep()) {
        case 2:
            if (finger_ != nullptr) finger_->Display();
            builder_->ChangeState(EKillingSpiritTutorialState::SHOW_RECEIVE_REWARD);
            break;
        case 3:
            if (finger_ != nullptr) finger_->Display();
            builder_->ChangeState(EKillingSpiritTutorialState::RECEIVE_REWARD);
            break;
        // Steps 0 and 1 both start from the beginning; CanLaunch lets no other step get here.
        default: builder_->ChangeState(EKillingSpiritTutorialState::TAP_TO_SPIRIT); break;
    }
}

void KillingSpiritTutor::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

void KillingSpiritTutor::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    using S = EKillingSpiritTutorialState;
    machine.AddStateWithEnter({S::NONE, [] { LogNoneState(); }, {}, {}});
    TutorialTriggers opened;
    if (popup_ != nullptr) {
        // Without a popup the list stays empty, and the step can then end only through the
        // vanished spirit check in Update.
        opened = TutorialAction<>::MakeActionList(
            [this] {
                Stage("18");
                builder_->ChangeState(S::SHOW_RECEIVE_REWARD);
            },
            popup_->OnWindowOpen);
    }
    machine.AddStateWithEnter({S::TAP_TO_SPIRIT, [this] { EnterTapToSpirit(); }, opened, {}});
    machine.AddStateWithEnter({S::SHOW_RECEIVE_REWARD, [this] { EnterShowReceiveReward(); },
                               TutorialAction<>::MakeActionList(
                                   [this] {
                                       Stage("19");
                                       builder_->ChangeState(S::RECEIVE_REWARD);
                                   },
                                   lineClosed_),
                               {}});
    machine.AddStateWithEnter({S::RECEIVE_REWARD, [this] { EnterReceiveReward(); },
                               TutorialAction<>::MakeActionList(
                                   [this] {
                                       if (finger_ != nullptr) finger_->Hide();
                                       Stage("20");
                                       builder_->ChangeState(S::END);
                                   },
                                   popupClosed_),
                               {}});
    machine.AddStateWithEnter({S::END, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

// No point hides the finger, so callers can pass a failed lookup straight on and the finger does
// not stay at an old place.
void KillingSpiritTutor::PointAt(std::optional<engine::Vec2> point) {
    if (finger_ == nullptr) return;
    if (point) {
        finger_->Display().SetCanvasPosition(*point);
    } else {
        finger_->Hide();
    }
}

void KillingSpiritTutor::EnterTapToSpirit() {
    if (messages_ != nullptr) {
        messages_->SetPrinterPosition(EMessagePosition::Upper);
        messages_->ShowMessage(TAP_TO_SPIRIT_LOCALIZATION_KEY, "", {});
    }
    if (finger_ != nullptr) finger_->StartPulseAnimation();
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(false, EDownBarButtonType::Spawn);
    // Defeated before the step listened: go on at once.
    if (PopupOpen()) {
        Stage("18");
        builder_->ChangeState(EKillingSpiritTutorialState::SHOW_RECEIVE_REWARD);
    }
}

void KillingSpiritTutor::EnterShowReceiveReward() {
    // The popup lays its rewards out in its first frame.
    missFrame_ = true;
}

bool KillingSpiritTutor::FreeRewardHoldsLoot() const {
    if (popup_ == nullptr) return false;
    for (const GameResource& good : popup_->RewardForFree()) {
        // The cast tests the kind of reward and gives null for an empty pointer, which then does
        // not count as loot.
        if (dynamic_cast<const LootResource*>(good.get()) != nullptr) return true;
    }
    return false;
}

std::optional<engine::Vec2> KillingSpiritTutor::GetShowReceiveRewardStateFingerPosition() const {
    const auto point = locator_ != nullptr ? locator_->CenterOfLast(kFreeRewardList) : std::nullopt;
    // A missing locator is logged in the same way as a list without icons.
    if (!point) engine::log::Error("\"freeRewardList\" is empty!");
    return point;
}

void KillingSpiritTutor::ShowReceiveRewardAction() {
    // Remembered for Update, which follows the icon only when there is loot. Otherwise it would
    // bring back the finger hidden below.
    pointAtLoot_ = FreeRewardHoldsLoot();
    if (pointAtLoot_) {
        if (finger_ != nullptr) finger_->StartFreezeAnimation();
        PointAt(GetShowReceiveRewardStateFingerPosition());
    } else if (finger_ != nullptr) {
        finger_->Hide();
    }
    if (messages_ != nullptr) {
        messages_->SetPrinterPosition(EMessagePosition::Down).SetDelayForSkip(1.0f);
        // The line's end only raises lineClosed_; the move to the next state stays with the
        // trigger set up in InitStateMachine.
        messages_->ShowMessage(SHOW_RECEIVE_REWARD_LOCALIZATION_KEY, messages_->Keys().characterNames.mysteriousVoice,
                               [this] { lineClosed_.Invoke(); });
    }
}

std::optional<engine::Vec2> KillingSpiritTutor::RewardButton() const {
    if (locator_ == nullptr || popup_ == nullptr) return std::nullopt;
    // Without ads the free button goes; the centred ad button takes the reward.
    return locator_->CenterOf(popup_->IsFreeButtonShown() ? kFreeButton : kAdButton);
}

void KillingSpiritTutor::EnterReceiveReward() {
    if (finger_ != nullptr) finger_->StartLoopTapAnimation();
    PointAt(RewardButton());
    // Dropping an earlier subscription first keeps one close of the popup from being passed on
    // twice when the step is entered again.
    popupDeactivated_.Disconnect();
    if (popup_ != nullptr) popupDeactivated_ = popup_->Deactivated.Subscribe([this] { popupClosed_.Invoke(); });
}

void KillingSpiritTutor::Update(const engine::FrameTime& time) {
    // Finish clears launched_, so a stopped tutorial no longer moves the finger.
    if (builder_ == nullptr || !launched_) return;
    using S = EKillingSpiritTutorialState;
    switch (builder_->Current()) {
        case S::TAP_TO_SPIRIT: {
            // Looked up anew each frame, so the finger follows the button and hides once it is
            // gone.
            const auto spirit = locator_ != nullptr ? locator_->CenterOf(kSpiritButton) : std::nullopt;
            PointAt(spirit ? std::optional<engine::Vec2>(engine::Vec2{spirit->x, spirit->y - spiritFingerLift})
                           : std::nullopt);
            // The spirit went without a popup: nothing is left to show.
            const bool gone = spirits_ == nullptr || !spirits_->IsSpiritSpawned();
            // Seconds in a row without spirit and popup. Any frame with either sets it back to
            // zero, so the gap between the spirit's defeat and the popup's opening is bridged. At
            // 0.25 seconds a frame, the fourth such frame reaches the limit of 1.0 and ends the
            // tutorial.
            vanishedFor_ = gone && !PopupOpen() ? vanishedFor_ + time.deltaTime : 0.0;
            if (vanishedFor_ >= kVanishedGrace) {
                engine::log::Warning("The evil spirit went before its reward: the spirit tutorial ends");
                builder_->ChangeState(S::END);
            }
            break;
        }
        case S::SHOW_RECEIVE_REWARD:
            if (missFrame_) {
                // Cleared before the call, so the line is shown once per entry.
                missFrame_ = false;
                ShowReceiveRewardAction();
            } else if (pointAtLoot_ && locator_ != nullptr) {
                // Asks the locator directly, as GetShowReceiveRewardStateFingerPosition would log
                // an error on each frame without an icon.
                PointAt(locator_->CenterOfLast(kFreeRewardList));
            }
            break;
        case S::RECEIVE_REWARD:
            if (!PopupOpen()) {
                // Closed before this step listened (the reward taken during the line).
                popupClosed_.Invoke();
                // The state may have changed during the call, so the finger is not moved any more
                // in this frame.
                break;
            }
            // The choice between the free and the ad button is made again each frame, so the
            // finger changes over if the free button goes.
            PointAt(RewardButton());
            break;
        default: break;
    }
}

void KillingSpiritTutor::EnterEnd() {
    // The controls are released before the finish is announced, so a tutorial started by a
    // listener can set its own locks without losing them here.
    Finish();
    MarkAsCompleted();
    InvokeFinished();
}

void KillingSpiritTutor::Finish() {
    popupDeactivated_.Disconnect();
    missFrame_ = false;
    // Reached both from EnterEnd and from a stop midway; the flag lets the release happen once per
    // launch. The subscription and the waiting flag above are cleared in either case.
    if (!launched_) return;
    launched_ = false;
    if (finger_ != nullptr) {
        finger_->Hide();
        // The finger is shared with other tutorials, so it is handed back hidden and with the hand
        // reset.
        finger_->RightHand();
    }
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    if (upgradeTable_ != nullptr) upgradeTable_->UnblockItemButtons();
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(true);
    // The top bar too: the tutorial after this one blocks it again itself.
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
    // Only a tutorial stopped before END closes the dialogue here.
    if (messages_ != nullptr && builder_ != nullptr && builder_->Current() != EKillingSpiritTutorialState::END) {
        messages_->HideDialog();
    }
}

}  // namespace game
