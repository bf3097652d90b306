#pragma once

#include "field/services/ITutorialHooks.h"
#include "tutorial/altar/AltarTutorial.h"
#include "tutorial/artifact/LevelingArtifactTutor.h"
#include "tutorial/buyunit/BuyUnitTutorial.h"
#include "tutorial/gift/ReceiveGiftTutorial.h"
#include "tutorial/light/BaseLightTutorial.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/spawnbox/SpawnBoxTutorial.h"
#include "tutorial/spirit/KillingSpiritTutor.h"
#include "tutorial/steps/TutorialParams.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class TutorialLaunchService;
class UnitShop;
class WorldController;

// The scripted tutorials of the game scene; a missing one is not registered.
struct ScriptedTutorials {
    MergeTutorial* merge = nullptr;
    SpawnBoxTutorial* spawnBox = nullptr;
    KillingSpiritTutor* killingSpirit = nullptr;
    BuyUnitTutorial* buyUnit = nullptr;
    ReceiveGiftTutorial* receiveGift = nullptr;
};

// What the tutorials read of the world, when they ask.
struct TutorialWorld {
    std::function<GridRoomController*()> currentRoom;
    std::function<WorldController*()> world;
    std::function<UnitShop*()> unitShop;
};

// The field's tutorial hooks: every room asks to register its tutorials,
// the launcher takes each once, and the tutorials read the room on screen
// when they ask.
class TutorialRegistrations final : public ITutorialHooks {
public:
    TutorialRegistrations(TutorialLaunchService& launcher, const ScriptedTutorials& tutorials, TutorialWorld world);

    // The altar tutorial, ranked after the spawn-box tutorial.
    void SetAltar(AltarTutorial* altar);
    // The light tutorials with their records, made at the first registration
    // (their texts come from the settings, read at start); they rank in the
    // order given, after the altar tutorial.
    using LightEntries = std::vector<std::pair<BaseLightTutorial*, LightTutorialData>>;
    void SetLights(std::function<LightEntries()> makeLights) { makeLights_ = std::move(makeLights); }
    // The leveling-artifact tutorial, ranked after the killing-spirit tutorial.
    void SetLevelingArtifact(LevelingArtifactTutor* tutorial);

    void RegisterRoomTutorials(GridRoomController& room) override;
    // The doll shop's and the gift's tutorials; a completed gift tutorial
    // switches the world's special boxes on again.
    void RegisterRootTutorials(RootController& root) override;
    bool SomeTutorialIsLaunched() const override;

private:
    TutorialLaunchService* launcher_;
    TutorialWorld world_;
    std::unique_ptr<TutorialParams<MergeTutorial, MergeTutorialData>> merge_;
    std::unique_ptr<TutorialParams<SpawnBoxTutorial, SpawnBoxTutorialData>> spawnBox_;
    std::unique_ptr<TutorialParams<AltarTutorial, AltarTutorialData>> altar_;
    std::function<LightEntries()> makeLights_;
    std::vector<std::unique_ptr<TutorialParams<BaseLightTutorial, LightTutorialData>>> lights_;
    std::unique_ptr<TutorialParams<KillingSpiritTutor, KillingSpiritData>> killingSpirit_;
    std::unique_ptr<TutorialParams<LevelingArtifactTutor, LevelingArtifactTutorialData>> levelingArtifact_;
    std::unique_ptr<TutorialParams<BuyUnitTutorial, BuyUnitTutorialData>> buyUnit_;
    std::unique_ptr<TutorialParams<ReceiveGiftTutorial, ReceiveGiftTutorialData>> receiveGift_;
};

// Switches the world's random special boxes on when the gift tutorial is
// completed (the flag is not saved, so every start sets it again).
void RestoreSpecialBoxes(const TutorialLaunchService& launcher, WorldController* world);

}  // namespace game
