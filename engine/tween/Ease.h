#pragma once

namespace engine {

// The shape of a tween's progress over time. Every curve starts at 0 and ends
// at 1; Back and Elastic overshoot on the way. A new tween eases with
// `Ease::OutQuad` unless told otherwise; a new sequence plays its timeline
// `Ease::Linear`.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing every new tween starts with.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress at t in [0, 1] (t outside is clamped; NaN counts as 0).
float Evaluate(Ease ease, float t);

}  // namespace engine
