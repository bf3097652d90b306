/*
 * Tests the multiplier wheel: how its sectors are laid out, how far a spin travels, and which
 * sector the weighted pick chooses. Wheel creates one spinner per test in the game scene and hands
 * it the test's random source, so a queued draw decides the pick. Init must give it a row before a
 * spin or a pick. Spins are followed by running session time, and the result arrives through the
 * Rotated signal.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "economy/offline/MultiplierSpinner.h"
#include "engine/log/Log.h"
#include "tests/support/EconomyWindowsSession.h"

namespace game::testing {
namespace {

// Builds sectors with the given chances and the multipliers 1, 2, 3 and so on, so the multiplier
// reported at a stop tells which sector won.
std::vector<SpinnerItemData> Row(std::initializer_list<float> chances) {
    std::vector<SpinnerItemData> row;
    float multiplier = 1.0f;
    for (float chance : chances) row.push_back({chance, multiplier++});
    return row;
}

class MultiplierSpinnerTest : public EconomyWindowsTest {
protected:
    // A wheel in the game scene, with the shipped spin settings (5 s, 3 extra turns).
    MultiplierSpinner& Wheel() {
        // Created on first use, because the scene exists only after Open. Later calls in the same
        // test return the same wheel.
        if (wheel_ == nullptr) {
            Open();
            wheel_ = &session->windows->GetScene()->Create<MultiplierSpinner>();
            wheel_->Setup(OfflinePopupSettings{}, random);
        }
        return *wheel_;
    }

private:
    MultiplierSpinner* wheel_ = nullptr;
};

TEST_F(MultiplierSpinnerTest, ThreeSectorsOfAHundredStandAroundTheMiddleAndASpinTravelsElevenHundred) {
    MultiplierSpinner& wheel = Wheel();
    wheel.Init(Row({0.5f, 0.3f, 0.2f}));
    ASSERT_EQ(wheel.Items().size(), 3u);
    EXPECT_FLOAT_EQ(wheel.Items()[0].x, -100.0f);
    EXPECT_FLOAT_EQ(wheel.Items()[1].x, 0.0f);
    EXPECT_FLOAT_EQ(wheel.Items()[2].x, 100.0f);
    EXPECT_FLOAT_EQ(wheel.MinPosition(), -100.0f);
    EXPECT_FLOAT_EQ(wheel.MaxPosition(), 200.0f);
    // Four turns of the 300 long strip less the sector's x of 100 make 1100. The sector then ends
    // at 100 + 1100 = 1200, a whole number of turns, which wraps to 0 in the middle.
    EXPECT_FLOAT_EQ(wheel.TravelFor(2), 1100.0f);
    // The middle sector is drawn full, the outer ones fade.
    EXPECT_FLOAT_EQ(wheel.Items()[1].fill, 1.0f);
    EXPECT_LT(wheel.Items()[0].fill, 1.0f);

    std::vector<float> stops;
    auto connection = wheel.Rotated.Subscribe([&stops](float multiplier) { stops.push_back(multiplier); });
    ASSERT_TRUE(wheel.SpinTo(2));
    session->Run(1.0);
    // Part of the way: the strip moves, and a second spin changes nothing.
    EXPECT_TRUE(wheel.IsSpinning());
    // A refused spin returns false and leaves the running one alone, which still stops on sector 2
    // below.
    EXPECT_FALSE(wheel.SpinTo(0));
    EXPECT_FALSE(wheel.Rotate());
    EXPECT_TRUE(stops.empty());
    // Together with the first second this makes 5.5 s, just past the 5 s spin.
    session->Run(4.5);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_EQ(stops, std::vector<float>{3.0f});
    EXPECT_NEAR(wheel.Items()[2].x, 0.0f, 1e-3);
    for (const SpinnerItem& item : wheel.Items()) {
        EXPECT_GE(item.x, wheel.MinPosition());
        // The range is half open: a sector that reaches the maximum wraps round to the minimum, so
        // both ends never hold one at the same time.
        EXPECT_LT(item.x, wheel.MaxPosition());
    }
}

TEST_F(MultiplierSpinnerTest, OneSectorMakesWholeTurnsAndStopsOnItself) {
    MultiplierSpinner& wheel = Wheel();
    wheel.Init(Row({1.0f}));
    // The sector already stands at 0, so the travel is four full turns of 100 and brings it back
    // to where it began.
    EXPECT_FLOAT_EQ(wheel.TravelFor(0), 4 * 100.0f);
    std::vector<float> stops;
    auto connection = wheel.Rotated.Subscribe([&stops](float multiplier) { stops.push_back(multiplier); });
    random.PushFloat(0.3f);
    ASSERT_TRUE(wheel.Rotate());
    session->Run(6.0);
    EXPECT_EQ(stops, std::vector<float>{1.0f});
    EXPECT_NEAR(wheel.Items()[0].x, 0.0f, 1e-3);
}

struct PickCase {
    std::vector<float> chances;
    float draw;  // the random source's real in [0, 1]
    std::size_t expected;
    bool warns;
};

// The draw is scaled by the sum of the weights, and a draw on a border belongs to the next sector
// with weight. For weights 2, 0, 2 a draw of 0.5 gives 2 of 4, the end of the first sector, and
// the pick skips the empty one to index 2.
TEST_F(MultiplierSpinnerTest, ThePickFollowsTheWeightsAndNeverLandsOnAWeightOfZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PickCase cases[] = {
        {{0.5f, 0.3f, 0.2f}, 0.0f, 0, false},
        {{0.5f, 0.3f, 0.2f}, 0.49f, 0, false},
        {{0.5f, 0.3f, 0.2f}, 0.5f, 1, false},
        {{0.5f, 0.3f, 0.2f}, 0.79f, 1, false},
        {{0.5f, 0.3f, 0.2f}, 0.81f, 2, false},
        // The top of the draw is the top of the last sector, not past it.
        {{0.5f, 0.3f, 0.2f}, 1.0f, 2, false},
        {{0.0f, 0.0f, 1.0f}, 0.0f, 2, false},
        {{0.0f, 0.0f, 1.0f}, 1.0f, 2, false},
        {{0.0f, 1.0f, 0.0f}, 1.0f, 1, false},
        {{1.0f, 0.0f, 0.0f}, 1.0f, 0, false},
        {{2.0f, 0.0f, 2.0f}, 0.5f, 2, false},
        {{0.0f, 0.0f, 0.0f}, 0.7f, 0, false},
        // Weights that are no weights count as 0; none left: the smallest multiplier.
        {{-1.0f, nan, 1.0f}, 0.9f, 2, true},
        {{5.0f, -1.0f}, 0.0f, 0, true},
    };
    MultiplierSpinner& wheel = Wheel();
    for (const PickCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "draw " << c.draw << " over " << c.chances.size() << " sectors");
        std::vector<SpinnerItemData> row;
        // Multipliers fall from 10, so the smallest stands last. The all-zero row still expects
        // index 0, which tells that result apart from the fallback to the smallest multiplier.
        for (std::size_t i = 0; i < c.chances.size(); ++i) row.push_back({c.chances[i], 10.0f - static_cast<float>(i)});
        wheel.Init(row);
        engine::log::Capture capture;
        // Removes a draw that an earlier row may have left unused, so that this row gets its own.
        random.Clear();
        random.PushFloat(c.draw);
        EXPECT_EQ(wheel.PickTarget(), std::optional<std::size_t>(c.expected));
        EXPECT_EQ(!capture.Warnings().empty(), c.warns);
    }
    // All weights below zero: the smallest multiplier wins, with the warning.
    wheel.Init({{-1.0f, 3.0f}, {-2.0f, 1.5f}, {-1.0f, 1.5f}});
    engine::log::Capture capture;
    // Two sectors share the smallest multiplier of 1.5, and the first of them, index 1, is taken.
    EXPECT_EQ(wheel.PickTarget(), std::optional<std::size_t>(1));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                                 "[MultiplierSpinner][GetRandomItem] WeightRandom error, return min item"));
}

TEST_F(MultiplierSpinnerTest, AnEmptyRowPicksNothingAndDoesNotSpin) {
    MultiplierSpinner& wheel = Wheel();
    wheel.Init({});
    engine::log::Capture capture;
    // With no sectors there is no index to return, so the pick is an empty optional and Rotate
    // refuses to start.
    EXPECT_FALSE(wheel.PickTarget().has_value());
    EXPECT_FALSE(wheel.Rotate());
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "The number of items in the list is zero"));
}

// A whole multiplier is written without decimals, 2x and not 2.0x, while 1.5 keeps its fraction.
TEST(SpinnerItemText, TheMultiplierIsWrittenWithItsX) {
    EXPECT_EQ((SpinnerItem{0, 2.0f}).Text(), "2x");
    EXPECT_EQ((SpinnerItem{0, 1.5f}).Text(), "1.5x");
}

}  // namespace
}  // namespace game::testing
