#pragma once

#include "field/services/ITutorialHooks.h"
#include "tutorial/altar/AltarTutorial.h"
#include "tutorial/artifact/LevelingArtifactTutor.h"
#include "tutorial/light/BaseLightTutorial.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/steps/TutorialParams.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TutorialLaunchService;

// The field's tutorial hooks: every room asks to register its tutorials,
// the launcher takes each once, and the tutorials read the room on screen
// when they ask.
class TutorialRegistrations final : public ITutorialHooks {
public:
    TutorialRegistrations(TutorialLaunchService& launcher, MergeTutorial* merge,
                          std::function<GridRoomController*()> currentRoom);

    // The altar tutorial, ranked after the spawn-box tutorial.
    void SetAltar(AltarTutorial* altar);
    // The light tutorials with their records, made at the first registration
    // (their texts come from the settings, read at start); they rank in the
    // order given.
    using LightEntries = std::vector<std::pair<BaseLightTutorial*, LightTutorialData>>;
    void SetLights(std::function<LightEntries()> makeLights) { makeLights_ = std::move(makeLights); }
    // The leveling-artifact tutorial, ranked after the killing-spirit tutorial.
    void SetLevelingArtifact(LevelingArtifactTutor* tutorial);

    void RegisterRoomTutorials(GridRoomController& room) override;
    void RegisterRootTutorials(RootController& root) override;
    bool SomeTutorialIsLaunched() const override;

private:
    TutorialLaunchService* launcher_;
    std::function<GridRoomController*()> currentRoom_;
    std::unique_ptr<TutorialParams<MergeTutorial, MergeTutorialData>> merge_;
    std::unique_ptr<TutorialParams<AltarTutorial, AltarTutorialData>> altar_;
    std::function<LightEntries()> makeLights_;
    std::vector<std::unique_ptr<TutorialParams<BaseLightTutorial, LightTutorialData>>> lights_;
    std::unique_ptr<TutorialParams<LevelingArtifactTutor, LevelingArtifactTutorialData>> levelingArtifact_;
};

}  // namespace game
