#pragma once

#include "engine/signal/Event.h"
#include "tutorial/steps/BaseTutorial.h"

#include <optional>

namespace engine {
class SignalBus;
}  // namespace engine

namespace game {

class BottomBarController;
class ControlLocator;
class CounterService;
class EvilSpiritPopup;
class EvilSpiritService;
class FingerController;
class MessageService;
class SpawnService;
class TutorialUtility;
class UpgradeTable;

enum class EKillingSpiritTutorialState { NONE = 0, TAP_TO_SPIRIT = 1, SHOW_RECEIVE_REWARD = 2, RECEIVE_REWARD = 3, END = 4 };

// The killing-spirit tutorial needs nothing of the rooms.
struct KillingSpiritData {};

// The first evil spirit: while one sits on the spawn button it points at it
// until the player has tapped it to death and its reward popup opens, then
// shows the reward (at the loot, when there is loot) and points at the
// button that takes it until the popup closes. It resumes at the reward
// steps only while a reward popup is open.
class KillingSpiritTutor final : public BaseTutorial<EKillingSpiritTutorialState, KillingSpiritData> {
public:
    static constexpr const char* TAP_TO_SPIRIT_LOCALIZATION_KEY = "KillingSpiritTutor_TapToSpirit";
    static constexpr const char* SHOW_RECEIVE_REWARD_LOCALIZATION_KEY = "KillingSpiritTutor_ShowReceiveReward";
    static constexpr const char* kSpiritButton = "SpiritButton";
    static constexpr const char* kFreeRewardList = "EvilSpiritPopup/Free/Icon";
    static constexpr const char* kFreeButton = "EvilSpiritPopup/FreeButton";
    static constexpr const char* kAdButton = "EvilSpiritPopup/AdButton";
    // How long the tutorial waits for a spirit that went without a popup.
    static constexpr double kVanishedGrace = 1.0;

    KillingSpiritTutor() : BaseTutorial("KillingSpiritTutor") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, CounterService* counterService, UpgradeTable* upgradeTable,
                   SpawnService* spawnService, MessageService* messageService, EvilSpiritPopup* evilSpiritPopup,
                   FingerController* fingerController, EvilSpiritService* evilSpiritService,
                   BottomBarController* bottomBarController, TutorialUtility* utility, ControlLocator* locator);

    ETutorialType Type() const override { return ETutorialType::KillingSpirit; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // Where the finger shows the free reward: the last item of the free list.
    std::optional<engine::Vec2> GetShowReceiveRewardStateFingerPosition() const;
    // The finger's lift above the spirit, in canvas pixels (upwards).
    float spiritFingerLift = 90.0f;

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    void EnterTapToSpirit();
    void EnterShowReceiveReward();
    void ShowReceiveRewardAction();
    void EnterReceiveReward();
    void EnterEnd();
    void Stage(const char* stage);
    bool PopupOpen() const;
    bool FreeRewardHoldsLoot() const;
    std::optional<engine::Vec2> RewardButton() const;
    void PointAt(std::optional<engine::Vec2> point);

    engine::SignalBus* bus_ = nullptr;
    CounterService* counters_ = nullptr;
    UpgradeTable* upgradeTable_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    MessageService* messages_ = nullptr;
    EvilSpiritPopup* popup_ = nullptr;
    FingerController* finger_ = nullptr;
    EvilSpiritService* spirits_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    ControlLocator* locator_ = nullptr;

    // Raised by the end of the reward line and by the popup's close.
    engine::Event<> lineClosed_;
    engine::Event<> popupClosed_;
    engine::Connection popupDeactivated_;
    bool launched_ = false;
    bool missFrame_ = false;
    bool pointAtLoot_ = false;
    double vanishedFor_ = 0.0;
};

}  // namespace game
