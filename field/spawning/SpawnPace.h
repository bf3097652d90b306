#pragma once

namespace game {

class IRemoteValues;
class SpawnBoosts;
struct MergeSettings;

// The pace of the spawn countdowns: how many points one spawn takes, how
// long it takes in seconds, how far a tap pushes it and the length of a
// countdown, by the remote values, the game settings and the boosts. An
// unusable remote value falls back to the built-in default, logged once for
// each value seen.
class SpawnPace {
public:
    // The remote values' built-in defaults, used when a remote value is unusable.
    static constexpr int kDefaultSpawnPoints = 10;
    static constexpr long long kDefaultSpawnTime = 10;

    // Takes the settings and remote values (either may be none) and the boosts.
    void Bind(const MergeSettings* mergeSettings, const IRemoteValues* remoteValues, const SpawnBoosts& boosts);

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
    // The countdown points that `seconds` of game time cover.
    double PointsFor(double seconds) const;
    // The remote "blue_offer_box_bonus_level": the extra levels of the blue doll box.
    int BlueOfferBoxBonusLevel() const;

private:
    const IRemoteValues& Remote() const;

    const MergeSettings* settings_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    const SpawnBoosts* boosts_ = nullptr;
    // The last unusable remote values reported, so each is logged once.
    mutable long long reportedSpawnPoints_ = 1;
    mutable long long reportedSpawnTime_ = 1;
};

}  // namespace game
