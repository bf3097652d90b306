/*
 * Checks when an experience gain is doubled, with a fixed skill value as the chance and a scripted
 * random source as the draw. Each case binds both to a fresh DoubleExperienceChance, calls Refresh
 * and then applies one gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "economy/level/DoubleExperienceChance.h"
#include "economy/level/IMergeExperienceSkill.h"
#include "engine/random/ScriptedRandom.h"

namespace game::testing {
namespace {

// A skill with a fixed value.
class FixedSkill final : public IMergeExperienceSkill {
public:
    explicit FixedSkill(double value) : value_(value) {}
    double GetMergeExperienceSkillValue() const override { return value_; }
    // Drops the callback, so no level change is ever announced and the tests call Refresh
    // themselves.
    engine::Connection SubscribeSkillLevelChanged(std::function<void()>) override { return {}; }

private:
    double value_;
};

TEST(DoubleExperienceChanceTest, AGainIsDoubledWhenTheDrawFallsWithinTheGodsChance) {
    // Each row: the skill's value, the draw (none: no draw may be taken),
    // whether the gain of 5 comes out as 10.
    struct Case {
        double chance;
        std::optional<float> draw;
        bool doubled;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative and NaN chances never double, and chances of 1 or more always do, all without
    // a draw. At 0.5 the limit is inclusive: a draw of 0.5 doubles, 0.6 does not.
    for (const Case& c : {Case{0.0, std::nullopt, false}, Case{-0.5, std::nullopt, false},
                          Case{nan, std::nullopt, false}, Case{1.0, std::nullopt, true}, Case{7.0, std::nullopt, true},
                          Case{0.5, 0.4f, true}, Case{0.5, 0.5f, true}, Case{0.5, 0.6f, false}}) {
        engine::ScriptedRandom random;
        if (c.draw) random.PushFloat(*c.draw);
        FixedSkill skill(c.chance);
        DoubleExperienceChance chance;
        chance.Bind(random, &skill);
        chance.Refresh();
        const engine::LargeNumber gain = chance.Apply(engine::LargeNumber(5.0));
        EXPECT_EQ(gain, engine::LargeNumber(c.doubled ? 10.0 : 5.0)) << "chance " << c.chance;
        // Nothing left in the script shows that the queued draw was really taken.
        EXPECT_EQ(random.Remaining(), 0u) << "chance " << c.chance;
    }
}

// A null skill is a valid binding and leaves the gain of 3 as it is.
TEST(DoubleExperienceChanceTest, WithoutTheGodsSkillNoGainIsDoubled) {
    engine::ScriptedRandom random;
    DoubleExperienceChance chance;
    chance.Bind(random, nullptr);
    chance.Refresh();
    EXPECT_EQ(chance.Apply(engine::LargeNumber(3.0)), engine::LargeNumber(3.0));
}

}  // namespace
}  // namespace game::testing
