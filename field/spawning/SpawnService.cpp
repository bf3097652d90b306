/*
 * Runs the spawn cycle: frame time, taps, boosters and time away push the countdowns, and a
 * finished one comes back through OnTimerFinished. There it either spawns, spends energy and
 * restarts, or, when its room is full, waits with needSpawn set until the room frees up. Lengths,
 * levels and rooms are worked out by helper members that read the shared boosts_. Construct must
 * run before OnEnable, which uses the stored bus, and before AddSpawn, which needs the bound
 * clock.
 */
#include "field/spawning/SpawnService.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/remote/IRemoteValues.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/EnergyService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/income/IGodSkills.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/ITutorialHooks.h"
#include "field/signals/RoomSignals.h"
#include "field/spawning/IBlueBoxDollOffer.h"
#include "field/spawning/SpawnButton.h"
#include "field/world/RootController.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace game {

namespace {

constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// The relative bound is a millionth of the value itself and so never lets a value pass; in effect
// only differences under eight of the smallest floats count as zero.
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
    bus_ = &signalBus;
    if (playerEnergy != nullptr) energy_ = playerEnergy->GetHandle<PlayerEnergy>();
    if (energyService != nullptr) energyService_ = energyService->GetHandle<EnergyService>();
    save_ = saveDataService;
    gods_ = metaGameService;
    if (playerEnergyMechanicSwitcher != nullptr) {
        switcher_ = playerEnergyMechanicSwitcher->GetHandle<PlayerEnergyMechanicSwitcher>();
    }
    if (spawnButton != nullptr) button_ = spawnButton->GetHandle<SpawnButton>();
    blueBoxOffer_ = blueBoxDollOffer;

    // The pace and the placement keep the address of boosts_, so a booster applied there changes
    // lengths and levels without being passed on.
    boosts_.Bind(boosterService, metaGameService);
    pace_.Bind(mergeSettings, remoteValues, boosts_);
    countdowns_.Bind(clock, [this](SpawnTimer& timer) { OnTimerFinished(timer); });
    placement_.Bind(rootController, mergeSettings, random, boosts_);
    autoTapper_.Bind(clock, boosts_, [this] {
        if (SpawnButton* button = button_.Get()) button->Tap(true);
    });
    catchUp_.Bind(tutorialLaunchService, saveDataService, &clock);

    // Dropping old subscriptions first keeps a repeated Construct from handling a signal twice.
    connections_.DisconnectAll();
    if (save_ != nullptr) {
        connections_ += save_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
        if (!save_->IsLoaded()) save_->AddInitializer(ELoadStep::SpawnService, *this);
    }
    connections_ += bus_->Subscribe<BoostChangedSignal>(
        std::function<void(const BoostChangedSignal&)>([this](const BoostChangedSignal& s) { OnBoostChanged(s); }));
    connections_ += bus_->Subscribe<GameUnpausedSignal>(std::function<void(const GameUnpausedSignal&)>(
        [this](const GameUnpausedSignal& s) { SpawnOfflineUnits(TotalSeconds(s.PauseTime())); }));
    if (gods_ != nullptr) {
        connections_ += gods_->SubscribeSkillLevelChanged([this] { boosts_.RefreshBetterGiftChance(); });
    }
}

// --- Enabling ---------------------------------------------------------------

void SpawnService::OnEnable() {
    // This group lasts only while the service is enabled. The load, boost, unpause and skill
    // signals sit in connections_ and still arrive while it is disabled.
    enabledConnections_.DisconnectAll();
    // A filling room changes nothing here; fullness is asked of placement_ when a countdown ends
    // or the room on screen changes.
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

void SpawnService::Initialize() { boosts_.RefreshBoxLevel(); }

int SpawnService::SpawnPoints() const { return pace_.SpawnPoints(); }

long long SpawnService::SpawnTime() const { return pace_.SpawnTime(); }

int SpawnService::TapForce() const { return pace_.TapForce(); }

float SpawnService::SpeedOfCompletion() const { return pace_.SpeedOfCompletion(); }

float SpawnService::TargetPoints() const { return pace_.TargetPoints(); }

int SpawnService::GetSpawnLevel(const SpawnTimer* timer, bool withLevelUpBooster) const {
    // With no timer given, the countdown answering for level 0 stands in; if there is none either,
    // the level is 0.
    return placement_.GetSpawnLevel(timer != nullptr ? timer : TimerFor(0), withLevelUpBooster);
}

// --- Countdowns -------------------------------------------------------------

int SpawnService::GetSpawnLevelOfRoom(int startLevel, bool withLevelUpBooster) const {
    const SpawnTimer* timer = TimerFor(startLevel);
    if (timer == nullptr) return startLevel;
    return placement_.GetSpawnLevel(timer, withLevelUpBooster);
}

void SpawnService::AddSpawn(int startLevel, int count) { countdowns_.Add(startLevel, count); }

bool SpawnService::IsEnergyEmpty() const {
    const PlayerEnergy* energy = energy_.Get();
    return energy != nullptr && energy->Energy() <= 0;
}

void SpawnService::Update(const engine::FrameTime& time) {
    if (isTimerAdStoped_ || isTimerStoped_) return;
    const PlayerEnergyMechanicSwitcher* switcher = switcher_.Get();
    const bool mechanicOn = switcher != nullptr && switcher->IsMechanicEnabled();
    // Empty energy freezes countdowns and automatic taps only while the mechanic is on; without a
    // switcher it counts as off.
    if (mechanicOn && IsEnergyEmpty()) return;
    UpdateTimers(time.deltaTime * static_cast<double>(boosts_.SpawnSpeedMultiplier()));
    autoTapper_.Advance(time.deltaTime);
}

void SpawnService::UpdateTimers(double seconds) {
    const double step = pace_.PointsFor(seconds);
    const float target = TargetPoints();
    // The current timer is shown after its update, so one that has just finished and restarted
    // shows its new fill.
    countdowns_.Advance(step, [this, target](SpawnTimer& timer) { ShowCurrent(timer, target); });
}

void SpawnService::ShowCurrent(const SpawnTimer& timer, float target) {
    if (SpawnButton* button = button_.Get()) {
        button->SetMaxPoints(target);
        button->SetFillAmount(timer.timer.TimerFillAmount());
    }
}

void SpawnService::OnTimerFinished(SpawnTimer& timer) {
    if (!placement_.IsAlreadyMax(timer.startLevel)) {
        FinishTimer(timer);
        return;
    }
    if (countdowns_.IsCurrent(timer)) {
        if (SpawnButton* button = button_.Get()) button->SetIsRoomFull(true);
    }
    // The timer is not reset: it owes one spawn, which OnSpawnMaxReleased pays out, and Cut passes
    // over it meanwhile.
    timer.needSpawn = true;
}

int SpawnService::EnergyCost() const {
    const EnergyService* service = energyService_.Get();
    return service != nullptr ? service->Settings().EnergyExpended : EnergyServiceSettings{}.EnergyExpended;
}

bool SpawnService::FinishTimer(SpawnTimer& timer) {
    // Energy is spent and the countdown restarted even when no room took the doll, so a failed
    // placement does not leave the timer standing finished.
    const bool placed = placement_.Place(timer);
    if (PlayerEnergy* energy = energy_.Get()) energy->SpendEnergy(EnergyCost());
    timer.timer.Reset(TargetPoints());
    return placed;
}

void SpawnService::OnSpawnMaxReleased(int level) {
    SpawnTimer* timer = TimerFor(level);
    if (timer == nullptr || !timer->needSpawn) return;
    // The room is asked again, as it may have filled since the signal; needSpawn then stays set
    // for the next release.
    if (placement_.IsAlreadyMax(timer->startLevel)) return;
    // Cleared before the spawn, so that another release arriving during it would not pay out the
    // same doll twice.
    timer->needSpawn = false;
    if (countdowns_.IsCurrent(*timer)) {
        if (SpawnButton* button = button_.Get()) button->SetIsRoomFull(false);
    }
    FinishTimer(*timer);
}

void SpawnService::OnRoomChanged(int startLevel) {
    SpawnTimer* timer = TimerFor(startLevel);
    if (timer == nullptr) return;
    countdowns_.SetCurrent(*timer);
    if (SpawnButton* button = button_.Get()) {
        button->SetFillAmount(timer->timer.TimerFillAmount());
        button->SetIsRoomFull(placement_.IsAlreadyMax(timer->startLevel));
    }
}

void SpawnService::OnButtonTapped(float maxPoints) {
    // Here isTimerStoped_ is not asked: it holds back Update and the time away but not taps, while
    // isTimerAdStoped_ holds back all three.
    if (isTimerAdStoped_) return;
    SpawnTimer* timer = countdowns_.Current();
    if (timer == nullptr) return;
    const float covered = timer->timer.TimerFillAmount() * maxPoints;
    const int force = TapForce();
    // A tap lands on a whole point before the booster is added. With length 10, fill 0.35, force 1
    // and booster 2, covered is 3.5, reached is trunc(4.5) = 4, target is 6 and the countdown
    // advances by 2.5. With force 0 the fraction stays and only the booster pushes.
    const float reached = force != 0 ? std::trunc(static_cast<float>(force) + covered) : covered;
    const float target = reached + static_cast<float>(boosts_.SpawnTapBooster());
    const float difference = target - covered;
    if (IsApproximatelyZero(difference)) return;
    timer->timer.Update(static_cast<double>(difference));
}

// --- Boosters ---------------------------------------------------------------

void SpawnService::OnBoostChanged(const BoostChangedSignal& signal) {
    // Apply changes boosts_ before the effect runs, so the length that TargetPoints gives the cut
    // already counts the new boost.
    switch (boosts_.Apply(signal)) {
        case SpawnBoosts::Effect::FinishAll: countdowns_.FinishAll(); break;
        case SpawnBoosts::Effect::CutTimers: countdowns_.Cut(TargetPoints()); break;
        case SpawnBoosts::Effect::RestartAutoTap: autoTapper_.Restart(); break;
        case SpawnBoosts::Effect::FinishCurrent:
            if (SpawnTimer* timer = countdowns_.Current()) OnTimerFinished(*timer);
            break;
        case SpawnBoosts::Effect::None: break;
    }
}

void SpawnService::OnBlueBoxOfferOpened() {
    if (placement_.World() == nullptr) return;
    // Offer boxes spend no energy and restart no countdown, since FinishTimer is not involved.
    placement_.PlaceBlueOfferBoxes(countdowns_.Timers(), pace_.BlueOfferBoxBonusLevel());
}

// --- The time away ----------------------------------------------------------

void SpawnService::SpawnOfflineUnits(double seconds) {
    if (isTimerAdStoped_ || isTimerStoped_ || IsEnergyEmpty()) return;
    if (catchUp_.IsHeldByTutorial()) return;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0)) return;
    // Energy is read again before each round, because the spawns of the round before have spent
    // some.
    const double rest =
        catchUp_.Run(seconds, TargetPoints(), countdowns_, placement_, [this] { return IsEnergyEmpty(); });
    // The rest is above zero and goes in without the speed multiplier that Update applies; this
    // pass also brings the button's ring up to date.
    UpdateTimers(rest);
}

void SpawnService::OnLoadComplete() {
    if (catchUp_.CanMeasureAbsence()) SpawnOfflineUnits(catchUp_.AbsenceSinceLastSave());
    autoTapper_.Start();
    boosts_.RefreshAutoTapSeconds();
    autoTapper_.Restart();
    Initialize();
    boosts_.RefreshBetterGiftChance();
}

void SpawnService::OnDestroy() {
    connections_.DisconnectAll();
    enabledConnections_.DisconnectAll();
    autoTapper_.Stop();
    // The finish handler captures this service, so the countdowns must stop calling it once it is
    // destroyed.
    countdowns_.DisconnectAll();
}

}  // namespace game
