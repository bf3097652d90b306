#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/signal/Event.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/ScreenTargets.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>
#include <string>

namespace engine {
class SignalBus;
}

namespace game {

class ArtifactLevelingThroughLoot;
class ArtifactLevelingThroughLootWindow;
class ArtifactPurchaseUpgradeSubWindow;
class BottomBarController;
class CounterService;
class GuidePopup;
class LootInventory;
class MessageService;
class OfferItemForArtifact;
class RitualAltarBar;
class SpawnService;
class TableUpgradeService;
class TutorialUtility;
class UpgradeTable;

enum class ELevelingArtifactTutorialState {
    NONE = 0,
    OPEN_LEVELING_WINDOW = 1,
    TAP_TO_LEVELING_BUTTON = 2,
    LEVELING_MAGIC_BALL = 3,
    CLOSE_FROM_LEVELING_WINDOW = 4,
    SHOW_THAT_BALL_IS_LEVELING = 5,
    SHOW_GUIDE = 6,
    END = 7,
};

// The artifact tutorial reads nothing of the room.
struct LevelingArtifactTutorialData {};

// After the first evil spirit: into the artifact window, onto the magic
// ball's offer, one level-up of it paid with loot (what is missing is added
// first), out of the window, a look at the levelled ball, and the artifacts'
// guide. It resumes from the step it reached.
class LevelingArtifactTutor final : public BaseTutorial<ELevelingArtifactTutorialState, LevelingArtifactTutorialData> {
public:
    static constexpr ETableItemType TABLE_ITEM_FOR_TAP_TO_LEVELING_BUTTON_FINGER_POSITION = ETableItemType::MagicBall;
    static constexpr const char* OPEN_LEVELING_WINDOW_LOCALIZATION_KEY = "LevelingArtifactTutor_OpenLevelingWindow";
    static constexpr const char* TAP_TO_LEVELING_BUTTON_LOCALIZATION_KEY = "LevelingArtifactTutor_TapToLevelingButton";
    static constexpr const char* SHOW_THAT_BALL_IS_LEVELING_LOCALIZATION_KEY =
        "LevelingArtifactTutor_ShowThatBallIsLeveling";
    static constexpr const char* ARTIFACT_GUIDE_0 = "Artifact0";
    static constexpr const char* ARTIFACT_GUIDE_1 = "Artifact1";
    static constexpr const char* ARTIFACT_GUIDE_2 = "Artifact2";

    LevelingArtifactTutor() : BaseTutorial("LevelingArtifactTutor") {}

    void InjectDependencies(engine::di::Container& container) override;

    ETutorialType Type() const override { return ETutorialType::LevelingArtifact; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // The window's magic-ball offer, or none.
    OfferItemForArtifact* MagicBallOffer() const;
    // Tops the loot up to what the ball's next level costs: only what is
    // missing. Returns the pieces added.
    std::uint32_t AddsMissingLootToPlayer();
    bool Blocking() const { return blocking_; }
    std::optional<engine::Vec2> FingerTarget() const { return target_ ? target_() : std::nullopt; }

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    using State = ELevelingArtifactTutorialState;

    void Go(State state) { builder_->ChangeState(state); }
    void Stage(const char* stage);
    void Point(ScreenTarget target, EFingerAnimation animation);
    void OpenMagicBallIfClosed();
    void BlockAllOffers();
    void UnblockAllOffers();
    ScreenTarget StripButton() const;
    ScreenTarget OfferAccept() const;
    ScreenTarget InWindow(std::string name) const;
    // Runs the action on the next frame.
    void MissFrameAndExecute(std::function<void()> action);

    void EnterOpenWindow();
    void EnterTapToLeveling();
    void EnterLevelingBall();
    void EnterCloseWindow();
    void EnterShowBall();
    void EnterShowGuide();

    engine::SignalBus* bus_ = nullptr;
    CounterService* counters_ = nullptr;
    ArtifactLevelingThroughLootWindow* window_ = nullptr;
    ArtifactLevelingThroughLoot* leveling_ = nullptr;
    TableUpgradeService* artifacts_ = nullptr;
    LootInventory* inventory_ = nullptr;
    RitualAltarBar* bar_ = nullptr;
    UpgradeTable* strip_ = nullptr;
    GuidePopup* guide_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    MessageService* messages_ = nullptr;

    engine::Event<> stepEnd_;
    std::function<void()> nextFrame_;
    ScreenTarget target_;
    EFingerAnimation animation_ = EFingerAnimation::NONE;
    bool blocking_ = false;
    bool lineShowing_ = false;
};

}  // namespace game
