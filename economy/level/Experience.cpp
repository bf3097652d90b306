/*
 * Works out the experience a level needs from three remote values, and the share of the next
 * level's need already gathered, from 0 to 1.
 */
#include "economy/level/Experience.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteReal.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::LargeNumber Experience::GetExperienceForLevel(const IRemoteValues& remote, int level) {
    const double a = ReadRemoteReal(remote, RemoteConfigConst::Key::ExpA);
    const double b = ReadRemoteReal(remote, RemoteConfigConst::Key::ExpB);
    const double base = static_cast<double>(remote.GetLongValue(RemoteConfigConst::Key::ExpBase));
    // With a 2, b 10 and base 50, level 3 needs 10 * 9 + 50 = 140.
    const double need = b * std::pow(static_cast<double>(level), a) + base;
    if (!std::isfinite(need)) {
        engine::log::Error(engine::text::Format(
            "The experience of level {0} is not a number with exp_a {1}, exp_b {2} and exp_base {3}; the level "
            "cannot be reached",
            level, a, b, base));
        return engine::LargeNumber::Max();
    }
    return engine::LargeNumber(need);
}

double Experience::GetLevelProgression(const IRemoteValues& remote, int level, const engine::LargeNumber& experience) {
    if (level >= kMaxLevel) return 1.0;
    // Progress at level 4 is measured against the need of level 5.
    const engine::LargeNumber need = GetExperienceForLevel(remote, level + 1);
    // A need of zero counts as met, which also keeps it out of the division.
    if (!(need > engine::LargeNumber())) return 1.0;
    const double progression = (experience / need).ToDouble();
    // Tested before the clamp, which would let NaN through.
    if (std::isnan(progression)) return 0.0;
    return std::clamp(progression, 0.0, 1.0);
}

}  // namespace game
