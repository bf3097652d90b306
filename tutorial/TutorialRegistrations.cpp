#include "tutorial/TutorialRegistrations.h"

#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

TutorialRegistrations::TutorialRegistrations(TutorialLaunchService& launcher, MergeTutorial* merge,
                                             std::function<GridRoomController*()> currentRoom)
    : launcher_(&launcher),
      currentRoom_(currentRoom),
      merge_(std::make_unique<TutorialParams<MergeTutorial, MergeTutorialData>>(
          ETutorialType::Merge, merge, MergeTutorialData{std::move(currentRoom)}, &launcher)) {}

void TutorialRegistrations::SetAltar(AltarTutorial* altar) {
    altar_ = std::make_unique<TutorialParams<AltarTutorial, AltarTutorialData>>(
        ETutorialType::Altar, altar, AltarTutorialData{currentRoom_}, launcher_);
}

void TutorialRegistrations::SetLevelingArtifact(LevelingArtifactTutor* tutorial) {
    levelingArtifact_ = std::make_unique<TutorialParams<LevelingArtifactTutor, LevelingArtifactTutorialData>>(
        ETutorialType::LevelingArtifact, tutorial, LevelingArtifactTutorialData{}, launcher_);
}

void TutorialRegistrations::RegisterRoomTutorials(GridRoomController&) {
    if (makeLights_) {
        for (auto& [tutorial, data] : makeLights_()) {
            if (tutorial == nullptr) continue;
            lights_.push_back(std::make_unique<TutorialParams<BaseLightTutorial, LightTutorialData>>(
                ETutorialType::Light, tutorial, std::move(data), launcher_, tutorial->Id()));
        }
        makeLights_ = {};
    }
    // In priority order: merge, spawn box, altar, the light tutorials,
    // killing spirit, leveling artifact.
    launcher_->Add(*merge_);
    if (altar_) launcher_->Add(*altar_);
    for (const auto& light : lights_) launcher_->Add(*light);
    if (levelingArtifact_) launcher_->Add(*levelingArtifact_);
}

void TutorialRegistrations::RegisterRootTutorials(RootController&) {}

bool TutorialRegistrations::SomeTutorialIsLaunched() const { return launcher_->SomeTutorialIsLaunched(); }

}  // namespace game
