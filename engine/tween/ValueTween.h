#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/tween/TweenCore.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine::tween_detail {

// The arithmetic a tweened value needs: a blend and a whole change added n times.
inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Blend(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 Blend(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color Blend(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
T Shifted(T value, T from, T to, std::int64_t times) {
    return value + (to - from) * static_cast<float>(times);
}
inline Color Shifted(Color value, Color from, Color to, std::int64_t times) {
    const float n = static_cast<float>(times);
    return {value.r + (to.r - from.r) * n, value.g + (to.g - from.g) * n, value.b + (to.b - from.b) * n,
            value.a + (to.a - from.a) * n};
}

// A tween of a float, vector or colour. With a getter the start value is read
// when the tween begins (after its delay); otherwise it is fixed.
template <class T>
class ValueTweenCore final : public PropertyTweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweenCore(Getter getter, Setter setter, T end, double duration, Ease ease)
        : PropertyTweenCore(duration, ease), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    ValueTweenCore(T from, T to, Setter setter, double duration, Ease ease)
        : PropertyTweenCore(duration, ease), setter_(std::move(setter)), start_(from), end_(to) {}

protected:
    void Begin() override {
        if (getter_) start_ = getter_();
    }
    void Show(float eased, std::int64_t increments) override {
        if (!setter_) return;
        T value = Blend(start_, end_, eased);
        if (increments != 0) value = Shifted(value, start_, end_, increments);
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
};

}  // namespace engine::tween_detail
