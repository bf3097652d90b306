#pragma once

#include "data/remote/IRemoteValues.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// The experience curve: need(L) = exp_b x L^exp_a + exp_base, with the
// remote reals "exp_a" (default "0,58") and "exp_b" (default "10") and the
// remote integer "exp_base" (default 13), all read at every call. The reals
// read the same on every machine whichever decimal mark their text uses, so
// the defaults give need(1) = 23, need(2) ~ 27.95 and need(10) ~ 51.02.
class Experience {
public:
    // The highest player level.
    static constexpr int kMaxLevel = 80;

    // The experience that level L needs, counted from the level before it.
    static engine::LargeNumber GetExperienceForLevel(const IRemoteValues& remote, int level);
    // How far the next level has come, 0 to 1; 1 at the highest level.
    static double GetLevelProgression(const IRemoteValues& remote, int level, const engine::LargeNumber& experience);
    // Whether a level exists (at most the highest).
    static bool IsAvailableLevel(int level) { return level <= kMaxLevel; }
};

}  // namespace game
