/*
 * Checks the price arithmetic of the deals with plain tables of base, discount and result. Crystal
 * prices and shares come out as whole numbers, while gold keeps its fraction.
 */
#include <gtest/gtest.h>

#include <limits>

#include "activities/dailydeals/DailyDealPricing.h"
#include "engine/log/Log.h"

namespace game::testing {
namespace {

namespace pricing = daily_deal_pricing;

// Crystal prices after a discount: halves go to the even number, a discount
// outside 0-100 is held there with a warning, and no price is negative.
TEST(DailyDealsPricingTest, CrystalPricesWithDiscounts) {
    struct Case {
        std::int32_t base;
        float discount;
        std::int32_t expected;
        bool warned;
    };
    // Half of 13 is 6.5 and goes to 6, half of 15 is 7.5 and goes to 8, and 13 less 20 percent is
    // 10.4 and goes to 10. A discount that is not a number counts as none, with a warning; a
    // negative base gives 0 without one, because its discount is in range.
    const Case cases[] = {
        {13, 50.0f, 6, false}, {15, 50.0f, 8, false}, {13, 0.0f, 13, false}, {13, 20.0f, 10, false},
        {10, -20.0f, 10, true}, {10, 150.0f, 0, true}, {10, std::numeric_limits<float>::quiet_NaN(), 10, true},
        {-4, 10.0f, 0, false}, {5, 100.0f, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " at " << c.discount);
        // A fresh capture per case keeps one case's warning from counting for the next.
        engine::log::Capture log;
        EXPECT_EQ(pricing::CrystalPrice(c.base, c.discount, "deal"), c.expected);
        EXPECT_EQ(!log.Warnings().empty(), c.warned);
    }
}

TEST(DailyDealsPricingTest, GoldPricesWithDiscounts) {
    struct Case {
        double base;
        float discount;
        double expected;
    };
    // Half of 3 stays 1.5, and discounts of 120 and -5 act as 100 and 0.
    const Case cases[] = {{1000, 25.0f, 750}, {1000, 0.0f, 1000}, {1000, 120.0f, 0}, {1000, -5.0f, 1000},
                          {0, 30.0f, 0},      {-50, 10.0f, 0},   {3, 50.0f, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.base << " at " << c.discount);
        engine::log::Capture log;
        EXPECT_DOUBLE_EQ(pricing::GoldPrice(engine::LargeNumber(c.base), c.discount, "deal").ToDouble(), c.expected);
    }
}

// Half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4; a negative share gives 0.
TEST(DailyDealsPricingTest, ShareOfAnAmountRoundsHalvesToEven) {
    EXPECT_EQ(pricing::PercentOf(50.0f, 5), 2);
    EXPECT_EQ(pricing::PercentOf(50.0f, 7), 4);
    EXPECT_EQ(pricing::PercentOf(100.0f, 50), 50);
    EXPECT_EQ(pricing::PercentOf(-10.0f, 50), 0);
}

}  // namespace
}  // namespace game::testing
