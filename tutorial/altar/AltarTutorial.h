#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "field/rooms/GridRoomController.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/ScreenTargets.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class BottomBarController;
class CellController;
class CharacterCardsWindow;
class GameResourceService;
class GridCellService;
class GuidePopup;
class IAttributionTracker;
class IRemoteValues;
class MessageService;
class MetaGameService;
class MetaGameWindow;
class PriorityQueueService;
class RitualAltarBar;
class RitualAltarOrder;
class RitualAltarPopup;
class RitualAltarService;
class RitualAltarSettings;
class RitualFinishPopup;
class SelectionArea;
class SkullsService;
class SpawnService;
class TutorialUtility;
class UpgradeTable;
class WalletService;
class WindowManager;

enum class EAltarTutorialState {
    NONE = 0,
    MOVE_TO_ALTAR = 1,
    START_RITUAL = 2,
    SKIP_RITUAL = 3,
    RECEIVE_REWARD_FROM_RITUAL = 4,
    RITUAL_FINISHED_POPUP = 5,
    MAP_REWARD_DESCRIPTION = 6,
    MOVE_TO_GODDESS = 7,
    BUY_SKILL = 8,
    BACK_TO_MAP = 9,
    BACK_TO_TABLE = 10,
    BLESSING_CELL_DESCRIPTION = 11,
    GUIDE = 12,
    END = 13,
};

// What the altar tutorial reads of the world: the room on screen when asked.
struct AltarTutorialData {
    std::function<GridRoomController*()> currentRoom;
};

// The first ritual, led step by step: open the altar, start the regular
// order's ritual, hurry it for free, take the reward, close the finish
// popup; then the god card book, the first god's window and one skill
// level, back to the field to see a blessed cell, and the altar's guide.
// Completed once the ritual has started. Every block it sets is given back
// by its last step and by any forced end.
class AltarTutorial final : public BaseTutorial<EAltarTutorialState, AltarTutorialData> {
public:
    static constexpr const char* ALTAR_GUIDE_0 = "Altar0";
    static constexpr const char* ALTAR_GUIDE_1 = "Altar1";
    static constexpr const char* ALTAR_GUIDE_2 = "Altar2";
    // How long a step waits for a window that is to close but is not open.
    static constexpr double kWindowGrace = 0.5;

    AltarTutorial() : BaseTutorial("AltarTutorial") {}

    // Takes its collaborators from the scene's container (each may be missing
    // in a test; the step that needs it then does without).
    void InjectDependencies(engine::di::Container& container) override;

    ETutorialType Type() const override { return ETutorialType::Altar; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // Gives what the regular order asks and the player lacks: the doll, then
    // the gold, then the skulls; only the missing part of each.
    void IssueMissingResources();
    // The skulls the first ritual asks.
    int FirstRitualSkulls() const;
    // The cell the blessing line shows, or none.
    CellController* BlessedTargetCell() const;
    // Whether the tutorial's blocks are in force (tests).
    bool Blocking() const { return blocking_; }
    // Where the finger points now, or none (tests).
    std::optional<engine::Vec2> FingerTarget() const { return target_ ? target_() : std::nullopt; }

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    using State = EAltarTutorialState;

    GridRoomController* Room() const;
    RitualAltarOrder* Regular() const;
    bool HoldsRegularDoll() const;
    void Stage(const char* stage);
    // Shows a line; its end runs `then` while the step is still current.
    void Say(const std::string& key, int position, std::function<void()> then);
    void Point(ScreenTarget target, EFingerAnimation animation);
    void StopPointing();
    ScreenTarget ControlIn(const engine::Object* root, std::string name) const;
    ScreenTarget BarPreview() const;
    void Relay() { stepEnd_.Invoke(); }
    void Go(State state) { builder_->ChangeState(state); }
    void Block();
    void GiveBack();
    void SetSkillRowsInteractable(bool interactable);
    void SetBookScroll(bool enabled);
    // The card book's back and photo-album buttons, its god cards and its
    // photo markers.
    void SetBookButtons(bool lower, bool cards, bool photos);
    // The god window's hub buttons (close, photo album, daily tasks) and its
    // skill-point ad button.
    void SetHubButtons(bool interactable);
    bool WindowOpenOrQueued(std::string_view id) const;
    // Keeps the book and god window steps going when their window closed;
    // true when it changed something.
    bool FollowWindows(double deltaTime);

    void EnterMoveToAltar();
    void EnterStartRitual();
    void EnterSkipRitual();
    void EnterReceiveReward();
    void EnterFinishedPopup();
    void EnterMapReward();
    void EnterMoveToGoddess();
    void EnterBuySkill();
    void EnterBackToMap();
    void EnterBackToTable();
    void EnterBlessingCell();
    void EnterGuide();
    void EnterEnd();

    engine::SignalBus* bus_ = nullptr;
    engine::di::Container* container_ = nullptr;
    WindowManager* windows_ = nullptr;
    PriorityQueueService* queue_ = nullptr;
    MetaGameService* gods_ = nullptr;
    MetaGameWindow* godWindow_ = nullptr;
    CharacterCardsWindow* book_ = nullptr;
    WalletService* wallet_ = nullptr;
    SkullsService* skulls_ = nullptr;
    GameResourceService* goods_ = nullptr;
    RitualAltarService* altar_ = nullptr;
    const RitualAltarSettings* altarSettings_ = nullptr;
    RitualAltarBar* bar_ = nullptr;
    RitualAltarPopup* popup_ = nullptr;
    RitualFinishPopup* finishPopup_ = nullptr;
    UpgradeTable* strip_ = nullptr;
    GridCellService* blessedCells_ = nullptr;
    GuidePopup* guide_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    SelectionArea* selection_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    MessageService* messages_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    IAttributionTracker* attribution_ = nullptr;

    // The step-end relay: order events and line ends raise it.
    engine::Event<> stepEnd_;
    engine::Connection orderEvent_;
    std::shared_ptr<RitualAltarOrder> order_;
    ScreenTarget target_;
    EFingerAnimation animation_ = EFingerAnimation::NONE;
    float keptTransparency_ = -1.0f;
    double absentFor_ = 0.0;
    bool blocking_ = false;
    bool lineShowing_ = false;
};

}  // namespace game
