/*
 * Tracks a player's level and experience and separates offering a level from reaching it. A gain
 * is added to data_, then CheckLevel announces the change and, once the need is met, sends the
 * analytics event and queues the window. Only the accept signal raises the level, pays its need
 * out of the experience and grants the rewards. Construct must run before the other work, because
 * the handlers use the bus and the parts bound there. The need is computed from the remote values
 * each time, so it can differ between offer and acceptance.
 */
#include "economy/level/PlayerLevelService.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/analytics/PlayerLevelUppedSignal.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/level/Experience.h"
#include "economy/level/ILevelStatusView.h"
#include "economy/level/ILevelUpWindow.h"
#include "economy/level/IMergeExperienceSkill.h"
#include "economy/level/IMessagePrinter.h"
#include "economy/level/IPlayerLevelBonusDatabase.h"
#include "economy/level/ITutorialLaunchState.h"
#include "economy/links/IRootController.h"
#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteRead.h"
#include "economy/wallet/WalletService.h"
#include "engine/di/Container.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/Format.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace game {
namespace {

std::string Describe(const engine::LargeNumber& number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

}  // namespace

PlayerLevelService::PlayerLevelService() : engine::Object("PlayerLevelService") {}

PlayerLevelService::~PlayerLevelService() = default;

void PlayerLevelService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PlayerLevelService::Construct(engine::SignalBus& signalBus, WalletService& walletService,
                                   BoosterService& boosterService, engine::IRandom& random,
                                   SaveDataService* saveDataService, IRootController* rootController,
                                   const ResourceDatabase* resourceDatabase, IMessagePrinter* messageService,
                                   ITutorialLaunchState* tutorialLaunchService, IMergeExperienceSkill* metaGameService,
                                   IPlayerLevelBonusDatabase* playerLevelBonusDatabase, PlayerEnergy* playerEnergy,
                                   PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher,
                                   ILevelUpWindow* levelUpWindow, ILevelStatusView* levelStatusView,
                                   const IRemoteValues* remoteValues) {
    bus_ = &signalBus;
    wallet_ = &walletService;
    root_ = rootController;
    levelUpWindow_ = levelUpWindow;
    levelStatusView_ = levelStatusView;
    remote_ = remoteValues;
    rewards_.Bind(walletService, boosterService, rootController, resourceDatabase, playerLevelBonusDatabase,
                  playerEnergy, playerEnergyMechanicSwitcher, remoteValues);
    doubleGain_.Bind(random, metaGameService);
    // Resuming goes through CheckLevel, which looks at the current total, so gains that were added
    // during the tutorial count as well.
    tutorialWait_.Bind(tutorialLaunchService, [this] { CheckLevel(); });
    firstLevelUpLine_.Bind(signalBus, messageService, levelUpWindow);

    // The subscriptions come after the parts are bound, since the handlers rely on the rewards,
    // the double-gain chance and the tutorial wait.
    connections_ += signalBus.Subscribe<PlayerExpGainedSignal>(
        [this](const PlayerExpGainedSignal& signal) { OnExperienceGained(signal); });
    connections_ += signalBus.Subscribe<LevelBonusAcceptedSignal>(std::function<void()>([this] { OnBonusAccepted(); }));
    if (metaGameService != nullptr) {
        connections_ += metaGameService->SubscribeSkillLevelChanged([this] { RefreshDoubleGainChance(); });
    }
    if (saveDataService != nullptr) {
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { RefreshDoubleGainChance(); });
        saveDataService->AddSection(ELoadStep::PlayerLevelService, *this);
    }
}

const IRemoteValues& PlayerLevelService::Remote() const { return RemoteValuesOrBuiltIn(remote_); }

// The need covers a single step of the curve, not a running total, so it is compared with the
// experience since the last level-up. With the default curve, going from level 1 to 2 takes about
// 27.95, whatever level 1 took before.
engine::LargeNumber PlayerLevelService::Need(int level) const { return Experience::GetExperienceForLevel(Remote(), level); }

void PlayerLevelService::Load(std::optional<PlayerProgressData> section) {
    data_ = section.value_or(PlayerProgressData{});
    // An out-of-range level is pulled to the nearest bound and reported, not discarded with the
    // whole record: 95 becomes 80 and -3 becomes 0.
    if (data_.level < 0 || data_.level > maxLevel) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("The saved player level {0} (field level) is not a level; "
                                                        "it is kept within 0 to {1}",
                                                        data_.level, maxLevel));
        data_.level = std::clamp(data_.level, 0, maxLevel);
    }
    // The coefficient is tested as well as the sign, because a value that is not finite would stay
    // in the total through every later gain.
    if (data_.experience.IsNegative() || !std::isfinite(data_.experience.Coefficient())) {
        engine::json::ReportRepair(engine::log::Level::Error, "The saved experience " + Describe(data_.experience) +
                                                                  " (field experience) is not an amount; it starts "
                                                                  "from 0");
        data_.experience = engine::LargeNumber();
    }
    // Shown only after both repairs, so the HUD never gets the rejected values.
    ShowStatus();
    if (levelStatusView_ != nullptr) levelStatusView_->Initialize(data_.experience, ExperienceForNextLevel());
    rewards_.Build();
}

double PlayerLevelService::LevelProgression() const {
    return Experience::GetLevelProgression(Remote(), data_.level, data_.experience);
}

// Meeting the need exactly is enough: with the default curve a level 0 player with 23 experience
// qualifies for level 1.
bool PlayerLevelService::IsLeveledUp() const { return ExperienceForNextLevel() <= data_.experience; }

engine::LargeNumber PlayerLevelService::ExperienceForNextLevel() const { return Need(data_.level + 1); }

void PlayerLevelService::RefreshDoubleGainChance() { doubleGain_.Refresh(); }

void PlayerLevelService::OnLocalNotificationReceived(const std::string& title) {
    engine::log::Info("Notification received: " + title);
}

void PlayerLevelService::OnExperienceGained(const PlayerExpGainedSignal& signal) {
    engine::LargeNumber gain = signal.Experience;
    // Refused before it touches data_, so a bad gain neither lowers the total nor reaches the save
    // record.
    if (gain.IsNegative() || !std::isfinite(gain.Coefficient())) {
        engine::log::Error("An experience gain of " + Describe(gain) + " is refused");
        return;
    }
    // Only gains flagged for the skill go through the double-gain chance; others are added as they
    // are.
    if (signal.IsDoubleExpSkill) gain = doubleGain_.Apply(gain);
    data_.experience += gain;
    CheckLevel();
}

void PlayerLevelService::ShowStatus() {
    if (levelStatusView_ != nullptr) levelStatusView_->Init(data_.level, LevelProgression());
}

// Runs after each accepted gain and again when a tutorial wait ends. The progress signal and the
// HUD update come first, so they happen even at the highest level or when the level-up is held
// back. The level itself does not change here.
void PlayerLevelService::CheckLevel() {
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
    // At level 79 the next level is 80 and may still be offered; at 80 it would be 81, so neither
    // the offer nor the experience event follows.
    const bool belowHighest = data_.level + 1 <= maxLevel;
    if (belowHighest && IsLeveledUp()) {
        // Asked only once the need is met, so an ordinary gain starts no wait. Returning here also
        // skips the analytics event and the experience event; the resumed check sends them.
        if (tutorialWait_.Hold()) return;
        SendLevelStart(data_.level);
        ShowLevelUpWindow(data_.level + 1);
    }
    if (belowHighest) ExperienceOfPlayerChanged.Invoke(*this, data_.experience, ExperienceForNextLevel());
}

void PlayerLevelService::SendLevelStart(int levelShown) {
    // The crystal reward belongs to the level being offered, while levelShown is the one the
    // player still has: at level 4 the event carries "4" with the crystals of level 5. Gold and
    // crystals are the balances before the grant.
    const std::string crystal = rewards_.CrystalAmountOf(data_.level + 1);
    const std::string cells = root_ != nullptr ? std::to_string(root_->CurrentRoomCellsCount()) : "0";
    bus_->Fire<AnalyticsSignal>(PlayerLevelUppedSignal(std::to_string(levelShown), "0", crystal,
                                                       wallet_->Gold().ToString(), std::to_string(wallet_->Crystal()),
                                                       cells));
}

void PlayerLevelService::ShowLevelUpWindow(int nextLevel) {
    if (nextLevel > maxLevel) return;
    if (levelUpWindow_ != nullptr) {
        const std::map<std::string, std::string> strings{{"PlayerLevel", std::to_string(nextLevel)}};
        std::vector<LevelBonusDto> freeLines = rewards_.FreeLines(nextLevel);
        std::vector<LevelBonusDto> additional = rewards_.AdditionalLines(nextLevel);
        // The window is filled before it is queued, so it already holds this level's strings and
        // rewards when its turn comes.
        levelUpWindow_->Init(strings, freeLines, additional);
        levelUpWindow_->EnqueueShow();
    }
    // data_.level is still 0 while level 1 is on offer, which marks the first level-up. The line
    // plays even without a window.
    if (data_.level == 0) firstLevelUpLine_.Play();
}

void PlayerLevelService::OnBonusAccepted() {
    if (data_.level + 1 > maxLevel) return;
    // Raised first, so that Need below gives the cost of the level just reached. With the default
    // curve, 30 experience at level 0 becomes level 1 with 30 - 23 = 7 left over.
    data_.level += 1;
    data_.experience -= Need(data_.level);
    // The accept signal is not checked against the need, and remote values may have raised the
    // need since the offer, so the subtraction can fall below zero.
    if (data_.experience.IsNegative()) {
        engine::log::Warning(engine::text::Format(
            "Level {0} was accepted before its experience was reached; the experience starts from 0", data_.level));
        data_.experience = engine::LargeNumber();
    }
    // Uses the raised level, the same number the window was filled for. The rewards are in place
    // before the progress signal goes out.
    rewards_.Grant(data_.level);
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
    // The experience text counts towards the next level from here.
    if (data_.level + 1 <= maxLevel) ExperienceOfPlayerChanged.Invoke(*this, data_.experience, ExperienceForNextLevel());
}

void PlayerLevelService::SetLevel(int level) {
    // Only a level above the current one and up to 80 is taken, so this can neither lower the
    // player nor offer the present level again.
    if (level >= maxLevel + 1 || data_.level >= level) return;
    // Puts the player one level below the target with exactly its need, replacing any experience
    // held, so the usual accept finishes the job. For level 10 that is level 9 with about 51.02 on
    // the default curve, and accepting leaves 0. The offer is made directly, without the tutorial
    // wait.
    data_.experience = Need(level);
    data_.level = level - 1;
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
    SendLevelStart(data_.level);
    ShowLevelUpWindow(level);
}

}  // namespace game
