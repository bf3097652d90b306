#pragma once

#include "engine/signal/Event.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/ScreenTargets.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class CounterService;

enum class LightTutorialState { None = 0, Stage = 1, End = 2 };

// One light tutorial: its own launch condition, its lines and speaker, the
// box's anchor, the finger's target and animation, and the actions before
// the lines and after the last one.
struct LightTutorialData {
    std::function<bool()> launchCondition;
    std::vector<std::string> messageKeys;
    std::string characterName;
    bool needFinger = false;
    EMessagePosition messagePosition = EMessagePosition::Down;
    EFingerAnimation fingerAnimation = EFingerAnimation::NONE;
    ScreenTarget fingerScreenPosition;
    std::function<void()> preliminaryAction;
    std::function<void()> actionAtTheEnd;

    LightTutorialData() = default;
    LightTutorialData(std::function<bool()> condition, std::string key, std::string speaker, bool finger)
        : LightTutorialData(std::move(condition), std::vector<std::string>{std::move(key)}, std::move(speaker),
                            finger) {}
    LightTutorialData(std::function<bool()> condition, std::vector<std::string> keys, std::string speaker,
                      bool finger)
        : launchCondition(std::move(condition)), messageKeys(std::move(keys)), characterName(std::move(speaker)),
          needFinger(finger) {}
};

// A one-step tutorial: when its condition holds (and no tutorial runs and no
// popup or core window is open) it shows its lines, points the finger at its
// target while that is on screen, and is done when the last line is closed.
class BaseLightTutorial final : public BaseTutorial<LightTutorialState, LightTutorialData> {
public:
    explicit BaseLightTutorial(std::string id) : BaseTutorial("LightTutorial_" + id), id_(std::move(id)) {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, FingerController* finger, CounterService* counterService,
                   MessageService* messageService);

    ETutorialType Type() const override { return ETutorialType::Light; }
    const std::string& Id() const { return id_; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    void EnterStage();
    void RunEndAction();

    std::string id_;
    engine::SignalBus* bus_ = nullptr;
    FingerController* finger_ = nullptr;
    CounterService* counters_ = nullptr;
    MessageService* messages_ = nullptr;
    engine::Event<> onStepEnd_;
    bool launched_ = false;
    bool pointing_ = false;
    bool endActionDue_ = false;
    bool lineShowing_ = false;
};

}  // namespace game
