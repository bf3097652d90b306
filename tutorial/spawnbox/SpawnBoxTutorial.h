#pragma once

#include "engine/core/Vec2.h"
#include "engine/signal/Connection.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>

namespace engine {
class SignalBus;
}  // namespace engine

namespace game {

class BottomBarController;
class CounterService;
class FingerController;
class GridRoomController;
class IRemoteValues;
class MessageService;
class SpawnButton;
class SpawnService;
class TutorialUtility;
class WorldController;

enum class SpawnBoxTutorialState { None = 0, SpawnFirstBox = 1, SpawnSecondBox = 2, End = 3 };

// What the spawn-box tutorial reads of the world, when it asks.
struct SpawnBoxTutorialData {
    std::function<GridRoomController*()> currentRoom;
    std::function<WorldController*()> world;
};

// The second tutorial: once the merge tutorial is done it teaches that each
// tap fills the spawn button and that a full button gives a box. While it
// runs the spawn timers stand; every tap fills the button by one share of
// "spawn_points", and the tap that finds the shown fill past nine tenths
// places one common box and ends it.
class SpawnBoxTutorial final : public BaseTutorial<SpawnBoxTutorialState, SpawnBoxTutorialData> {
public:
    static constexpr int kDefaultSpawnPoints = 10;
    static constexpr float kBoxFill = 0.9f;

    SpawnBoxTutorial() : BaseTutorial("SpawnBoxTutorial") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, CounterService* counterService,
                   BottomBarController* bottomBarController, SpawnButton* spawnButton, SpawnService* spawnService,
                   FingerController* fingerController, TutorialUtility* utility, MessageService* messageService,
                   const IRemoteValues* remoteValues);

    ETutorialType Type() const override { return ETutorialType::SpawnBox; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // The taps that fill the button: the remote "spawn_points" (10 when unusable).
    float SpawnStartPoints() const;
    // The tutorial's own fill of the button (tests).
    float SpawnButtonFillAmount() const { return fill_; }
    int BoxesPlaced() const { return boxesPlaced_; }
    // Added to the spawn button's centre to place the finger (canvas pixels).
    engine::Vec2 fingerOffset{0.0f, -110.0f};

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    void EnterSpawnFirstBox();
    void EnterEnd();
    void ChangeSpawnButtonFillAmount();
    void OnButtonTaped();
    void Restore();
    void PointAtSpawnButton();
    void Stage(const char* stage);

    engine::SignalBus* bus_ = nullptr;
    CounterService* counters_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnButton* spawnButton_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    MessageService* messages_ = nullptr;
    const IRemoteValues* remote_ = nullptr;

    float fill_ = 0.0f;
    int taps_ = 0;
    int boxesPlaced_ = 0;
    bool launched_ = false;
    engine::Connection click_;
};

}  // namespace game
