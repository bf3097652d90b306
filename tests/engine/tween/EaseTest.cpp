/*
 * Checks the easing curves through one table that gives each curve its value at half time. The
 * same table drives three tests: exact ends with a known midpoint, the symmetry between the In,
 * Out and InOut forms, and clamping of progress outside 0 to 1. The symmetry test walks the table
 * by position, so the order of its rows matters.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// `midpoint` may lie outside 0 to 1, as the Back and Elastic curves overshoot.
struct EaseCase {
    Ease ease;
    float midpoint;
};

// Values at t = 0.5 of the standard curves.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.5f},         {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},     {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},     {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},      {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},      {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f},   {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly, since a tween must land on its end value. The plain
        // formula 2^(10t - 10) for InExpo would give about 0.001 at t = 0, so the ends need their
        // own handling.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.midpoint, 1e-5f);
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    // Each family is listed In, Out, InOut after Linear.
    for (std::size_t i = 1; i + 2 < std::size(kCases); i += 3) {
        const Ease in = kCases[i].ease;
        const Ease out = kCases[i + 1].ease;
        const Ease inOut = kCases[i + 2].ease;
        SCOPED_TRACE(static_cast<int>(in));
        for (const float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
            // An In curve is its Out curve turned by half a circle. For InQuad at 0.3 that is
            // 0.09, and 1 - OutQuad(0.7) = 1 - 0.91 gives the same.
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-5f);
            // An InOut curve is its own mirror image, so its two halves are checked against each
            // other.
            EXPECT_NEAR(Evaluate(inOut, t), 1.0f - Evaluate(inOut, 1.0f - t), 1e-5f);
        }
    }
}

TEST(Ease, ProgressOutsideTheRangeIsClamped) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 3.0f), 1.0f);
        // Comparisons with NaN are false, so a clamp has to be written such that NaN ends up at
        // the start and does not reach the target value.
        EXPECT_EQ(Evaluate(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
    // Tween tests that set no ease expect three quarters of the way at half time, which is this
    // curve's midpoint.
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
