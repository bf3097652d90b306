#pragma once

#include "economy/level/DoubleExperienceChance.h"
#include "economy/level/FirstLevelUpLine.h"
#include "economy/level/LevelUpTutorialWait.h"
#include "economy/level/PlayerLevelRewards.h"
#include "economy/level/PlayerProgressData.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class IRandom;
class SignalBus;
}  // namespace engine

namespace game {

class BoosterService;
class ILevelStatusView;
class ILevelUpWindow;
class IMergeExperienceSkill;
class IMessagePrinter;
class IPlayerLevelBonusDatabase;
class IRemoteValues;
class IRootController;
class ITutorialLaunchState;
class PlayerEnergy;
class PlayerEnergyMechanicSwitcher;
class PlayerExpGainedSignal;
class ResourceDatabase;
class SaveDataService;
class WalletService;

// The player's level (0 to 80) and the experience gained since the last
// level-up, kept in the main save's section "playerProgressData".
// Experience arrives as PlayerExpGainedSignal; when it reaches what the
// next level needs, the level-start event is told and the level-up window
// is queued with that level's rewards. The level rises, and the rewards are
// granted, only when the player accepts them (LevelBonusAcceptedSignal).
// While a tutorial runs the level-up waits until it ends. The first
// level-up also plays a tutorial line, once.
//
// The service keeps the level and its saved record and decides when a level
// is reached; its parts are the rewards (PlayerLevelRewards), the double-gain
// chance (DoubleExperienceChance), the wait for a tutorial
// (LevelUpTutorialWait) and the first level-up's line (FirstLevelUpLine);
// the curve is Experience.
class PlayerLevelService : public engine::Object, public ISavedSection<PlayerProgressData> {
public:
    static constexpr int maxLevel = 80;
    static constexpr const char* kDefaultFirstLevelUpMessageKey = FirstLevelUpLine::kDefaultMessageKey;

    PlayerLevelService();
    ~PlayerLevelService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the collaborators and subscribes to the experience-gained and
    // level-bonus-accepted signals, to skill changes and to the end of
    // loading; registers the section with the save service when one is given.
    void Construct(engine::SignalBus& signalBus, WalletService& walletService, BoosterService& boosterService,
                   engine::IRandom& random, SaveDataService* saveDataService, IRootController* rootController,
                   const ResourceDatabase* resourceDatabase, IMessagePrinter* messageService,
                   ITutorialLaunchState* tutorialLaunchService, IMergeExperienceSkill* metaGameService,
                   IPlayerLevelBonusDatabase* playerLevelBonusDatabase, PlayerEnergy* playerEnergy,
                   PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher, ILevelUpWindow* levelUpWindow,
                   ILevelStatusView* levelStatusView, const IRemoteValues* remoteValues);

    // Takes the saved section (a new player when none) and sets the HUD up.
    void Load(std::optional<PlayerProgressData> section) override;
    // The record the main save stores.
    const PlayerProgressData& GetSectionData() const override { return data_; }
    // A new main save holds a new player.
    std::optional<PlayerProgressData> FreshSection() const override { return PlayerProgressData{}; }

    // The completed level-ups.
    int PlayerLevel() const { return data_.level; }
    // The level and the experience since the last level-up.
    const PlayerProgressData& Data() const { return data_; }
    // How far the next level has come, 0 to 1.
    double LevelProgression() const;
    // Whether the experience covers the next level.
    bool IsLeveledUp() const;
    // The experience the next level needs.
    engine::LargeNumber ExperienceForNextLevel() const;

    // Called by the level-up window after the rewarded ad: the next accept
    // also grants the additional rewards.
    void EnableAdditionalBonuses() { rewards_.EnableAdditionalBonuses(); }
    // The debug commands "level.up" and "level.set": offers `level` at once.
    void SetLevel(int level);
    // The key of the first level-up's tutorial line (from the game settings).
    void SetFirstLevelUpMessageKey(std::string key) { firstLevelUpLine_.SetMessageKey(std::move(key)); }
    // Reads the double-gain chance again from the gods' skills.
    void RefreshDoubleGainChance();
    // Logs a local notification the player opened.
    void OnLocalNotificationReceived(const std::string& title);

    // Raised after gains below the highest level: the service, the
    // experience and what the next level needs.
    engine::Event<PlayerLevelService&, const engine::LargeNumber&, const engine::LargeNumber&> ExperienceOfPlayerChanged;

private:
    const IRemoteValues& Remote() const;
    engine::LargeNumber Need(int level) const;
    void OnExperienceGained(const PlayerExpGainedSignal& signal);
    void CheckLevel();
    void SendLevelStart(int levelShown);
    void ShowLevelUpWindow(int nextLevel);
    void OnBonusAccepted();
    void ShowStatus();

    engine::SignalBus* bus_ = nullptr;
    WalletService* wallet_ = nullptr;
    IRootController* root_ = nullptr;
    ILevelUpWindow* levelUpWindow_ = nullptr;
    ILevelStatusView* levelStatusView_ = nullptr;
    const IRemoteValues* remote_ = nullptr;

    PlayerProgressData data_;
    PlayerLevelRewards rewards_;
    DoubleExperienceChance doubleGain_;
    LevelUpTutorialWait tutorialWait_;
    FirstLevelUpLine firstLevelUpLine_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
