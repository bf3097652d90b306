/*
 * Pairs each tutorial with its type, its start data and the launcher, and hands these entries to
 * the launcher in two groups, one for the room and one for the root. The constructor builds the
 * entries that always exist, while the setters supply the optional ones, which have to be set
 * before the room group is registered. The entries are owned here and passed to the launcher by
 * reference.
 */
#include "tutorial/TutorialRegistrations.h"

#include "economy/shop/UnitShop.h"
#include "field/world/WorldController.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

TutorialRegistrations::TutorialRegistrations(TutorialLaunchService& launcher, const ScriptedTutorials& tutorials,
                                             TutorialWorld world)
    : launcher_(&launcher), world_(std::move(world)) {
    // Reads world_ because the world parameter has already been moved from in the initializer
    // list.
    merge_ = std::make_unique<TutorialParams<MergeTutorial, MergeTutorialData>>(
        ETutorialType::Merge, tutorials.merge, MergeTutorialData{world_.currentRoom}, &launcher);
    spawnBox_ = std::make_unique<TutorialParams<SpawnBoxTutorial, SpawnBoxTutorialData>>(
        ETutorialType::SpawnBox, tutorials.spawnBox, SpawnBoxTutorialData{world_.currentRoom, world_.world},
        &launcher);
    killingSpirit_ = std::make_unique<TutorialParams<KillingSpiritTutor, KillingSpiritData>>(
        ETutorialType::KillingSpirit, tutorials.killingSpirit, KillingSpiritData{}, &launcher);
    // The getter is copied so that the lambda does not hold this object. The shop is looked up on
    // each call, and a missing getter or shop gives an empty item list.
    auto shop = world_.unitShop;
    BuyUnitTutorialShopData shopData{[shop]() {
        UnitShop* units = shop ? shop() : nullptr;
        return units != nullptr ? units->ItemParams() : std::vector<UnitShopItemParams>{};
    }};
    buyUnit_ = std::make_unique<TutorialParams<BuyUnitTutorial, BuyUnitTutorialData>>(
        ETutorialType::BuyUnit, tutorials.buyUnit, BuyUnitTutorialData{shopData, world_.currentRoom}, &launcher);
    receiveGift_ = std::make_unique<TutorialParams<ReceiveGiftTutorial, ReceiveGiftTutorialData>>(
        ETutorialType::ReceiveGift, tutorials.receiveGift, ReceiveGiftTutorialData{world_.currentRoom, world_.world},
        &launcher);
}

// Takes effect only if called before RegisterRoomTutorials, which skips the altar while its entry
// is null.
void TutorialRegistrations::SetAltar(AltarTutorial* altar) {
    altar_ = std::make_unique<TutorialParams<AltarTutorial, AltarTutorialData>>(
        ETutorialType::Altar, altar, AltarTutorialData{world_.currentRoom}, launcher_);
}

void TutorialRegistrations::SetLevelingArtifact(LevelingArtifactTutor* tutorial) {
    levelingArtifact_ = std::make_unique<TutorialParams<LevelingArtifactTutor, LevelingArtifactTutorialData>>(
        ETutorialType::LevelingArtifact, tutorial, LevelingArtifactTutorialData{}, launcher_);
}

void TutorialRegistrations::RegisterRoomTutorials(GridRoomController&) {
    if (makeLights_) {
        // The lights are built at the first room registration rather than in the constructor.
        // Their shared type is Light, so each entry is also given its tutorial's own id.
        for (auto& [tutorial, data] : makeLights_()) {
            if (tutorial == nullptr) continue;
            lights_.push_back(std::make_unique<TutorialParams<BaseLightTutorial, LightTutorialData>>(
                ETutorialType::Light, tutorial, std::move(data), launcher_, tutorial->Id()));
        }
        // Clearing the factory keeps a second call from appending the same lights to lights_
        // again.
        makeLights_ = {};
    }
    // In priority order: merge, spawn box, altar, the light tutorials,
    // killing spirit, leveling artifact.
    launcher_->Add(*merge_);
    launcher_->Add(*spawnBox_);
    if (altar_) launcher_->Add(*altar_);
    for (const auto& light : lights_) launcher_->Add(*light);
    launcher_->Add(*killingSpirit_);
    if (levelingArtifact_) launcher_->Add(*levelingArtifact_);
}

void TutorialRegistrations::RegisterRootTutorials(RootController&) {
    launcher_->Add(*buyUnit_);
    launcher_->Add(*receiveGift_);
    // A world getter that is empty or returns null makes this a no-op.
    RestoreSpecialBoxes(*launcher_, world_.world ? world_.world() : nullptr);
}

bool TutorialRegistrations::SomeTutorialIsLaunched() const { return launcher_->SomeTutorialIsLaunched(); }

void RestoreSpecialBoxes(const TutorialLaunchService& launcher, WorldController* world) {
    // With no tutorial data there is nothing to restore from, so the flag keeps its value. The
    // flag is only ever raised here, not lowered.
    if (world == nullptr || launcher.Data().empty()) return;
    if (launcher.IsCompleted(ETutorialType::ReceiveGift)) world->CanSpawnSpecial = true;
}

}  // namespace game
