#pragma once

#include <memory>
#include <vector>

#include "data/tables/enums/EBoosterType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "field/services/ISpawnTimers.h"
#include "field/spawning/SpawnAutoTapper.h"
#include "field/spawning/SpawnBoosts.h"
#include "field/spawning/SpawnCatchUp.h"
#include "field/spawning/SpawnCountdowns.h"
#include "field/spawning/SpawnPace.h"
#include "field/spawning/SpawnPlacement.h"
#include "field/spawning/SpawnTimer.h"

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
//
// The service is the entry that wires its parts: the countdowns
// (SpawnCountdowns), their pace (SpawnPace), the boosts (SpawnBoosts), the
// automatic taps (SpawnAutoTapper), where a spawn goes (SpawnPlacement) and
// the catch-up of an absence (SpawnCatchUp).
class SpawnService : public engine::Object, public ISpawnTimers {
public:
    // The first countdown of a room, in points, whatever the target.
    static constexpr float kFirstCountdownPoints = SpawnCountdowns::kFirstCountdownPoints;
    // The remote values' built-in defaults, used when a remote value is unusable.
    static constexpr int kDefaultSpawnPoints = SpawnPace::kDefaultSpawnPoints;
    static constexpr long long kDefaultSpawnTime = SpawnPace::kDefaultSpawnTime;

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
    // The spawn level of the room that starts at a level: its countdown's,
    // or the start level itself for a room without one.
    int GetSpawnLevelOfRoom(int startLevel, bool withLevelUpBooster) const;
    // The extra levels of the box boosters.
    int BoxBoostLevel() const { return boosts_.BoxBoostedLevel(); }

    // Stops the countdowns while a doll-shop ad plays.
    void SetAdTimerStopped(bool stopped) { isTimerAdStoped_ = stopped; }
    // Stops the countdowns while an evil spirit sits on the spawn button.
    void SetTimerStopped(bool stopped) { isTimerStoped_ = stopped; }
    // Whether the countdowns stand for an evil spirit, and for an ad.
    bool IsTimerStopped() const { return isTimerStoped_; }
    bool IsAdTimerStopped() const { return isTimerAdStoped_; }

    // Advances every countdown by d seconds of game time.
    void UpdateTimers(double seconds);
    // Spawns for an absence: one doll per room for every countdown length
    // it covers, while energy lasts and a room has space; then advances the
    // countdowns by the rest.
    void SpawnOfflineUnits(double seconds);
    // A tap on the spawn button with the countdown's length.
    void OnButtonTapped(float maxPoints);

    // The countdowns, in the order their rooms were made.
    const std::vector<std::unique_ptr<SpawnTimer>>& Timers() const { return countdowns_.Timers(); }
    // The timer that answers for a level, or null.
    SpawnTimer* TimerFor(int level) const { return countdowns_.TimerFor(level); }
    // The start level of the room on screen.
    int CurrentStartLevel() const { return countdowns_.CurrentStartLevel(); }
    // The spawns that found no room to take them, and those a room took.
    int LostSpawns() const { return placement_.LostSpawns(); }
    int PlacedSpawns() const { return placement_.PlacedSpawns(); }
    // The booster state: the period of automatic taps (0: none), the speed
    // of the countdowns, the extra points of a tap, the points cut from a
    // countdown, the chance of a better gift and the extra gift chance.
    float AutoTapSeconds() const { return boosts_.AutoTapSeconds(); }
    float SpawnSpeedMultiplier() const { return boosts_.SpawnSpeedMultiplier(); }
    int SpawnTapBooster() const { return boosts_.SpawnTapBooster(); }
    int SpawnBoostedPoints() const { return boosts_.SpawnBoostedPoints(); }
    float BetterGiftChance() const { return boosts_.BetterGiftChance(); }
    float GiftBoxChanceBoost() const { return boosts_.GiftBoxChanceBoost(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    bool IsEnergyEmpty() const;
    void OnTimerFinished(SpawnTimer& timer);
    // Spawns the timer's doll, spends its energy and restarts it; false when no room took the doll.
    bool FinishTimer(SpawnTimer& timer);
    void ShowCurrent(const SpawnTimer& timer, float target);
    void OnSpawnMaxReleased(int level);
    void OnRoomChanged(int startLevel);
    void OnBoostChanged(const BoostChangedSignal& signal);
    void OnBlueBoxOfferOpened();
    void OnLoadComplete();
    int EnergyCost() const;

    engine::SignalBus* bus_ = nullptr;
    engine::Handle<PlayerEnergy> energy_;
    engine::Handle<EnergyService> energyService_;
    SaveDataService* save_ = nullptr;
    IGodSkills* gods_ = nullptr;
    engine::Handle<PlayerEnergyMechanicSwitcher> switcher_;
    engine::Handle<SpawnButton> button_;
    IBlueBoxDollOffer* blueBoxOffer_ = nullptr;

    SpawnBoosts boosts_;
    SpawnPace pace_;
    SpawnCountdowns countdowns_;
    SpawnPlacement placement_;
    SpawnAutoTapper autoTapper_;
    SpawnCatchUp catchUp_;
    bool isTimerAdStoped_ = false;
    bool isTimerStoped_ = false;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup enabledConnections_;
};

}  // namespace game
