#include "field/spawning/SpawnService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/core/FieldSettings.h"
#include "field/income/IGodSkills.h"
#include "field/services/ITutorialHooks.h"
#include "field/spawning/IBlueBoxDollOffer.h"
#include "field/spawning/SpawnButton.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/signals/PauseSignals.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "field/signals/RoomSignals.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"
#include "foundation/math/Rounding.h"

namespace game {

namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

bool IsApproximatelyZero(float difference) {
    return std::abs(difference) < std::max(0.000001f * std::abs(difference), kSmallestFloat * 8.0f);
}

}  // namespace

SpawnService::SpawnService(std::string name) : Object(std::move(name)) {}

SpawnService::~SpawnService() = default;

void SpawnService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void SpawnService::Construct(RootController* rootController, const MergeSettings* mergeSettings,
                             engine::SignalBus& signalBus, PlayerEnergy* playerEnergy, EnergyService* energyService,
                             BoosterService* boosterService, SaveDataService* saveDataService,
                             IGodSkills* metaGameService, ITutorialHooks* tutorialLaunchService,
                             PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher, SpawnButton* spawnButton,
                             IBlueBoxDollOffer* blueBoxDollOffer, engine::IRandom& random,
                             const engine::IClock& clock, const IRemoteValues* remoteValues) {
    if (rootController != nullptr) root_ = rootController->GetHandle<RootController>();
    settings_ = mergeSettings;
    bus_ = &signalBus;
    if (playerEnergy != nullptr) energy_ = playerEnergy->GetHandle<PlayerEnergy>();
    if (energyService != nullptr) energyService_ = energyService->GetHandle<EnergyService>();
    if (boosterService != nullptr) boosters_ = boosterService->GetHandle<BoosterService>();
    save_ = saveDataService;
    gods_ = metaGameService;
    tutorials_ = tutorialLaunchService;
    if (playerEnergyMechanicSwitcher != nullptr) {
        switcher_ = playerEnergyMechanicSwitcher->GetHandle<PlayerEnergyMechanicSwitcher>();
    }
    if (spawnButton != nullptr) button_ = spawnButton->GetHandle<SpawnButton>();
    blueBoxOffer_ = blueBoxDollOffer;
    random_ = &random;
    clock_ = &clock;
    remote_ = remoteValues;
    _autoTapTimer.emplace(clock);

    connections_.DisconnectAll();
    if (save_ != nullptr) {
        connections_ += save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
        if (!save_->IsLoaded()) save_->AddInitializer(ELoadStep::SpawnService, *this);
    }
    connections_ += bus_->Subscribe<BoostChangedSignal>(
        std::function<void(const BoostChangedSignal&)>([this](const BoostChangedSignal& s) { OnBoostChanged(s); }));
    connections_ += bus_->Subscribe<GameUnpausedSignal>(std::function<void(const GameUnpausedSignal&)>(
        [this](const GameUnpausedSignal& s) { SpawnOfflineUnits(TotalSeconds(s.PauseTime())); }));
    if (gods_ != nullptr) connections_ += gods_->SubscribeSkillLevelChanged([this] { RefreshBetterGiftChance(); });
}

const IRemoteValues& SpawnService::Remote() const { return RemoteValuesOrBuiltIn(remote_); }

WorldController* SpawnService::World() const {
    const RootController* root = root_.Get();
    return root != nullptr ? root->GetWorldController() : nullptr;
}

// --- Enabling ---------------------------------------------------------------

void SpawnService::OnEnable() {
    enabledConnections_.DisconnectAll();
    enabledConnections_ += bus_->Subscribe<SpawnMaxReachedSignal>(std::function<void()>([] {}));
    enabledConnections_ += bus_->Subscribe<SpawnMaxReleasedSignal>(std::function<void(const SpawnMaxReleasedSignal&)>(
        [this](const SpawnMaxReleasedSignal& s) { OnSpawnMaxReleased(s.Value().level); }));
    enabledConnections_ += bus_->Subscribe<RoomChangedSignal>(
        std::function<void(const RoomChangedSignal&)>([this](const RoomChangedSignal& s) {
            if (const GridRoomController* room = s.Controller().Get()) OnRoomChanged(room->StartLevel());
        }));
    if (SpawnButton* button = button_.Get()) {
        enabledConnections_ += button->ButtonTaped.Subscribe([this](float maxPoints) { OnButtonTapped(maxPoints); });
        button->SetMaxPoints(static_cast<float>(SpawnPoints()));
    }
    if (blueBoxOffer_ != nullptr) {
        enabledConnections_ += blueBoxOffer_->BoxOfferOpened().Subscribe([this] { OnBlueBoxOfferOpened(); });
    }
}

void SpawnService::OnDisable() { enabledConnections_.DisconnectAll(); }

// --- Points and time --------------------------------------------------------

int SpawnService::SpawnPoints() const {
    int points = 0;
    if (_isSpawnBoosted) {
        points = FieldSettings::Or(settings_).spawnSettings.value_or(SpawnSettings{}).boostedSpawnTime;
    } else {
        const long long remote = Remote().GetLongValue(RemoteConfigConst::Key::SpawnPoints);
        if (remote <= 0 || remote > std::numeric_limits<int>::max()) {
            if (remote != reportedSpawnPoints_) {
                reportedSpawnPoints_ = remote;
                engine::log::Error(engine::text::Format(
                    "[SpawnService] The remote \"spawn_points\" {0} is unusable; {1} is used", remote,
                    kDefaultSpawnPoints));
            }
            points = kDefaultSpawnPoints;
        } else {
            points = static_cast<int>(remote);
        }
    }
    return _isSpawnPointsHalf ? points / 2 : points;
}

long long SpawnService::SpawnTime() const {
    const long long remote = Remote().GetLongValue(RemoteConfigConst::Key::SpawnTime);
    if (remote > 0) return remote;
    if (remote != reportedSpawnTime_) {
        reportedSpawnTime_ = remote;
        engine::log::Error(engine::text::Format("[SpawnService] The remote \"spawn_time\" {0} is unusable; {1} is used",
                                                remote, kDefaultSpawnTime));
    }
    return kDefaultSpawnTime;
}

int SpawnService::TapForce() const {
    const long long force = Remote().GetLongValue(RemoteConfigConst::Key::SpawnTapForce);
    return static_cast<int>(std::clamp<long long>(force, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

float SpawnService::SpeedOfCompletion() const {
    return static_cast<float>(SpawnPoints()) / static_cast<float>(SpawnTime());
}

float SpawnService::TargetPoints() const {
    return static_cast<float>(std::max<long long>(1, static_cast<long long>(SpawnPoints()) - _spawnBoostedPoints));
}

// --- Countdowns -------------------------------------------------------------

void SpawnService::AddSpawn(int startLevel, int count) {
    auto timer = std::make_unique<SpawnTimer>(*clock_);
    timer->startLevel = startLevel;
    timer->count = count;
    SpawnTimer* raw = timer.get();
    timer->finished = timer->timer.TimerFinished.Subscribe([this, raw] { OnTimerFinished(*raw); });
    timer->timer.Init(kFirstCountdownPoints);
    _timers.push_back(std::move(timer));
}

SpawnTimer* SpawnService::TimerFor(int level) const {
    for (const auto& timer : _timers) {
        if (timer->AnswersFor(level)) return timer.get();
    }
    return nullptr;
}

bool SpawnService::IsEnergyEmpty() const {
    const PlayerEnergy* energy = energy_.Get();
    return energy != nullptr && energy->Energy() <= 0;
}

bool SpawnService::IsAlreadyMax(int startLevel) const {
    const WorldController* world = World();
    return world == nullptr || world->IsAlreadyMax(startLevel);
}

void SpawnService::Update(const engine::FrameTime& time) {
    if (_isTimerAdStoped || _isTimerStoped) return;
    const PlayerEnergyMechanicSwitcher* switcher = switcher_.Get();
    const bool mechanicOn = switcher != nullptr && switcher->IsMechanicEnabled();
    if (mechanicOn && IsEnergyEmpty()) return;
    UpdateTimers(time.deltaTime * static_cast<double>(_spawnSpeedMultiplier));
    if (_autoTapSeconds > 0.0f && _autoTapTimer->IsInitialized()) _autoTapTimer->Update(time.deltaTime);
}

void SpawnService::UpdateTimers(double seconds) {
    const double step =
        _isSpawnBoosted ? seconds : seconds * static_cast<double>(SpawnPoints()) / static_cast<double>(SpawnTime());
    const float target = TargetPoints();
    // A spawn may add nothing to the list, but indices stay valid whatever happens.
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        SpawnTimer& timer = *_timers[i];
        timer.timer.Update(step);
        if (timer.startLevel != _CurrentStartLevel) continue;
        if (SpawnButton* button = button_.Get()) {
            button->SetMaxPoints(target);
            button->SetFillAmount(timer.timer.TimerFillAmount());
        }
    }
}

void SpawnService::OnTimerFinished(SpawnTimer& timer) {
    if (!IsAlreadyMax(timer.startLevel)) {
        FinishTimer(timer);
        return;
    }
    if (timer.startLevel == _CurrentStartLevel) {
        if (SpawnButton* button = button_.Get()) button->SetIsRoomFull(true);
    }
    timer.needSpawn = true;
}

int SpawnService::EnergyCost() const {
    const EnergyService* service = energyService_.Get();
    return service != nullptr ? service->Settings().EnergyExpended : EnergyServiceSettings{}.EnergyExpended;
}

bool SpawnService::FinishTimer(SpawnTimer& timer) {
    WorldController* world = World();
    int level = GetSpawnLevel(&timer, false);
    EBoxType kind = EBoxType::Common;
    if (world != nullptr) {
        const BoxDropChance chance = FieldSettings::Boxes(FieldSettings::Or(settings_));
        const int unlocked = world->GetMaxUnitUnlockedLevel();
        const bool isGift =
            unlocked - level >= chance.specialBoxMinAdditionalLevel &&
            random_->Range(0.0f, chance.maxChance) <= std::clamp(chance.specialBox + _giftBoxChanceBoost, 0.0f, 1.0f);
        if (isGift) {
            kind = EBoxType::Gift;
            if (_betterGiftChance > 0.0f && random_->Value() <= _betterGiftChance) ++level;
        }
    }
    int spawnLevel = _isSpawnUnitOnOneLevelUp ? level + 1 : level;
    const GridRoomController* room = world != nullptr ? world->FindRoomForLevel(spawnLevel) : nullptr;
    // Boosters and gifts raise a countdown's level with no regard for the
    // rooms: a level past every room's chain comes down to the highest level
    // some room takes, never below the countdown's own.
    if (room == nullptr && world != nullptr && spawnLevel > timer.startLevel) {
        for (int lower = spawnLevel - 1; room == nullptr && lower >= timer.startLevel; --lower) {
            room = world->FindRoomForLevel(lower);
            if (room != nullptr) spawnLevel = lower;
        }
    }
    const bool placed = room != nullptr && room->CanAddUnit();
    if (placed) {
        world->SpawnUnit(spawnLevel, kind);
        ++placedSpawns_;
    } else {
        ++lostSpawns_;
        engine::log::Error(engine::text::Format(
            "[SpawnService] No room takes the doll of level {0} of the countdown of room {1}; the spawn is lost and "
            "its energy spent",
            spawnLevel, timer.startLevel));
    }
    if (PlayerEnergy* energy = energy_.Get()) energy->SpendEnergy(EnergyCost());
    timer.timer.Reset(TargetPoints());
    return placed;
}

int SpawnService::GetSpawnLevel(const SpawnTimer* timer, bool withLevelUpBooster) const {
    if (timer == nullptr) timer = TimerFor(0);
    if (timer == nullptr) return 0;
    int level = timer->startLevel;
    if (_boxBoostedLevel > 0) {
        const WorldController* world = World();
        const int unlocked = world != nullptr ? world->GetMaxUnitUnlockedLevel() : level;
        // The boost comes from booster values of any size: summed wide. The
        // unlocked level is the current room's: a countdown of a higher room
        // is never boosted below its own level.
        level = static_cast<int>(std::max<long long>(
            timer->startLevel,
            std::min<long long>(static_cast<long long>(timer->startLevel) + _boxBoostedLevel, unlocked)));
    }
    return withLevelUpBooster && _isSpawnUnitOnOneLevelUp ? level + 1 : level;
}

void SpawnService::OnSpawnMaxReleased(int level) {
    SpawnTimer* timer = TimerFor(level);
    if (timer == nullptr || !timer->needSpawn) return;
    if (IsAlreadyMax(timer->startLevel)) return;
    timer->needSpawn = false;
    if (timer->startLevel == _CurrentStartLevel) {
        if (SpawnButton* button = button_.Get()) button->SetIsRoomFull(false);
    }
    FinishTimer(*timer);
}

void SpawnService::OnRoomChanged(int startLevel) {
    SpawnTimer* timer = TimerFor(startLevel);
    if (timer == nullptr) return;
    _CurrentStartLevel = timer->startLevel;
    if (SpawnButton* button = button_.Get()) {
        button->SetFillAmount(timer->timer.TimerFillAmount());
        button->SetIsRoomFull(IsAlreadyMax(timer->startLevel));
    }
}

void SpawnService::OnButtonTapped(float maxPoints) {
    if (_isTimerAdStoped) return;
    SpawnTimer* timer = TimerFor(_CurrentStartLevel);
    if (timer == nullptr) return;
    const float covered = timer->timer.TimerFillAmount() * maxPoints;
    const int force = TapForce();
    const float reached = force != 0 ? std::trunc(static_cast<float>(force) + covered) : covered;
    const float target = reached + static_cast<float>(_spawnTapBooster);
    const float difference = target - covered;
    if (IsApproximatelyZero(difference)) return;
    timer->timer.Update(static_cast<double>(difference));
}

// --- The blue doll box -----------------------------------------------------

void SpawnService::OnBlueBoxOfferOpened() {
    WorldController* world = World();
    if (world == nullptr) return;
    const int unlocked = world->GetMaxUnitUnlockedLevel();
    const int bonus = static_cast<int>(std::clamp<long long>(
        Remote().GetLongValue(RemoteConfigConst::Key::BlueOfferBoxBonusLevel), std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max()));
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        const int level = static_cast<int>(std::min<long long>(
            static_cast<long long>(bonus) + _timers[i]->startLevel + _boxBoostedLevel, unlocked));
        world->SpawnUnit(level, EBoxType::BlueOffer);
    }
}

void SpawnService::OnDestroy() {
    connections_.DisconnectAll();
    enabledConnections_.DisconnectAll();
    autoTapFinished_.Disconnect();
    for (const auto& timer : _timers) timer->finished.Disconnect();
}

}  // namespace game
