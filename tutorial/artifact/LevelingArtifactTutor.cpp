/*
 * Leads the player through levelling one artifact, as a chain of states driven by events of the
 * artifact window, its upgrade panel and the guide. Launching blocks the rest of the interface and
 * enters the chain at the step reached before; each state's enter method sets up its controls, and
 * most also aim the finger. The finger is not moved there: the enter methods store a target
 * function, and the frame update calls it and places the finger. Work that must wait a frame goes
 * through a single pending slot. Finishing takes back the blocks and clears the finger, the line
 * and the pending work.
 */
#include "tutorial/artifact/LevelingArtifactTutor.h"

#include "economy/analytics/TutorialStagePassedSignal.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/spawning/SpawnService.h"
#include "foundation/signals/EDownBarButtonType.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "loot/LootInventory.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/strip/UpgradeTable.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "loot/windows/ArtifactOfferItems.h"
#include "shell/windows/queue/CounterService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/steps/TutorialUtility.h"

namespace game {

void LevelingArtifactTutor::InjectDependencies(engine::di::Container& c) {
    // The bus is the one required service, since the state machine is built on it. The others are
    // fetched with TryResolve and may be null, which is why the methods below check them.
    bus_ = &c.Resolve<engine::SignalBus>();
    counters_ = c.TryResolve<CounterService>();
    window_ = c.TryResolve<ArtifactLevelingThroughLootWindow>();
    leveling_ = c.TryResolve<ArtifactLevelingThroughLoot>();
    artifacts_ = c.TryResolve<TableUpgradeService>();
    inventory_ = c.TryResolve<LootInventory>();
    bar_ = c.TryResolve<RitualAltarBar>();
    strip_ = c.TryResolve<UpgradeTable>();
    guide_ = c.TryResolve<GuidePopup>();
    bottomBar_ = c.TryResolve<BottomBarController>();
    spawnService_ = c.TryResolve<SpawnService>();
    finger_ = c.TryResolve<FingerController>();
    utility_ = c.TryResolve<TutorialUtility>();
    messages_ = c.TryResolve<MessageService>();
}

bool LevelingArtifactTutor::CanLaunch() const {
    if (!Initialized() || window_ == nullptr) return false;
    const int step = LastStep();
    // Steps 0 to 6 can be launched; 7 is END and has nothing left to resume.
    if (step < 0 || step > static_cast<int>(State::SHOW_GUIDE)) return false;
    // The conditions on the earlier tutorial and the strip hold for the first step alone. A run
    // resumed at step 2 or later opens the window itself or no longer needs the strip.
    if (step <= 1) {
        if (launcher_ != nullptr && !launcher_->IsCompleted(ETutorialType::KillingSpirit)) return false;
        // Its finger points at the artifact strip: it waits until the strip is open.
        if (strip_ == nullptr || !strip_->IsUpgradeTableOpened()) return false;
    }
    // Without the counter service no window is known to be open, and the launch is allowed.
    return counters_ == nullptr ||
           (counters_->GetCounter(ECounterType::CoreWindow) == 0 && counters_->GetCounter(ECounterType::Popup) == 0);
}

bool LevelingArtifactTutor::CanFinish() const { return data_ != nullptr && data_->completed; }

void LevelingArtifactTutor::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

void LevelingArtifactTutor::OpenMagicBallIfClosed() {
    constexpr ETableItemType ball = TABLE_ITEM_FOR_TAP_TO_LEVELING_BUTTON_FINGER_POSITION;
    // An artifact that is already open is left as it is, so a resumed run changes nothing here.
    if (artifacts_ == nullptr || artifacts_->ItemIsOpened(ball)) return;
    // Its offer must be a levelling one, or the tutorial could never go on.
    engine::log::Info("The artifact tutorial opens the MagicBall artifact");
    artifacts_->SetItemAsOpen(ball);
}

void LevelingArtifactTutor::Launch() {
    // Set before any state is entered, because Finish undoes the blocks below only while this flag
    // is true.
    blocking_ = true;
    if (bar_ != nullptr) bar_->Block();
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(false, EDownBarButtonType::Spawn);
    // Must come before the states are entered, since they look up the ball's offer and its button.
    OpenMagicBallIfClosed();
    switch (LastStep()) {
        case 0:
        case 1: Go(State::OPEN_LEVELING_WINDOW); break;
        case 2:
            // A resumed run starts with the window closed, while this step points at a button
            // inside it. CanLaunch has already refused a null window.
            window_->Show();
            Go(State::TAP_TO_LEVELING_BUTTON);
            break;
        case 3:
            window_->Show();
            // The step ends when the upgrade panel closes, so the panel has to be filled and shown
            // again first. Without an offer the panel is left alone.
            if (OfferItemForArtifact* offer = MagicBallOffer()) {
                window_->UpgradePanel().UpdateUI(offer->Data, offer->DescriptionBuilder);
                window_->UpgradePanel().Show();
            }
            Go(State::LEVELING_MAGIC_BALL);
            break;
        // At step 4 what remained was closing the window. After a restart it is not open, so the
        // run goes straight to the step after it.
        case 4: Go(State::SHOW_THAT_BALL_IS_LEVELING); break;
        default: Go(static_cast<State>(LastStep())); break;
    }
}

OfferItemForArtifact* LevelingArtifactTutor::MagicBallOffer() const {
    if (window_ == nullptr) return nullptr;
    return window_->GetOffer(TABLE_ITEM_FOR_TAP_TO_LEVELING_BUTTON_FINGER_POSITION);
}

std::uint32_t LevelingArtifactTutor::AddsMissingLootToPlayer() {
    // The cast yields null both for a missing offer and for one that is not a levelling offer;
    // nothing is added then and the result is 0.
    auto* offer = dynamic_cast<LevelingArtifactOfferItem*>(MagicBallOffer());
    if (offer == nullptr || leveling_ == nullptr || inventory_ == nullptr) return 0;
    std::uint32_t added = 0;
    for (const auto& [id, needed] : leveling_->GetLootDictionaryForUpgrade(offer->Data)) {
        const std::uint32_t owned = inventory_->GetLootNum(id);
        // Skipping loot that is already sufficient also keeps the unsigned subtraction from
        // wrapping round. With 5 needed and 2 owned, 3 are added; with 7 owned, none.
        if (owned >= needed) continue;
        inventory_->AddLoot(id, needed - owned);
        added += needed - owned;
    }
    return added;
}

void LevelingArtifactTutor::BlockAllOffers() {
    if (window_ == nullptr) return;
    for (const auto& row : window_->Rows()) row->BlockAcceptButton();
}

void LevelingArtifactTutor::UnblockAllOffers() {
    if (window_ == nullptr) return;
    for (const auto& row : window_->Rows()) row->UnblockAcceptButton();
}

// Stores the target for Update to follow. Hiding the finger matters: Update starts an animation
// only when the finger is not shown, so without it a new animation would not replace the old one.
void LevelingArtifactTutor::Point(ScreenTarget target, EFingerAnimation animation) {
    target_ = std::move(target);
    animation_ = animation;
    if (finger_ != nullptr) finger_->Hide();
}

ScreenTarget LevelingArtifactTutor::StripButton() const {
    int index = 0;
    if (strip_ != nullptr) {
        const auto& items = strip_->Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The control's name carries the position in the strip, so a ball in third place gives
            // "Artifact2". With no match the index stays 0.
            if (items[i].itemType == TABLE_ITEM_FOR_TAP_TO_LEVELING_BUTTON_FINGER_POSITION) index = static_cast<int>(i);
        }
    }
    const engine::Scene* scene = GetScene();
    const std::string name = "Artifact" + std::to_string(index);
    // The name is fixed now, but the position is looked up at each call, so the finger follows a
    // control that moves or appears later.
    return [scene, name] { return SceneControlCentre(scene, name); };
}

ScreenTarget LevelingArtifactTutor::InWindow(std::string name) const {
    const ArtifactLevelingThroughLootWindow* window = window_;
    return [window, name]() -> std::optional<engine::Vec2> { return ControlCentre(window, name); };
}

ScreenTarget LevelingArtifactTutor::OfferAccept() const {
    int index = 0;
    if (window_ != nullptr) {
        const auto& rows = window_->Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The row number is read once, when the target is made: a ball in the second row gives
            // "Row1/Accept". If the rows are rebuilt in another order, the target has to be made
            // again.
            if (rows[i]->Type() == TABLE_ITEM_FOR_TAP_TO_LEVELING_BUTTON_FINGER_POSITION) index = static_cast<int>(i);
        }
    }
    return InWindow("Row" + std::to_string(index) + "/Accept");
}

void LevelingArtifactTutor::MissFrameAndExecute(std::function<void()> action) {
    if (!action) {
        engine::log::Error("The action is null!");
        return;
    }
    // There is one slot: a second request before the next Update replaces the first.
    nextFrame_ = std::move(action);
}

void LevelingArtifactTutor::Update(const engine::FrameTime&) {
    if (nextFrame_) {
        // The slot is emptied before the action runs, so an action that schedules another one does
        // not have it wiped. The explicit reset is needed because a moved-from std::function is
        // not guaranteed to be empty.
        auto action = std::move(nextFrame_);
        nextFrame_ = {};
        action();
    }
    if (finger_ == nullptr || !target_) return;
    // The target is asked anew each frame. An empty answer means the control cannot be found at
    // the moment, and the finger hides until it can.
    if (const std::optional<engine::Vec2> point = target_()) {
        if (!finger_->Shown()) finger_->Display().StartAnimation(animation_);
        finger_->SetCanvasPosition(*point);
    } else if (finger_->Shown()) {
        finger_->Hide();
    }
}

void LevelingArtifactTutor::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    // Builds the triggers that leave a state: report the stage if one is given, then go on to the
    // next state. A null event gives an empty list, so a state whose service is absent has no
    // trigger.
    auto on = [this](engine::Event<>* event, const char* stage, State next) {
        if (event == nullptr) return TutorialTriggers{};
        return TutorialAction<>::MakeActionList(
            [this, stage, next] {
                if (stage != nullptr) Stage(stage);
                Go(next);
            },
            *event);
    };
    machine.AddStateWithEnter({State::NONE, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter({State::OPEN_LEVELING_WINDOW, [this] { EnterOpenWindow(); },
                               on(window_ != nullptr ? &window_->Updated : nullptr, "21", State::TAP_TO_LEVELING_BUTTON),
                               {}});
    machine.AddStateWithEnter({State::TAP_TO_LEVELING_BUTTON, [this] { EnterTapToLeveling(); },
                               on(window_ != nullptr ? &window_->UpgradePanel().Showed : nullptr, "22",
                                  State::LEVELING_MAGIC_BALL),
                               {}});
    machine.AddStateWithEnter({State::LEVELING_MAGIC_BALL, [this] { EnterLevelingBall(); },
                               on(window_ != nullptr ? &window_->UpgradePanel().Closed : nullptr, "23",
                                  State::CLOSE_FROM_LEVELING_WINDOW),
                               {}});
    machine.AddStateWithEnter({State::CLOSE_FROM_LEVELING_WINDOW, [this] { EnterCloseWindow(); },
                               on(window_ != nullptr ? &window_->OnWindowClose : nullptr, "24",
                                  State::SHOW_THAT_BALL_IS_LEVELING),
                               {}});
    // This step listens to the tutorial's own event, since its end comes from a message callback
    // or from the lack of a message service, and not from a window.
    machine.AddStateWithEnter({State::SHOW_THAT_BALL_IS_LEVELING, [this] { EnterShowBall(); },
                               TutorialAction<>::MakeActionList(
                                   [this] {
                                       target_ = {};
                                       if (finger_ != nullptr) finger_->Hide();
                                       Stage("25");
                                       Go(State::SHOW_GUIDE);
                                   },
                                   stepEnd_),
                               {}});
    machine.AddStateWithEnter({State::SHOW_GUIDE, [this] { EnterShowGuide(); },
                               on(guide_ != nullptr ? &guide_->OnComplete : nullptr, nullptr, State::END), {}});
    machine.AddStateWithEnter({State::END, [this] {
                                   // Blocks are lifted before completion is recorded and
                                   // announced, so whoever reacts to the announcement finds the
                                   // controls free.
                                   Finish();
                                   MarkAsCompleted();
                                   InvokeFinished();
                               },
                               {}, {}});
    machine.Build();
}

void LevelingArtifactTutor::EnterOpenWindow() {
    Point(StripButton(), EFingerAnimation::LOOP_TAP);
    MissFrameAndExecute([this] {
        // The action runs a frame after the state was entered, and the player may have moved on by
        // then. Without this check the line of a past step would show.
        if (builder_->Current() != State::OPEN_LEVELING_WINDOW) return;
        if (messages_ != nullptr) {
            // Above the field: the strip the finger points at stays in sight.
            messages_->SetPrinterPosition(EMessagePosition::Upper);
            messages_->SetDelayForSkip(1.0f);
            messages_->ShowMessage(OPEN_LEVELING_WINDOW_LOCALIZATION_KEY,
                                   messages_->Keys().characterNames.mysteriousVoice, {});
            lineShowing_ = true;
        }
        // Opened already (a resume, or a tap before the line): go on.
        if (window_ != nullptr && window_->ActiveInHierarchy()) {
            // The window's update may have fired before this point, so the trigger's work is done
            // by hand: the same stage and the same next state.
            Stage("21");
            Go(State::TAP_TO_LEVELING_BUTTON);
        }
    });
}

void LevelingArtifactTutor::EnterTapToLeveling() {
    Point(OfferAccept(), EFingerAnimation::LOOP_TAP);
    MissFrameAndExecute([this] {
        if (builder_->Current() != State::TAP_TO_LEVELING_BUTTON || window_ == nullptr) return;
        // Blocking comes first and the ball's offer is freed after it; the reverse order would
        // leave the ball blocked as well.
        BlockAllOffers();
        if (OfferItemForArtifact* offer = MagicBallOffer()) offer->UnblockAcceptButton();
        window_->BlockCloseButton().BlockGoToInventoryButton();
        // The targets may have been rebuilt when the ball opened.
        Point(OfferAccept(), EFingerAnimation::LOOP_TAP);
        if (messages_ != nullptr) {
            messages_->SetPrinterPosition(EMessagePosition::Upper);
            messages_->ShowMessage(TAP_TO_LEVELING_BUTTON_LOCALIZATION_KEY,
                                   messages_->Keys().characterNames.mysteriousVoice, {});
            lineShowing_ = true;
        }
    });
}

void LevelingArtifactTutor::EnterLevelingBall() {
    // The loot is added before the panel is refreshed, so the refresh works with the topped-up
    // amounts.
    AddsMissingLootToPlayer();
    if (window_ != nullptr) {
        window_->UpgradePanel().BlockExitButton();
        window_->UpgradePanel().UpdateUI();
    }
    Point(InWindow("UpgradePanel/Upgrade"), EFingerAnimation::LOOP_TAP);
}

void LevelingArtifactTutor::EnterCloseWindow() {
    // With the level-up done, the offers are blocked again and the way out is opened: the exit
    // button held in the previous step and the close button held since the one before.
    BlockAllOffers();
    if (window_ != nullptr) {
        window_->UpgradePanel().UnblockExitButton();
        window_->UnblockCloseButton();
    }
    Point(InWindow("Close"), EFingerAnimation::PULSE);
    // A window that is already gone sends no further close event, so the step is ended here with
    // the stage the trigger would have reported.
    if (window_ != nullptr && !window_->ActiveInHierarchy()) {
        Stage("24");
        Go(State::SHOW_THAT_BALL_IS_LEVELING);
    }
}

void LevelingArtifactTutor::EnterShowBall() {
    const engine::Scene* scene = GetScene();
    Point([scene] { return SceneControlCentre(scene, "SpawnButton"); }, EFingerAnimation::PULSE);
    if (messages_ == nullptr) {
        // With no message service no callback would arrive, so the step's end is raised directly.
        stepEnd_.Invoke();
        return;
    }
    // Set before the line is shown, because the callback clears it; in the other order a callback
    // that ran at once would leave the flag stuck at true.
    lineShowing_ = true;
    messages_->ShowMessage(SHOW_THAT_BALL_IS_LEVELING_LOCALIZATION_KEY, messages_->Keys().characterNames.mysteriousVoice,
                           [this] {
                               if (builder_->Current() != State::SHOW_THAT_BALL_IS_LEVELING) return;
                               lineShowing_ = false;
                               stepEnd_.Invoke();
                           });
}

void LevelingArtifactTutor::EnterShowGuide() {
    target_ = {};
    // Without a guide there is no completion event to wait for, so the tutorial ends here.
    if (guide_ == nullptr) {
        Go(State::END);
        return;
    }
    guide_->Show();
    guide_->UpdateView({ARTIFACT_GUIDE_0, ARTIFACT_GUIDE_1, ARTIFACT_GUIDE_2});
}

void LevelingArtifactTutor::Finish() {
    // Dropping the pending action keeps it from running in a later frame, after the tutorial has
    // ended.
    nextFrame_ = {};
    target_ = {};
    if (finger_ != nullptr) finger_->Hide();
    if (lineShowing_ && messages_ != nullptr) messages_->HideDialog();
    lineShowing_ = false;
    // A second call, or one without a launch, stops here and does not lift blocks that other code
    // may have set.
    if (!blocking_) return;
    blocking_ = false;
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(true);
    UnblockAllOffers();
    if (window_ != nullptr) {
        window_->UnblockCloseButton().UnblockGoToInventoryButton();
        window_->UpgradePanel().UnblockExitButton();
    }
    if (bar_ != nullptr) bar_->Unblock();
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
    if (strip_ != nullptr) strip_->ForceShowTable();
}

}  // namespace game
