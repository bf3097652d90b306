/*
 * Works out countdown lengths and speeds afresh on each call from remote values, settings and
 * boosts, so a changed booster counts from the next call. SpawnPoints and SpawnTime are the base
 * that the speed, the length and the points for a time build on. Only the last unusable values
 * reported are remembered, and they serve the log alone.
 */
#include "field/spawning/SpawnPace.h"

#include <algorithm>
#include <limits>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/core/FieldSettings.h"
#include "field/spawning/SpawnBoosts.h"
#include "shell/settings/MergeSettings.h"

namespace game {

namespace {

int ClampToInt(long long value) {
    // Remote values are 64-bit, so one outside the int range becomes the nearest limit instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void SpawnPace::Bind(const MergeSettings* mergeSettings, const IRemoteValues* remoteValues, const SpawnBoosts& boosts) {
    settings_ = mergeSettings;
    remote_ = remoteValues;
    boosts_ = &boosts;
}

const IRemoteValues& SpawnPace::Remote() const { return RemoteValuesOrBuiltIn(remote_); }

int SpawnPace::SpawnPoints() const {
    int points = 0;
    if (boosts_ != nullptr && boosts_->IsSpawnBoosted()) {
        points = FieldSettings::Or(settings_).spawnSettings.value_or(SpawnSettings{}).boostedSpawnTime;
    } else {
        const long long remote = Remote().GetLongValue(RemoteConfigConst::Key::SpawnPoints);
        if (remote <= 0 || remote > std::numeric_limits<int>::max()) {
            // An unusable value is logged only when it differs from the last one reported, as this
            // is asked every frame; the field starts at 1, a usable value, so the first bad one is
            // logged.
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
    // Halving drops the fraction: 5 becomes 2 and 1 becomes 0, which TargetPoints lifts back to 1.
    return boosts_ != nullptr && boosts_->IsSpawnPointsHalf() ? points / 2 : points;
}

long long SpawnPace::SpawnTime() const {
    const long long remote = Remote().GetLongValue(RemoteConfigConst::Key::SpawnTime);
    if (remote > 0) return remote;
    if (remote != reportedSpawnTime_) {
        reportedSpawnTime_ = remote;
        engine::log::Error(engine::text::Format("[SpawnService] The remote \"spawn_time\" {0} is unusable; {1} is used",
                                                remote, kDefaultSpawnTime));
    }
    return kDefaultSpawnTime;
}

int SpawnPace::TapForce() const { return ClampToInt(Remote().GetLongValue(RemoteConfigConst::Key::SpawnTapForce)); }

float SpawnPace::SpeedOfCompletion() const {
    return static_cast<float>(SpawnPoints()) / static_cast<float>(SpawnTime());
}

float SpawnPace::TargetPoints() const {
    const int cut = boosts_ != nullptr ? boosts_->SpawnBoostedPoints() : 0;
    // With 10 points a cut of 3 gives a length of 7, and a cut of 12 gives 1.
    return static_cast<float>(std::max<long long>(1, static_cast<long long>(SpawnPoints()) - cut));
}

double SpawnPace::PointsFor(double seconds) const {
    // The spawn booster's countdown runs in seconds.
    if (boosts_ != nullptr && boosts_->IsSpawnBoosted()) return seconds;
    // Without a cut, halved points shrink length and rate alike: 10 points or 5 points in 10
    // seconds both take 10 seconds, but a tap covers a larger share.
    return seconds * static_cast<double>(SpawnPoints()) / static_cast<double>(SpawnTime());
}

int SpawnPace::BlueOfferBoxBonusLevel() const {
    return ClampToInt(Remote().GetLongValue(RemoteConfigConst::Key::BlueOfferBoxBonusLevel));
}

}  // namespace game
