#pragma once

#include "engine/random/Random.h"

#include <cstdint>
#include <random>

namespace engine {

// The real source of chance: a seeded pseudo-random generator, so that a run
// started with the same seed draws the same numbers.
class SystemRandom final : public IRandom {
public:
    // Seeded from the host's entropy source.
    SystemRandom();
    explicit SystemRandom(std::uint64_t seed);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;
    std::string NewGuid() override;

    // The seed this source started from, for reproducing a run.
    std::uint64_t Seed() const { return seed_; }

private:
    // A real in [0, 1] with both ends reachable.
    double UnitDraw();

    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace engine
