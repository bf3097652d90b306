#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

#include <concepts>
#include <functional>

namespace engine {
class TweenManager;
}

// Makes tweens. Every factory returns a playing tween with the default
// settings (see Tween); chain its setters to change them. Tweens of an object
// take the object as their target, so they die with it, and run on the tween
// manager of the object's engine; an object in no scene (or already
// destroyed) gets an inactive tween and a logged warning. A duration that is
// negative or not a number is logged and counts as 0 (the tween jumps to its
// end on its first step).
namespace engine::tween_detail {
// A handle to the object, or an empty one for an object that no shared pointer owns.
Handle<Object> HandleOf(Object& object);
}  // namespace engine::tween_detail

namespace engine::Tweens {

// Tweens a float from the getter's value (read when the tween begins) to endValue.
Tween To(TweenManager& manager, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(TweenManager& manager, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
         float duration);
Tween To(TweenManager& manager, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
         float duration);
Tween To(TweenManager& manager, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);
// Tweens a float from one fixed value to another, handing each value to onUpdate.
Tween Float(TweenManager& manager, float from, float to, float duration, std::function<void(float)> onUpdate);
// An empty sequence to fill with Append, Join, Insert and callbacks.
Sequence NewSequence(TweenManager& manager);

// Moves the object's world position.
Tween Move(Object& target, Vec3 to, float duration);
// Moves the object's position relative to its parent.
Tween MoveLocal(Object& target, Vec3 to, float duration);
// Scales the object (a float scales both axes alike).
Tween Scale(Object& target, Vec2 to, float duration);
Tween Scale(Object& target, float to, float duration);
// Turns the object to this local rotation, in degrees.
Tween Rotate(Object& target, float degrees, float duration);

// Tweens of UI parts. `owner` is the object whose life the tween follows; the
// interface is touched only while that object is alive.
// Changes the whole colour, alpha included.
Tween ColorTo(const Handle<Object>& owner, IColorTarget& target, Color to, float duration);
// Changes the colour's alpha only.
Tween Fade(const Handle<Object>& owner, IColorTarget& target, float alpha, float duration);
// Changes the fill amount.
Tween Fill(const Handle<Object>& owner, IFillTarget& target, float amount, float duration);
// Moves the anchored position.
Tween MoveAnchored(const Handle<Object>& owner, IAnchoredPositionTarget& target, Vec2 to, float duration);

// The same for an object that implements the interface itself.
template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, IColorTarget>
Tween ColorTo(T& target, Color to, float duration) {
    return ColorTo(tween_detail::HandleOf(target), static_cast<IColorTarget&>(target), to, duration);
}
template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, IColorTarget>
Tween Fade(T& target, float alpha, float duration) {
    return Fade(tween_detail::HandleOf(target), static_cast<IColorTarget&>(target), alpha, duration);
}
template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, IFillTarget>
Tween Fill(T& target, float amount, float duration) {
    return Fill(tween_detail::HandleOf(target), static_cast<IFillTarget&>(target), amount, duration);
}
template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, IAnchoredPositionTarget>
Tween MoveAnchored(T& target, Vec2 to, float duration) {
    return MoveAnchored(tween_detail::HandleOf(target), static_cast<IAnchoredPositionTarget&>(target), to, duration);
}

}  // namespace engine::Tweens
