#pragma once

#include "engine/core/Handle.h"
#include "field/grid/CellController.h"
#include "field/rooms/GridRoomController.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>
#include <vector>

namespace engine {
class IRandom;
class SignalBus;
}  // namespace engine

namespace game {

class BottomBarController;
class CellController;
class CounterService;
class FingerController;
class GridRoomController;
class MessageService;
class PriorityQueueService;
class SelectionArea;
class SpawnButton;
class SpawnService;
class TutorialUtility;
class UnitController;
class UnitUnlockPanel;
class WindowManager;

enum class EMergeTutorialState { None = 0, UnpackFirst = 1, UnpackSecond = 2, Merge = 3, Continue = 4, End = 5 };

// What the merge tutorial reads of the world: the room on screen when asked.
struct MergeTutorialData {
    std::function<GridRoomController*()> currentRoom;
};

// The first tutorial of a new game: the player opens two boxes the tutorial
// places, drags one doll onto the other and is pointed at the continue
// button of the new-doll panel. It resumes from the step it reached. It
// acts on the room that was on screen when it launched.
class MergeTutorial final : public BaseTutorial<EMergeTutorialState, MergeTutorialData> {
public:
    static constexpr double kContinuePause = 0.5;

    MergeTutorial() : BaseTutorial("MergeTutorial") {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, engine::IRandom& random, WindowManager* windowsManager,
                   PriorityQueueService* queue, CounterService* counterService, UnitUnlockPanel* unitUnlockPanel,
                   BottomBarController* bottomBarController, SpawnButton* spawnButton, SpawnService* spawnService,
                   FingerController* fingerController, SelectionArea* selectionArea, TutorialUtility* utility,
                   MessageService* messageService);

    ETutorialType Type() const override { return ETutorialType::Merge; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // The cells the tutorial works with (tests).
    CellController* FirstCell() const { return firstCell_.Get(); }
    CellController* SecondCell() const { return secondCell_.Get(); }
    bool MovesBanned() const { return !bannedCells_.empty(); }
    // How many boxes the tutorial has put on the field in this run.
    int BoxesPlaced() const { return boxesPlaced_; }

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    GridRoomController* Room() const;
    std::vector<UnitController*> LevelZero(bool boxed) const;
    CellController* RandomFreeCell() const;
    void SpawnBoxIn(CellController& cell);
    void BanOnMovingUnits();
    void ReturnAbilityToMoveUnits();
    void HighlightBoth();
    void Stage(const char* stage);
    void Restore();
    void EnterUnpackFirst();
    void EnterUnpackSecond();
    void EnterMerge();
    void EnterContinue();
    void EnterEnd();
    bool UnlockPanelComing() const;

    engine::SignalBus* bus_ = nullptr;
    engine::IRandom* random_ = nullptr;
    WindowManager* windows_ = nullptr;
    PriorityQueueService* queue_ = nullptr;
    CounterService* counters_ = nullptr;
    UnitUnlockPanel* unlockPanel_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnButton* spawnButton_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    SelectionArea* selection_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    MessageService* messages_ = nullptr;

    engine::Handle<GridRoomController> room_;
    engine::Handle<CellController> firstCell_;
    engine::Handle<CellController> secondCell_;
    std::vector<engine::Handle<CellController>> bannedCells_;
    // The Continue step: the pause before pointing at the panel's button.
    double pauseLeft_ = -1.0;
    bool pointingAtPanel_ = false;
    int boxesPlaced_ = 0;
};

}  // namespace game
