#pragma once

#include <memory>
#include <vector>

#include "data/tables/enums/EBoosterType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "field/services/ISpawnTimers.h"
#include "field/spawning/SpawnTimer.h"
#include "foundation/time/Timer.h"

namespace engine {
class IClock;
class IRandom;
class SignalBus;
}  // namespace engine

namespace game {

class BoostChangedSignal;
class BoosterService;
class EnergyService;
class IBlueBoxDollOffer;
class IGodSkills;
class IRemoteValues;
class ITutorialHooks;
class PlayerEnergy;
class PlayerEnergyMechanicSwitcher;
class RootController;
class SaveDataService;
class SpawnButton;
class WorldController;
struct MergeSettings;

// Brings new dolls onto the field. Every room with a spawn has its own
// countdown in spawn points; all of them run at once with game time, a tap
// on the spawn button pushes the current room's countdown, and a countdown
// that runs out spawns a boxed doll through the world and spends energy. A
// full room holds its finished countdown until a cell frees up. Boosters
// change the length, the speed, the push of a tap, the level and the gift
// chance; energy pays every spawn and, with the energy mechanic on, stops
// the countdowns at zero. The time the game was away is caught up at load
// and after every pause, bounded by energy and by the space left.
class SpawnService : public engine::Object, public ISpawnTimers {
public:
    // The first countdown of a room, in points, whatever the target.
    static constexpr float kFirstCountdownPoints = 10.0f;
    // The remote values' built-in defaults, used when a remote value is unusable.
    static constexpr int kDefaultSpawnPoints = 10;
    static constexpr long long kDefaultSpawnTime = 10;

    explicit SpawnService(std::string name = "SpawnService");
    ~SpawnService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes its collaborators; every one but the bus, the random source and
    // the clock may be none. Subscribes to the end of loading, to booster
    // changes, to the resume signal and to god skill changes, and registers
    // its initialisation with the save service.
    void Construct(RootController* rootController, const MergeSettings* mergeSettings, engine::SignalBus& signalBus,
                   PlayerEnergy* playerEnergy, EnergyService* energyService, BoosterService* boosterService,
                   SaveDataService* saveDataService, IGodSkills* metaGameService, ITutorialHooks* tutorialLaunchService,
                   PlayerEnergyMechanicSwitcher* playerEnergyMechanicSwitcher, SpawnButton* spawnButton,
                   IBlueBoxDollOffer* blueBoxDollOffer, engine::IRandom& random, const engine::IClock& clock,
                   const IRemoteValues* remoteValues);

    // Recomputes the box booster's extra levels; the save service calls it in its load order.
    void Initialize();
    // A countdown for the room whose levels start at startLevel.
    void AddSpawn(int startLevel, int count) override;

    // The points of one spawn: the boosted spawn time while a spawn booster
    // runs, else the remote "spawn_points"; halved while a click booster runs.
    int SpawnPoints() const;
    // The remote "spawn_time" in seconds.
    long long SpawnTime() const;
    // The remote "spawn_tap_force": the points a tap completes.
    int TapForce() const;
    // Points per second of game time.
    float SpeedOfCompletion() const;
    // The length of a countdown: max(1, SpawnPoints() − the spawn-timer boosters' points).
    float TargetPoints() const;
    // The level a timer spawns (no timer: the first room's), plus one with
    // the puppet booster when asked.
    int GetSpawnLevel(const SpawnTimer* timer, bool withLevelUpBooster) const;
    // The extra levels of the box boosters.
    int BoxBoostLevel() const { return _boxBoostedLevel; }

    // Stops the countdowns while a doll-shop ad plays.
    void SetAdTimerStopped(bool stopped) { _isTimerAdStoped = stopped; }
    // Stops the countdowns while an evil spirit sits on the spawn button.
    void SetTimerStopped(bool stopped) { _isTimerStoped = stopped; }
    // Whether the countdowns stand for an evil spirit, and for an ad.
    bool IsTimerStopped() const { return _isTimerStoped; }
    bool IsAdTimerStopped() const { return _isTimerAdStoped; }

    // Advances every countdown by d seconds of game time.
    void UpdateTimers(double seconds);
    // Spawns for an absence: one doll per room for every countdown length
    // it covers, while energy lasts and a room has space; then advances the
    // countdowns by the rest.
    void SpawnOfflineUnits(double seconds);
    // A tap on the spawn button with the countdown's length.
    void OnButtonTapped(float maxPoints);

    // The countdowns, in the order their rooms were made.
    const std::vector<std::unique_ptr<SpawnTimer>>& Timers() const { return _timers; }
    // The timer that answers for a level, or null.
    SpawnTimer* TimerFor(int level) const;
    // The start level of the room on screen.
    int CurrentStartLevel() const { return _CurrentStartLevel; }
    // The spawns that found no room to take them, and those a room took.
    int LostSpawns() const { return lostSpawns_; }
    int PlacedSpawns() const { return placedSpawns_; }
    // The booster state: the period of automatic taps (0: none), the speed
    // of the countdowns, the extra points of a tap, the points cut from a
    // countdown, the chance of a better gift and the extra gift chance.
    float AutoTapSeconds() const { return _autoTapSeconds; }
    float SpawnSpeedMultiplier() const { return _spawnSpeedMultiplier; }
    int SpawnTapBooster() const { return _spawnTapBooster; }
    int SpawnBoostedPoints() const { return _spawnBoostedPoints; }
    float BetterGiftChance() const { return _betterGiftChance; }
    float GiftBoxChanceBoost() const { return _giftBoxChanceBoost; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    WorldController* World() const;
    bool IsEnergyEmpty() const;
    bool IsAlreadyMax(int startLevel) const;
    void OnTimerFinished(SpawnTimer& timer);
    // Spawns the timer's doll and restarts it; false when no room took the doll.
    bool FinishTimer(SpawnTimer& timer);
    void OnSpawnMaxReleased(int level);
    void OnRoomChanged(int startLevel);
    void OnAutoTapTimerFinished();
    void OnBoostChanged(const BoostChangedSignal& signal);
    void OnBlueBoxOfferOpened();
    void OnLoadComplete();
    void RefreshBetterGiftChance();
    void CutTimers();
    float Sum(EBoosterType type) const;
    float Product(EBoosterType type) const;
    int EnergyCost() const;
    const IRemoteValues& Remote() const;

    engine::Handle<RootController> root_;
    const MergeSettings* settings_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    engine::Handle<PlayerEnergy> energy_;
    engine::Handle<EnergyService> energyService_;
    engine::Handle<BoosterService> boosters_;
    SaveDataService* save_ = nullptr;
    IGodSkills* gods_ = nullptr;
    ITutorialHooks* tutorials_ = nullptr;
    engine::Handle<PlayerEnergyMechanicSwitcher> switcher_;
    engine::Handle<SpawnButton> button_;
    IBlueBoxDollOffer* blueBoxOffer_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const IRemoteValues* remote_ = nullptr;

    std::vector<std::unique_ptr<SpawnTimer>> _timers;
    std::optional<Timer> _autoTapTimer;
    int _CurrentStartLevel = 0;
    bool _isSpawnBoosted = false;
    int _boxBoostedLevel = 0;
    int _spawnBoostedPoints = 0;
    float _spawnSpeedMultiplier = 1.0f;
    int _spawnTapBooster = 0;
    float _autoTapSeconds = 0.0f;
    float _giftBoxChanceBoost = 0.0f;
    float _betterGiftChance = 0.0f;
    bool _isSpawnPointsHalf = false;
    bool _isSpawnUnitOnOneLevelUp = false;
    bool _isTimerAdStoped = false;
    bool _isTimerStoped = false;
    int lostSpawns_ = 0;
    // The last unusable remote values reported, so each is logged once.
    mutable long long reportedSpawnPoints_ = 1;
    mutable long long reportedSpawnTime_ = 1;
    int placedSpawns_ = 0;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup enabledConnections_;
    engine::Connection autoTapFinished_;
};

}  // namespace game
