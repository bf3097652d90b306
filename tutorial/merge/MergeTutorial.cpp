/*
 * Drives the player through opening two boxes and merging the two dolls, on a state machine whose
 * steps are set up by the Enter methods and moved on by field signals or by the unlock panel
 * closing. Launch picks the step from LastStep, looks up the cells that step needs and enters it,
 * so a resumed step works with the units already on the field. The steps share the two cell
 * handles, the list of banned cells and the pause that Update counts down in the Continue step.
 * What Launch switches off is given back by EnterEnd or Finish, both through Restore.
 */
#include "engine/di/Container.h"
#include "tutorial/merge/MergeTutorial.h"

#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/hud/BottomBarController.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/UnitSignals.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/SelectionArea.h"
#include "tutorial/steps/TutorialUtility.h"

#include <algorithm>

namespace game {

void MergeTutorial::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }
namespace {

engine::Vec2 Flat(const engine::Vec3& v) { return {v.x, v.y}; }

// The centre of the first shown element of that name under the object.
const engine::ui::RectTransform* FindElement(const engine::Object& object, std::string_view name) {
    // Searches depth first, each child before its own children, and doesn't test the object
    // itself. A hidden child is skipped with everything under it. A child with the right name that
    // is not a RectTransform is not returned, but the search still goes down into it. The result
    // is null when nothing fits.
    for (const auto& child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) {
            if (auto* element = dynamic_cast<const engine::ui::RectTransform*>(child.get())) return element;
        }
        if (const auto* found = FindElement(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Keeps plain pointers and owns none of them, so the collaborators must outlive their use here.
// The bus and the random source come as references; the rest may be null, and the methods check
// for that before each use.
void MergeTutorial::Construct(engine::SignalBus& signalBus, engine::IRandom& random, WindowManager* windowsManager,
                              PriorityQueueService* queue, CounterService* counterService,
                              UnitUnlockPanel* unitUnlockPanel, BottomBarController* bottomBarController,
                              SpawnButton* spawnButton, SpawnService* spawnService, FingerController* fingerController,
                              SelectionArea* selectionArea, TutorialUtility* utility, MessageService* messageService) {
    bus_ = &signalBus;
    random_ = &random;
    windows_ = windowsManager;
    queue_ = queue;
    counters_ = counterService;
    unlockPanel_ = unitUnlockPanel;
    bottomBar_ = bottomBarController;
    spawnButton_ = spawnButton;
    spawnService_ = spawnService;
    finger_ = fingerController;
    selection_ = selectionArea;
    utility_ = utility;
    messages_ = messageService;
}

// The room kept by Launch wins over the one on screen, so a step goes on in the same room if the
// player looks at another. Before Launch, after Restore, or when the handle gives nothing, the
// room on screen is asked for; callers must be ready for null.
GridRoomController* MergeTutorial::Room() const {
    if (GridRoomController* kept = room_.Get()) return kept;
    return params_.currentRoom ? params_.currentRoom() : nullptr;
}

// Collects the units of level 0 that are either still boxed or idle. Offer boxes never count, and
// a unit in another state, neither InBox nor Idle, appears in neither list. Without a room the
// list is empty.
std::vector<UnitController*> MergeTutorial::LevelZero(bool boxed) const {
    std::vector<UnitController*> found;
    if (GridRoomController* room = Room()) {
        for (UnitController* unit : room->UnitsOnFiled()) {
            if (unit->Data().level != 0 || unit->IsOfferBox()) continue;
            if (unit->IsState(boxed ? ECharacterState::InBox : ECharacterState::Idle)) found.push_back(unit);
        }
    }
    return found;
}

// Checks that the field still holds what the saved step needs. Step 0 wants two free cells, one
// for each box; step 1 wants the first box still closed and one free cell for the second; step 2
// wants one idle doll and one box; step 3 wants two idle dolls. From step 4 on the answer is no,
// since the merge is already behind.
bool MergeTutorial::CanLaunch() const {
    GridRoomController* room = Room();
    if (room == nullptr || !Initialized()) return false;
    const std::size_t free = room->FreeCells().size();
    bool ready = false;
    switch (LastStep()) {
        case 0: ready = free >= 2; break;
        case 1: ready = free >= 1 && !LevelZero(true).empty(); break;
        case 2: ready = !LevelZero(false).empty() && !LevelZero(true).empty(); break;
        case 3: ready = LevelZero(false).size() >= 2; break;
        default: ready = false; break;
    }
    if (!ready) return false;
    // An open core window or popup holds the launch back. Without a counter service this check is
    // passed over.
    return counters_ == nullptr || (counters_->GetCounter(ECounterType::CoreWindow) == 0 &&
                                    counters_->GetCounter(ECounterType::Popup) == 0);
}

// One unit above level 0 in the room is taken as proof that a merge has been made, whichever step
// was reached. An empty field gives false.
bool MergeTutorial::CanFinish() const {
    GridRoomController* room = Room();
    if (room == nullptr) return false;
    const std::vector<UnitController*> units = room->UnitsOnFiled();
    return std::any_of(units.begin(), units.end(), [](const UnitController* unit) { return unit->Data().level > 0; });
}

void MergeTutorial::Launch() {
    GridRoomController* room = Room();
    if (room == nullptr) return;
    // Kept before the cells are looked up, because LevelZero asks Room too. With no room, Launch
    // has returned by now and nothing has been switched off.
    room_ = room->GetHandle<GridRoomController>();
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(false, EDownBarButtonType::Book);
    if (spawnButton_ != nullptr) spawnButton_->SetFillAmount(0.0f);
    EMergeTutorialState step = EMergeTutorialState::UnpackFirst;
    auto cellOf = [room](UnitController* unit) {
        CellController* cell = unit != nullptr ? room->CellOf(*unit) : nullptr;
        return cell != nullptr ? cell->GetHandle<CellController>() : engine::Handle<CellController>();
    };
    switch (LastStep()) {
        case 0: break;
        // The first box was placed before the restart. With its cell filled in here,
        // EnterUnpackFirst points at that box instead of placing another.
        case 1: {
            const auto boxed = LevelZero(true);
            if (!boxed.empty()) firstCell_ = cellOf(boxed.front());
            break;
        }
        case 2: {
            // The doll opened before the restart: an idle doll of the first level.
            const auto idle = LevelZero(false);
            if (!idle.empty()) firstCell_ = cellOf(idle.front());
            step = EMergeTutorialState::UnpackSecond;
            break;
        }
        case 3: {
            const auto idle = LevelZero(false);
            if (idle.size() >= 2) {
                firstCell_ = cellOf(idle[0]);
                secondCell_ = cellOf(idle[1]);
            }
            step = EMergeTutorialState::Merge;
            break;
        }
        // CanLaunch turns these steps down, so this is reached only when Launch is called without
        // it; a saved 4 then enters Continue.
        default: step = static_cast<EMergeTutorialState>(LastStep()); break;
    }
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    // Comes last because entering a step reads the cells set above.
    builder_->ChangeState(step);
}

CellController* MergeTutorial::RandomFreeCell() const {
    GridRoomController* room = Room();
    if (room == nullptr) return nullptr;
    const std::vector<CellController*> free = room->FreeCells();
    if (free.empty()) return nullptr;
    // Never the last free cell while there are two or more.
    const int top = std::max(1, static_cast<int>(free.size()) - 1);
    // With five free cells top is 4 and the index runs from 0 to 3; with a single one top is 1 and
    // the index is 0. The clamp holds the index in that range whatever Range returns, and without
    // a random source the first free cell is taken.
    const int index = std::clamp(random_ != nullptr ? random_->Range(0, top) : 0, 0, top - 1);
    return free[static_cast<std::size_t>(index)];
}

void MergeTutorial::SpawnBoxIn(CellController& cell) {
    if (GridRoomController* room = Room()) {
        ++boxesPlaced_;
        room->SpawnUnit(SpawnUnitContext(0, cell.GetHandle<CellController>(), EBoxType::Common, false));
    }
}

// Makes the free cells unavailable, leaving out the tutorial's own two, so a doll has no other
// empty cell to go to. The earlier ban is lifted first: two steps call this in a row, and the list
// must describe only the current ban.
void MergeTutorial::BanOnMovingUnits() {
    ReturnAbilityToMoveUnits();
    GridRoomController* room = Room();
    if (room == nullptr) return;
    for (CellController* cell : room->FreeCells()) {
        if (cell == firstCell_.Get() || cell == secondCell_.Get()) continue;
        cell->SetAvailable(false);
        bannedCells_.push_back(cell->GetHandle<CellController>());
    }
}

void MergeTutorial::ReturnAbilityToMoveUnits() {
    for (const auto& handle : bannedCells_) {
        // A cell may have gone since it was banned; its handle then gives null and it is passed
        // over.
        if (CellController* cell = handle.Get()) cell->SetAvailable(true);
    }
    bannedCells_.clear();
}

void MergeTutorial::HighlightBoth() {
    GridRoomController* room = Room();
    CellController* first = firstCell_.Get();
    CellController* second = secondCell_.Get();
    // Both cells are needed, so with only one known the selection stays as it was.
    if (selection_ == nullptr || room == nullptr || first == nullptr || second == nullptr) return;
    const float size = room->GetGridController() != nullptr ? room->GetGridController()->GridCellSize() : 1.0f;
    selection_->SelectTwoCells(Flat(first->Position()), Flat(second->Position()), {size, size, 1});
}

void MergeTutorial::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

// Builds the machine on the bus, so Construct must have run before. The handlers capture this and
// must not be called after the tutorial is gone.
void MergeTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    auto to = [this](EMergeTutorialState state) { return [this, state] { builder_->ChangeState(state); }; };
    machine.AddStateWithEnter({EMergeTutorialState::None, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter({EMergeTutorialState::UnpackFirst, [this] { EnterUnpackFirst(); },
                               TutorialSignal<UnitUnboxedSignal>::MakeSignalList(to(EMergeTutorialState::UnpackSecond)),
                               {}});
    machine.AddStateWithEnter({EMergeTutorialState::UnpackSecond, [this] { EnterUnpackSecond(); },
                               TutorialSignal<UnitUnboxedSignal>::MakeSignalList(to(EMergeTutorialState::Merge)), {}});
    machine.AddStateWithEnter({EMergeTutorialState::Merge, [this] { EnterMerge(); },
                               TutorialSignal<MergedSignal>::MakeSignalList([this] {
                                   // The swipe hint and the ban go before the step changes, so the
                                   // wait for the panel begins with the field's cells available
                                   // again.
                                   if (finger_ != nullptr) finger_->Hide();
                                   ReturnAbilityToMoveUnits();
                                   builder_->ChangeState(EMergeTutorialState::Continue);
                               }),
                               {}});
    TutorialTriggers continueTriggers;
    // Closing the panel is what ends the Continue step. Without a panel the step has no trigger,
    // and only Update can end it.
    if (unlockPanel_ != nullptr) {
        continueTriggers = TutorialAction<>::MakeActionList(
            [this] {
                pauseLeft_ = -1.0;
                builder_->ChangeState(EMergeTutorialState::End);
            },
            unlockPanel_->Closed);
    }
    machine.AddStateWithEnter({EMergeTutorialState::Continue, [this] { EnterContinue(); }, continueTriggers, {}});
    machine.AddStateWithEnter({EMergeTutorialState::End, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

void MergeTutorial::EnterUnpackFirst() {
    Stage("1");
    if (windows_ != nullptr) windows_->CloseAll();
    if (messages_ != nullptr) {
        // Stage "2" is sent from the message's callback, apart from the signal that moves the step
        // on, so it need not come before stage "3".
        messages_->ShowMessage(messages_->Keys().messagesForPlayer.learningToMerge, "", [this] { Stage("2"); });
    }
    // Empty on a fresh start, when a box has to be placed. On a resume Launch has already found
    // the cell.
    if (firstCell_.Get() == nullptr) {
        if (CellController* cell = RandomFreeCell()) {
            firstCell_ = cell->GetHandle<CellController>();
            SpawnBoxIn(*cell);
        }
    }
    GridRoomController* room = Room();
    CellController* first = firstCell_.Get();
    if (first == nullptr || room == nullptr) return;
    const float size = room->GetGridController() != nullptr ? room->GetGridController()->GridCellSize() : 1.0f;
    if (selection_ != nullptr) selection_->SelectCell(Flat(first->Position()), {size, size, 1}, 0);
    if (finger_ != nullptr) finger_->Display().SetScreenPosition(first->Position()).StartLoopTapAnimation();
}

void MergeTutorial::EnterUnpackSecond() {
    Stage("3");
    GridRoomController* room = Room();
    if (room == nullptr) return;
    const std::vector<UnitController*> units = room->UnitsOnFiled();
    if (secondCell_.Get() == nullptr) {
        // A single unit on the field is the doll just opened, so its partner has still to be
        // placed. With more units, as after a restart, the partner is looked for among those of
        // level 0. The cell of the first doll is left out, or both handles would name the same
        // cell.
        if (units.size() == 1) {
            if (CellController* cell = RandomFreeCell()) {
                secondCell_ = cell->GetHandle<CellController>();
                SpawnBoxIn(*cell);
            }
        } else {
            // The other doll of the first level, boxed first.
            std::vector<UnitController*> candidates = LevelZero(true);
            for (UnitController* unit : LevelZero(false)) candidates.push_back(unit);
            for (UnitController* unit : candidates) {
                CellController* cell = room->CellOf(*unit);
                if (cell != nullptr && cell != firstCell_.Get()) {
                    secondCell_ = cell->GetHandle<CellController>();
                    break;
                }
            }
        }
    }
    BanOnMovingUnits();
    HighlightBoth();
    if (CellController* second = secondCell_.Get(); second != nullptr && finger_ != nullptr) {
        finger_->Display().SetScreenPosition(second->Position()).StartLoopTapAnimation();
    }
}

void MergeTutorial::EnterMerge() {
    Stage("4");
    // Banned again because a resume at this step never went through EnterUnpackSecond, and because
    // the free cells may have changed since that step.
    BanOnMovingUnits();
    HighlightBoth();
    CellController* first = firstCell_.Get();
    CellController* second = secondCell_.Get();
    if (finger_ != nullptr && first != nullptr && second != nullptr) {
        // The swipe runs from the first cell to the second, showing the drag that merges the two
        // dolls. It needs both cells; with one missing the finger is left as it was.
        finger_->Display();
        finger_->StartSequenceSwipe(first->Position(), second->Position());
    }
}

void MergeTutorial::EnterContinue() {
    // The tutorial is marked completed as soon as the merge is done, before the wait for the
    // panel, so the mark does not depend on the player closing it.
    MarkAsCompleted();
    Stage("5");
    if (finger_ != nullptr) {
        // The swipe must be stopped first: while it runs, the finger keeps moving its point along
        // the swipe whatever animation is set. The finger was hidden when the merge came and stays
        // so during the pause.
        finger_->StopSequence();
        finger_->StartLoopTapAnimation();
    }
    pauseLeft_ = kContinuePause;
    pointingAtPanel_ = false;
}

bool MergeTutorial::UnlockPanelComing() const {
    if (windows_ != nullptr && windows_->WindowIsOpen(UnitUnlockPanel::ClassName)) return true;
    // A popup counter in the queue is taken as the panel on its way; which popup it stands for is
    // not checked.
    return queue_ != nullptr && queue_->IsHasCounter(ECounterType::Popup);
}

void MergeTutorial::Update(const engine::FrameTime& time) {
    if (builder_ == nullptr || builder_->Current() != EMergeTutorialState::Continue || pauseLeft_ < 0.0) return;
    if (!pointingAtPanel_) {
        pauseLeft_ -= time.deltaTime;
        if (pauseLeft_ > 0.0) return;
        pointingAtPanel_ = true;
        Stage("6");
    }
    // The merge opened no new doll (its level was open already): no panel
    // comes, and the tutorial ends instead of waiting for ever.
    if (!UnlockPanelComing()) {
        pauseLeft_ = -1.0;
        builder_->ChangeState(EMergeTutorialState::End);
        return;
    }
    const engine::ui::RectTransform* button = unlockPanel_ != nullptr ? FindElement(*unlockPanel_, "Main") : nullptr;
    if (finger_ != nullptr && button != nullptr) {
        const engine::render::RectF rect = button->Rect();
        // The button's rectangle is already on the canvas, so its centre goes in as it is;
        // SetScreenPosition would convert it as a world position.
        finger_->Display().SetCanvasPosition({rect.x + rect.w / 2, rect.y + rect.h / 2});
    }
}

// Gives back what the steps and Launch took, except spawning and the dialogue, which both callers
// see to themselves. Missing collaborators are passed over, and so is an empty ban list.
void MergeTutorial::Restore() {
    ReturnAbilityToMoveUnits();
    if (selection_ != nullptr) selection_->Hide();
    if (finger_ != nullptr) {
        finger_->StopSequence();
        finger_->Hide();
        finger_->RightHand();
    }
    if (spawnButton_ != nullptr) spawnButton_->SetFillAmount(1.0f);
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(true, EDownBarButtonType::Book);
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
    pauseLeft_ = -1.0;
    // From here Room answers with the room on screen again.
    room_ = {};
}

void MergeTutorial::EnterEnd() {
    Stage("7");
    Restore();
    // The line has done its work; while it showed, the launcher would not
    // tick, and spawning would stay off until the player tapped it away.
    if (messages_ != nullptr) messages_->HideDialog();
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    MarkAsCompleted();
    // Told last, so that whoever listens finds the field, the buttons and spawning already given
    // back.
    InvokeFinished();
}

// The same clean-up as EnterEnd, but it sends no stage, sets no completed mark and does not
// announce the end.
void MergeTutorial::Finish() {
    Restore();
    if (messages_ != nullptr) messages_->HideDialog();
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
}

}  // namespace game
