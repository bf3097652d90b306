#include "economy/level/PlayerLevelService.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/analytics/PlayerLevelUppedSignal.h"
#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/boosters/BoosterData.h"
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
    boosters_ = &boosterService;
    random_ = &random;
    saveDataService_ = saveDataService;
    links_ = Links{rootController, resourceDatabase,     messageService,
                   tutorialLaunchService, metaGameService, playerLevelBonusDatabase,
                   playerEnergy,   playerEnergyMechanicSwitcher, levelUpWindow,
                   levelStatusView, remoteValues};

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

const IRemoteValues& PlayerLevelService::Remote() const { return RemoteValuesOrBuiltIn(links_.remoteValues); }

engine::LargeNumber PlayerLevelService::Need(int level) const { return Experience::GetExperienceForLevel(Remote(), level); }

void PlayerLevelService::Load(std::optional<PlayerProgressData> section) {
    data_ = section.value_or(PlayerProgressData{});
    if (data_.level < 0 || data_.level > maxLevel) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("The saved player level {0} (field level) is not a level; "
                                                        "it is kept within 0 to {1}",
                                                        data_.level, maxLevel));
        data_.level = std::clamp(data_.level, 0, maxLevel);
    }
    if (data_.experience.IsNegative() || !std::isfinite(data_.experience.Coefficient())) {
        engine::json::ReportRepair(engine::log::Level::Error, "The saved experience " + Describe(data_.experience) +
                                                                  " (field experience) is not an amount; it starts "
                                                                  "from 0");
        data_.experience = engine::LargeNumber();
    }
    ShowStatus();
    if (links_.levelStatusView != nullptr) links_.levelStatusView->Initialize(data_.experience, ExperienceForNextLevel());
    if (links_.playerLevelBonusDatabase != nullptr) links_.playerLevelBonusDatabase->Build();
}

double PlayerLevelService::LevelProgression() const {
    return Experience::GetLevelProgression(Remote(), data_.level, data_.experience);
}

bool PlayerLevelService::IsLeveledUp() const { return ExperienceForNextLevel() <= data_.experience; }

engine::LargeNumber PlayerLevelService::ExperienceForNextLevel() const { return Need(data_.level + 1); }

void PlayerLevelService::RefreshDoubleGainChance() {
    const double chance = links_.metaGameService != nullptr ? links_.metaGameService->GetMergeExperienceSkillValue() : 0.0;
    doubleGainChance_ = std::isfinite(chance) ? chance : 0.0;
}

void PlayerLevelService::OnLocalNotificationReceived(const std::string& title) {
    engine::log::Info("Notification received: " + title);
}

void PlayerLevelService::OnExperienceGained(const PlayerExpGainedSignal& signal) {
    engine::LargeNumber gain = signal.Experience;
    if (gain.IsNegative() || !std::isfinite(gain.Coefficient())) {
        engine::log::Error("An experience gain of " + Describe(gain) + " is refused");
        return;
    }
    if (signal.IsDoubleExpSkill) {
        const double chance = std::clamp(doubleGainChance_, 0.0, 1.0);
        const bool doubled = chance >= 1.0 || (chance > 0.0 && random_->Value() <= chance);
        if (doubled) gain += gain;
    }
    data_.experience += gain;
    CheckLevel();
}

void PlayerLevelService::ShowStatus() {
    if (links_.levelStatusView != nullptr) links_.levelStatusView->Init(data_.level, LevelProgression());
}

void PlayerLevelService::CheckLevel() {
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
    const bool belowHighest = data_.level + 1 <= maxLevel;
    if (belowHighest && IsLeveledUp()) {
        ITutorialLaunchState* tutorials = links_.tutorialLaunchService;
        if (tutorials != nullptr && tutorials->SomeTutorialIsLaunched()) {
            hasKeptGain_ = true;
            if (!tutorialFinished_.Connected()) {
                tutorialFinished_ = tutorials->SubscribeFinished([this] { OnTutorialFinished(); });
            }
            return;
        }
        SendLevelStart(data_.level);
        ShowLevelUpWindow(data_.level + 1);
    }
    if (belowHighest) ExperienceOfPlayerChanged.Invoke(*this, data_.experience, ExperienceForNextLevel());
}

void PlayerLevelService::OnTutorialFinished() {
    tutorialFinished_.Disconnect();
    if (!hasKeptGain_) return;
    hasKeptGain_ = false;
    CheckLevel();
}

void PlayerLevelService::SendLevelStart(int levelShown) {
    std::string crystal = "0";
    if (links_.playerLevelBonusDatabase != nullptr) {
        for (const PlayerLevelBonusVo& row : links_.playerLevelBonusDatabase->GetByLevel(data_.level + 1)) {
            if (row.type != EPlayerLevelBonusType::Crystal) continue;
            crystal = row.Amount().ToString();
            break;
        }
    }
    const std::string cells =
        links_.rootController != nullptr ? std::to_string(links_.rootController->CurrentRoomCellsCount()) : "0";
    bus_->Fire<AnalyticsSignal>(PlayerLevelUppedSignal(std::to_string(levelShown), "0", crystal,
                                                       wallet_->Gold().ToString(), std::to_string(wallet_->Crystal()),
                                                       cells));
}

void PlayerLevelService::ShowLevelUpWindow(int nextLevel) {
    if (nextLevel > maxLevel) return;
    std::vector<PlayerLevelBonusVo> freeRows;
    std::vector<PlayerLevelBonusVo> additionalRows;
    if (links_.playerLevelBonusDatabase != nullptr) {
        freeRows = links_.playerLevelBonusDatabase->GetByLevel(nextLevel);
        additionalRows = links_.playerLevelBonusDatabase->GetAdditionalByLevel(nextLevel);
    }
    if (links_.levelUpWindow != nullptr) {
        const std::map<std::string, std::string> strings{{"PlayerLevel", std::to_string(nextLevel)}};
        links_.levelUpWindow->Init(strings, GetLevelBonuses(nextLevel, freeRows),
                                   GetLevelBonuses(nextLevel, additionalRows));
        links_.levelUpWindow->EnqueueShow();
    }
    if (data_.level == 0) PlayFirstLevelUpMessage();
}

void PlayerLevelService::PlayFirstLevelUpMessage() {
    if (firstLevelUpMessagePlayed_) return;
    firstLevelUpMessagePlayed_ = true;
    engine::SignalBus* bus = bus_;
    bus->Fire<AnalyticsSignal>(TutorialStagePassedSignal("15"));
    if (links_.messageService != nullptr) {
        links_.messageService->ShowMessage(firstLevelUpMessageKey_,
                                           [bus] { bus->Fire<AnalyticsSignal>(TutorialStagePassedSignal("16")); });
        links_.messageService->SetPrinterPositionDown();
    }
    if (links_.levelUpWindow != nullptr) {
        firstLevelUpWindowClosed_ = links_.levelUpWindow->SubscribeClosed([this] {
            bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal("17"));
            firstLevelUpWindowClosed_.Disconnect();
        });
    }
}

void PlayerLevelService::SetLevel(int level) {
    if (level >= maxLevel + 1 || data_.level >= level) return;
    data_.experience = Need(level);
    data_.level = level - 1;
    bus_->Fire(PlayerProgressChangedSignal(false));
    ShowStatus();
    SendLevelStart(data_.level);
    ShowLevelUpWindow(level);
}

}  // namespace game
