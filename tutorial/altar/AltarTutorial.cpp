/*
 * Leads the player through a first ritual, one skill upgrade and a blessed cell as a chain of
 * states. InitStateMachine gives the steps an enter method and a trigger: window events change the
 * state directly, while order events, a raised skill and the ends of some lines go through Relay
 * and the shared stepEnd_ event. An enter method typically reports its stage, shows a line and
 * points the finger once that line ends; Update then keeps the finger on its target and handles
 * windows closed too early. InjectDependencies has to run before InitStateMachine, whose triggers
 * are built from the window pointers it finds.
 */
#include "tutorial/altar/AltarTutorial.h"

#include "data/remote/IRemoteValues.h"
#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/goods/GameResourceService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/hud/BottomBarController.h"
#include "field/services/IAttributionTracker.h"
#include "field/spawning/SpawnService.h"
#include "foundation/signals/EDownBarButtonType.h"
#include "foundation/signals/DataChangedSignals.h"
#include "gods/GridCellService.h"
#include "gods/MetaGameService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/RitualAltarSettings.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarBarView.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "loot/strip/UpgradeTable.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/pointing/SelectionArea.h"
#include "tutorial/steps/TutorialUtility.h"

namespace game {

void AltarTutorial::InjectDependencies(engine::di::Container& c) {
    container_ = &c;
    // The bus is the one collaborator taken with Resolve, because InitStateMachine dereferences it
    // unchecked. The others come by TryResolve and may be null, so new code has to check them
    // before use.
    bus_ = &c.Resolve<engine::SignalBus>();
    windows_ = c.TryResolve<WindowManager>();
    queue_ = c.TryResolve<PriorityQueueService>();
    gods_ = c.TryResolve<MetaGameService>();
    godWindow_ = c.TryResolve<MetaGameWindow>();
    book_ = c.TryResolve<CharacterCardsWindow>();
    wallet_ = c.TryResolve<WalletService>();
    skulls_ = c.TryResolve<SkullsService>();
    goods_ = c.TryResolve<GameResourceService>();
    altar_ = c.TryResolve<RitualAltarService>();
    altarSettings_ = c.TryResolve<RitualAltarSettings>();
    bar_ = c.TryResolve<RitualAltarBar>();
    popup_ = c.TryResolve<RitualAltarPopup>();
    finishPopup_ = c.TryResolve<RitualFinishPopup>();
    strip_ = c.TryResolve<UpgradeTable>();
    blessedCells_ = c.TryResolve<GridCellService>();
    guide_ = c.TryResolve<GuidePopup>();
    bottomBar_ = c.TryResolve<BottomBarController>();
    spawnService_ = c.TryResolve<SpawnService>();
    finger_ = c.TryResolve<FingerController>();
    selection_ = c.TryResolve<SelectionArea>();
    utility_ = c.TryResolve<TutorialUtility>();
    messages_ = c.TryResolve<MessageService>();
    remote_ = c.TryResolve<IRemoteValues>();
    attribution_ = c.TryResolve<IAttributionTracker>();
}

void AltarTutorial::Launch() {
    // Every launch starts at the altar strip.
    Go(State::MOVE_TO_ALTAR);
}

// The steps pass the numbers 27 to 38 in running order, one on entry. EnterBackToMap passes none,
// so 34 from the skill step is followed by 35 from the return to the book.
void AltarTutorial::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

// Without a message service the line counts as read at once: `then` runs immediately, so a step
// that ends with its line still ends.
void AltarTutorial::Say(const std::string& key, int position, std::function<void()> then) {
    if (messages_ == nullptr) {
        if (then) then();
        return;
    }
    const State step = builder_->Current();
    // Raised before ShowMessage, so a callback run from inside that call could still clear it.
    // While it is true, GiveBack knows there is a dialog to hide.
    lineShowing_ = true;
    messages_->ShowMessage(key, messages_->Keys().characterNames.mysteriousVoice, [this, step, then] {
        // A line cut short by the next step's line belongs to a step gone by.
        if (builder_ == nullptr || builder_->Current() != step) return;
        // Reached only by the current step's line. A stale line returns above and leaves the flag
        // up for the newer line that replaced it.
        lineShowing_ = false;
        if (then) then();
    });
    messages_->SetPrinterPosition(position);
}

// The target is a function asked again each frame, not a fixed point. The finger is hidden here
// because Update starts an animation only when it is not shown; left visible, it would move to the
// new target still playing the old animation.
void AltarTutorial::Point(ScreenTarget target, EFingerAnimation animation) {
    target_ = std::move(target);
    animation_ = animation;
    if (finger_ != nullptr) finger_->Hide();
}

void AltarTutorial::StopPointing() {
    // An empty target makes Update return before it touches the finger, so it stays hidden until
    // the next Point.
    target_ = {};
    if (finger_ != nullptr) finger_->Hide();
}

ScreenTarget AltarTutorial::ControlIn(const engine::Object* root, std::string name) const {
    engine::Handle<engine::Object> handle =
        root != nullptr ? const_cast<engine::Object*>(root)->GetHandle<engine::Object>() : engine::Handle<engine::Object>();
    // The control is looked up by name on every call, so the target follows one that moves and can
    // be set before the control can be found. An empty result makes Update hide the finger.
    return [handle, name]() -> std::optional<engine::Vec2> { return ControlCentre(handle.Get(), name); };
}

// The view is searched for when this is called, which EnterMoveToAltar does only after its line
// has ended.
ScreenTarget AltarTutorial::BarPreview() const {
    const RitualAltarBarView* view = GetScene() != nullptr ? GetScene()->FindObjectOfType<RitualAltarBarView>() : nullptr;
    return ControlIn(view, "Regular");
}

void AltarTutorial::Update(const engine::FrameTime& time) {
    // True means FollowWindows has dealt with a lost window, and the target may belong to a step
    // just left, so the finger waits for the next frame.
    if (builder_ != nullptr && windows_ != nullptr && FollowWindows(time.deltaTime)) return;
    if (finger_ == nullptr || !target_) return;
    // The finger follows its target and hides while it is off screen.
    if (const std::optional<engine::Vec2> point = target_()) {
        // The animation starts only as the finger goes from hidden to shown; starting it every
        // frame would keep it at its beginning. The position is set every frame.
        if (!finger_->Shown()) finger_->Display().StartAnimation(animation_);
        finger_->SetCanvasPosition(*point);
    } else if (finger_->Shown()) {
        finger_->Hide();
    }
}

bool AltarTutorial::FollowWindows(double deltaTime) {
    // The window a step works in was closed (by the back key, say): the book
    // steps open the book again, the god window steps go on to the book's.
    const State step = builder_->Current();
    // Stays null for the steps that depend on neither the book nor the god window; those are not
    // watched and keep the timer at zero.
    const char* needed = nullptr;
    if (step == State::MAP_REWARD_DESCRIPTION || step == State::MOVE_TO_GODDESS || step == State::BACK_TO_TABLE) {
        needed = CharacterCardsWindow::ClassName.data();
    } else if (step == State::BUY_SKILL || step == State::BACK_TO_MAP) {
        needed = MetaGameWindow::ClassName.data();
    }
    // MOVE_TO_GODDESS starts in the book and ends when the god window opens, so either window
    // counts as present for it.
    if (needed == nullptr || windows_->WindowIsOpen(needed) ||
        (step == State::MOVE_TO_GODDESS && windows_->WindowIsOpen(MetaGameWindow::ClassName))) {
        absentFor_ = 0.0;
        return false;
    }
    // Windows change over with a short gap, so absence is summed over frames and acted on only at
    // kWindowGrace. With frames of 0.2 s the sum goes 0.2, 0.4, 0.6, and the third frame acts; one
    // frame with the window open starts it again from zero.
    absentFor_ += deltaTime;
    if (absentFor_ < kWindowGrace) return false;
    absentFor_ = 0.0;
    // BACK_TO_TABLE wants the book closed, so its absence counts as the step done. A lost god
    // window skips to BACK_TO_TABLE even if no skill was raised. The two remaining steps reopen
    // the book, which gets a fresh grace period because the timer was just cleared.
    if (step == State::BACK_TO_TABLE) {
        Go(State::BLESSING_CELL_DESCRIPTION);
    } else if (step == State::BUY_SKILL || step == State::BACK_TO_MAP) {
        Go(State::BACK_TO_TABLE);
    } else if (book_ != nullptr) {
        book_->Show(0);
    }
    return true;
}

bool AltarTutorial::WindowOpenOrQueued(std::string_view id) const {
    if (windows_ != nullptr && windows_->WindowIsOpen(id)) return true;
    // The queue is asked only whether it holds a popup, not which one, so another queued popup
    // also gives true.
    return queue_ != nullptr && queue_->IsHasCounter(ECounterType::Popup);
}

void AltarTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    // Builds the trigger for steps that end through Relay. All of them listen to the one stepEnd_
    // event, so the same Relay call leads to a different state depending on which step is current.
    auto relayTo = [this](State next, std::function<void()> before = {}) {
        return TutorialAction<>::MakeActionList(
            [this, next, before] {
                // Dropped before the state changes, since the next step may put its own
                // subscription in orderEvent_ and the old order event must not relay again.
                orderEvent_.Disconnect();
                if (before) before();
                Go(next);
            },
            stepEnd_);
    };
    auto windowEvent = [this](engine::Event<>* event, State next) {
        // Without the window there is no event to wait for: the state gets an empty trigger list
        // and can be left only by a direct Go.
        if (event == nullptr) return TutorialTriggers{};
        return TutorialAction<>::MakeActionList([this, next] { Go(next); }, *event);
    };
    machine.AddStateWithEnter({State::NONE, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter({State::MOVE_TO_ALTAR, [this] { EnterMoveToAltar(); },
                               windowEvent(popup_ != nullptr ? &popup_->OnWindowOpen : nullptr, State::START_RITUAL),
                               {}});
    // Completion is marked as the ritual starts, before SKIP_RITUAL is entered, so a tutorial cut
    // short in a later step already counts as completed. EnterEnd marks it again at the regular
    // end.
    machine.AddStateWithEnter({State::START_RITUAL, [this] { EnterStartRitual(); },
                               relayTo(State::SKIP_RITUAL, [this] { MarkAsCompleted(); }), {}});
    machine.AddStateWithEnter({State::SKIP_RITUAL, [this] { EnterSkipRitual(); },
                               relayTo(State::RECEIVE_REWARD_FROM_RITUAL), {}});
    machine.AddStateWithEnter({State::RECEIVE_REWARD_FROM_RITUAL, [this] { EnterReceiveReward(); },
                               relayTo(State::RITUAL_FINISHED_POPUP), {}});
    machine.AddStateWithEnter({State::RITUAL_FINISHED_POPUP, [this] { EnterFinishedPopup(); },
                               windowEvent(finishPopup_ != nullptr ? &finishPopup_->OnWindowClose : nullptr,
                                           State::MAP_REWARD_DESCRIPTION),
                               {}});
    machine.AddStateWithEnter({State::MAP_REWARD_DESCRIPTION, [this] { EnterMapReward(); },
                               relayTo(State::MOVE_TO_GODDESS), {}});
    machine.AddStateWithEnter({State::MOVE_TO_GODDESS, [this] { EnterMoveToGoddess(); },
                               windowEvent(godWindow_ != nullptr ? &godWindow_->OnWindowOpen : nullptr,
                                           State::BUY_SKILL),
                               {}});
    machine.AddStateWithEnter({State::BUY_SKILL, [this] { EnterBuySkill(); },
                               relayTo(State::BACK_TO_MAP), {}});
    machine.AddStateWithEnter({State::BACK_TO_MAP, [this] { EnterBackToMap(); },
                               windowEvent(godWindow_ != nullptr ? &godWindow_->OnWindowClose : nullptr,
                                           State::BACK_TO_TABLE),
                               {}});
    machine.AddStateWithEnter({State::BACK_TO_TABLE, [this] { EnterBackToTable(); },
                               windowEvent(book_ != nullptr ? &book_->OnWindowClose : nullptr,
                                           State::BLESSING_CELL_DESCRIPTION),
                               {}});
    machine.AddStateWithEnter({State::BLESSING_CELL_DESCRIPTION, [this] { EnterBlessingCell(); },
                               relayTo(State::GUIDE), {}});
    machine.AddStateWithEnter({State::GUIDE, [this] { EnterGuide(); },
                               windowEvent(guide_ != nullptr ? &guide_->OnComplete : nullptr, State::END), {}});
    machine.AddStateWithEnter({State::END, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

void AltarTutorial::EnterMoveToAltar() {
    Block();
    Stage("27");
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.moveToAltar : "",
        static_cast<int>(EMessagePosition::Down), [this] { Point(BarPreview(), EFingerAnimation::LOOP_TAP); });
    // Launched with the altar already open: its opening is past.
    if (windows_ != nullptr && windows_->WindowIsOpen(RitualAltarPopup::ClassName)) Go(State::START_RITUAL);
}

void AltarTutorial::EnterStartRitual() {
    StopPointing();
    Stage("28");
    // Given before the finger points at the start button, so the order's price is covered by the
    // time the player is led to press it.
    IssueMissingResources();
    order_ = altar_ != nullptr ? altar_->RegularOrder() : nullptr;
    // Subscribed before the line is shown, so a player who starts the ritual without reading it
    // still ends the step. The shared pointer in order_ keeps the order alive while its event is
    // in use.
    if (order_ != nullptr) orderEvent_ = order_->OnStarted.Subscribe([this] { Relay(); });
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.startRitual : "",
        static_cast<int>(EMessagePosition::Down),
        [this] { Point(ControlIn(popup_, "RegularCard/Start"), EFingerAnimation::LOOP_TAP); });
}

void AltarTutorial::EnterSkipRitual() {
    StopPointing();
    // Both ad switches go off for this step, so that the skip is free, and EnterReceiveReward
    // turns them on again. GiveBack does the same if the tutorial ends in between.
    if (popup_ != nullptr) popup_->EnableAdInSkipButton(false, false);
    if (altar_ != nullptr) altar_->IsShowingAdForRitualSkip = false;
    Stage("29");
    order_ = altar_ != nullptr ? altar_->RegularOrder() : nullptr;
    if (order_ != nullptr) orderEvent_ = order_->OnFinished.Subscribe([this] { Relay(); });
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.skipRitual : "",
        static_cast<int>(EMessagePosition::Down),
        [this] { Point(ControlIn(popup_, "RegularCard/Skip"), EFingerAnimation::LOOP_TAP); });
    // The ritual ended while the step began (a zero-length ritual).
    if (order_ != nullptr && order_->IsFinished()) Relay();
}

void AltarTutorial::EnterReceiveReward() {
    if (popup_ != nullptr) popup_->EnableAdInSkipButton(false, true);
    if (altar_ != nullptr) altar_->IsShowingAdForRitualSkip = true;
    Stage("30");
    order_ = altar_ != nullptr ? altar_->RegularOrder() : nullptr;
    if (order_ != nullptr) orderEvent_ = order_->OnCooldown.Subscribe([this] { Relay(); });
    // This step has no line, so the finger points at once. If the skip line ends only now, the
    // step check in Say drops its callback and the finger is not sent back to the skip button.
    Point(ControlIn(popup_, "RegularCard/Collect"), EFingerAnimation::LOOP_TAP);
}

void AltarTutorial::EnterFinishedPopup() {
    Stage("31");
    Point(ControlIn(finishPopup_, "Continue"), EFingerAnimation::LOOP_TAP);
    // The step ends when the popup closes. If it is neither open nor possibly waiting in the
    // queue, no close event would come, so the step is passed.
    if (!WindowOpenOrQueued(RitualFinishPopup::ClassName)) Go(State::MAP_REWARD_DESCRIPTION);
}

void AltarTutorial::EnterMapReward() {
    SetBookScroll(false);
    // Only the first god's card leads on from the book.
    SetBookButtons(false, true, false);
    Stage("32");
    Point(ControlIn(book_, "Milestone"), EFingerAnimation::PULSE);
    if (messages_ != nullptr) {
        // The old value is kept while the line shows over a fully transparent background, leaving
        // the book visible. A negative keptTransparency_ means that nothing is kept; zero is a
        // real value and is restored.
        keptTransparency_ = messages_->GetBackgroundTransparent();
        messages_->SetBackgroundTransparent(0.0f);
    }
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.mapRewardDescription : "",
        static_cast<int>(EMessagePosition::Upper), [this] {
            // Restored before Relay, so the next step's line gets its usual background. If the
            // line never ends, GiveBack restores it.
            if (messages_ != nullptr && keptTransparency_ >= 0.0f) messages_->SetBackgroundTransparent(keptTransparency_);
            keptTransparency_ = -1.0f;
            Relay();
        });
}

void AltarTutorial::EnterMoveToGoddess() {
    StopPointing();
    // Set before the god window opens, so its list is already fixed when the player arrives.
    // EnterBlessingCell does not undo this; it lasts until GiveBack.
    if (godWindow_ != nullptr) godWindow_->GetConnectionContentController().SetEnableScroll(false);
    Stage("33");
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.moveToGoddess : "",
        static_cast<int>(EMessagePosition::Upper),
        [this] { Point(ControlIn(book_, "Card0"), EFingerAnimation::LOOP_TAP); });
    // If the god window is already open, its opening event is past and would not end this step.
    if (windows_ != nullptr && windows_->WindowIsOpen(MetaGameWindow::ClassName)) Go(State::BUY_SKILL);
}

void AltarTutorial::EnterBuySkill() {
    StopPointing();
    // The god window's own buttons wait for the skill; the book's come back.
    if (book_ != nullptr) book_->SetInteractableDownButtons(true);
    SetHubButtons(false);
    Stage("34");
    // The god whose window is open: her first skill must be affordable, else
    // the step could never end.
    SkillController* first = nullptr;
    if (godWindow_ != nullptr) {
        const auto rows = godWindow_->GetConnectionContentController().GetSkillList();
        if (!rows.empty()) first = rows.front();
    }
    // With no rows, or a first skill at its limit, such as level 5 of 5, there is nothing to raise
    // there. The method returns before subscribing, so no skill event is left connected.
    if (first == nullptr || first->View().Level >= first->View().MaxLevel) {
        engine::log::Warning("The first skill cannot be raised; the skill step is passed");
        Go(State::BACK_TO_MAP);
        return;
    }
    if (gods_ != nullptr) {
        const MetaCharacterData* god = gods_->CurrentCharacter();
        const int cost = first->View().UpgradeCost;
        // Only the shortfall is added: at a cost of 10, a god with 4 points gets 6, and one with
        // 12 gets none.
        if (god != nullptr && god->skillPoints < cost) {
            gods_->TryAddSkillPoints(cost - god->skillPoints, gods_->CurrentIndex());
        }
    }
    // Any skill level the player raises now ends the step.
    if (gods_ != nullptr) orderEvent_ = gods_->SubscribeSkillLevelChanged([this] { Relay(); });
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.skillLevelingTutorial : "",
        static_cast<int>(EMessagePosition::Down),
        [this] { Point(ControlIn(godWindow_, "Upgrade"), EFingerAnimation::LOOP_TAP); });
}

void AltarTutorial::EnterBackToMap() {
    // One level is all this step teaches, so the rows are locked once it is done;
    // EnterBlessingCell or GiveBack unlocks them.
    SetSkillRowsInteractable(false);
    // EnterBuySkill switched the hub's buttons off, so the back button has to be enabled by itself
    // or the player could not follow the finger.
    if (godWindow_ != nullptr) godWindow_->AltarHub().EnableInteractableButtonBack();
    Point(ControlIn(godWindow_, "Back"), EFingerAnimation::PULSE);
    if (windows_ != nullptr && !windows_->WindowIsOpen(MetaGameWindow::ClassName)) Go(State::BACK_TO_TABLE);
}

void AltarTutorial::EnterBackToTable() {
    Stage("35");
    SetBookScroll(false);
    // Only the back button leads on from the book now.
    SetBookButtons(false, false, false);
    // Has to come after SetBookButtons, which has just switched off the lower buttons, the back
    // button among them.
    if (book_ != nullptr) book_->SetInteractableButtonBack(true);
    Point(ControlIn(book_, "Back"), EFingerAnimation::PULSE);
    // The god window's back button opens the book a moment later; a book
    // that does not come is not waited for (see Update).
    absentFor_ = 0.0;
}

void AltarTutorial::EnterBlessingCell() {
    StopPointing();
    // The book and god window are finished with, so their buttons are given back here. The field's
    // own blocks, such as spawning and the bottom bar, stay until GiveBack.
    SetSkillRowsInteractable(true);
    SetHubButtons(true);
    SetBookButtons(true, true, true);
    SetBookScroll(true);
    if (CellController* cell = BlessedTargetCell()) {
        GridRoomController* room = Room();
        // The frame is one grid cell wide and high, taken from the room on screen, or 1 when there
        // is no grid to ask. With no cell to show, the line below still runs and ends the step.
        const float size = room != nullptr && room->GetGridController() != nullptr
                               ? room->GetGridController()->GridCellSize()
                               : 1.0f;
        if (selection_ != nullptr) selection_->SelectCell({cell->Position().x, cell->Position().y}, {size, size, 1}, 0);
    } else {
        engine::log::Error("targetCell == null");
    }
    Stage("36");
    if (messages_ != nullptr) {
        keptTransparency_ = messages_->GetBackgroundTransparent();
        messages_->SetBackgroundTransparent(0.0f);
    }
    Say(messages_ != nullptr ? messages_->Keys().messagesForPlayer.openAltarTutorial.blessingCellDescription : "",
        static_cast<int>(EMessagePosition::Down), [this] {
            if (messages_ != nullptr && keptTransparency_ >= 0.0f) messages_->SetBackgroundTransparent(keptTransparency_);
            keptTransparency_ = -1.0f;
            Relay();
        });
}

void AltarTutorial::EnterGuide() {
    if (selection_ != nullptr) selection_->Hide();
    Stage("37");
    // Without the guide its completion event does not exist and GUIDE has no trigger, so the step
    // moves to END itself.
    if (guide_ == nullptr) {
        Go(State::END);
        return;
    }
    guide_->Show();
    guide_->UpdateView({ALTAR_GUIDE_0, ALTAR_GUIDE_1, ALTAR_GUIDE_2});
}

void AltarTutorial::EnterEnd() {
    Stage("38");
    // Controls are released before InvokeFinished, so whoever hears of the end finds the field
    // usable again.
    GiveBack();
    if (attribution_ != nullptr) attribution_->SendMilestone("tutorial_pass");
    MarkAsCompleted();
    InvokeFinished();
}

void AltarTutorial::Finish() {
    // After a regular end this is a second call: blocking_ is already false, so the controls are
    // not released twice. After a forced end it is the call that releases them.
    GiveBack();
    // Completed now, however it ended: the book button and the altar strip
    // it unlocks show (a tutorial that never ran changes nothing else).
    if (bottomBar_ != nullptr) bottomBar_->SetVisible(EDownBarButtonType::Book, true);
    if (bar_ != nullptr) bar_->Show();
}

}  // namespace game
