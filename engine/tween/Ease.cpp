/*
 * Turns linear progress into eased progress. Evaluate settles the ends and NaN itself and hands
 * only values strictly between 0 and 1 to Curve, which picks the formula. The formulas rely on
 * that: some of them miss 0 or 1 slightly at the ends. The work is done in double and narrowed to
 * float once, on return.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;

double Power(double t, int n) {
    double result = 1.0;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

double InPower(double t, int n) { return Power(t, n); }
double OutPower(double t, int n) { return 1.0 - Power(1.0 - t, n); }
// The two halves meet at 0.5, whatever n is. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
// 0.75 gives 1 - 0.25 / 2 = 0.875.
double InOutPower(double t, int n) {
    return t < 0.5 ? Power(2.0, n - 1) * Power(t, n) : 1.0 - Power(-2.0 * t + 2.0, n) / 2.0;
}

// Four parabolas, each touching 1 where it meets the next. Since d * d equals n, the first reaches
// 1 at t = 1 / d; the later ones are centred on 1.5, 2.25 and 2.625 over d, with low points of
// 0.75, 0.9375 and 0.984375. Changing one constant alone opens a jump between the arcs.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        // At t = 0 this would give 2^-10, about 0.001, so the exact start comes from Evaluate.
        case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - Power(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        // The result dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: {
            constexpr double c = kBackOvershoot;
            return (c + 1.0) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr double c = kBackOvershoot;
            const double u = t - 1.0;
            return 1.0 + (c + 1.0) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            // Each half is scaled down by two, so a larger c is used to keep the dip at about 0.1,
            // as in InBack.
            constexpr double c = kBackOvershoot * 1.525;
            return t < 0.5 ? (4.0 * t * t * ((c + 1.0) * 2.0 * t - c)) / 2.0
                           : (Power(2.0 * t - 2.0, 2) * ((c + 1.0) * (2.0 * t - 2.0) + c) + 2.0) / 2.0;
        }
        case Ease::InElastic: {
            constexpr double c = 2.0 * kPi / 3.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * c);
        }
        case Ease::OutElastic: {
            constexpr double c = 2.0 * kPi / 3.0;
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * c) + 1.0;
        }
        case Ease::InOutElastic: {
            constexpr double c = 2.0 * kPi / 4.5;
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0 + 1.0;
        }
        // The bounce is defined once, for the way out; the other two forms mirror it or squeeze it
        // into half the range.
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Curve(ease, static_cast<double>(t)));
}

}  // namespace engine
