/*
 * Builds tweens and hands them to a manager, which moves them from its next tick on. The object
 * factories wrap the property in a getter and a setter, then go through OnObject, which finds the
 * manager, starts the tween and sets its target. The lambdas hold a handle and check it on every
 * call, so they do nothing to an object that has died. To, Float and NewSequence are given their
 * manager and set no target.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace engine::tween_detail {

Handle<Object> HandleOf(Object& object) {
    // True for an object on the stack or still in its constructor. The empty handle then makes
    // ManagerFor log a warning and refuse the tween.
    if (object.weak_from_this().expired()) return {};
    return object.GetHandle();
}

}  // namespace engine::tween_detail

namespace engine::Tweens {
namespace {

double CheckedDuration(float duration) {
    // NaN compares false with 0, so the sign test alone would let it through. A bad duration still
    // yields a tween, one of zero length.
    if (!std::isfinite(duration) || duration < 0.0f) {
        log::Error("Tween duration must be a finite number of seconds, not " + std::to_string(duration));
        return 0.0;
    }
    return duration;
}

template <class T>
Tween Start(TweenManager& manager, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<tween_detail::ValueTweenCore<T>>(std::move(getter), std::move(setter), end,
                                                                  CheckedDuration(duration), kDefaultEase);
    // Add receives its own shared pointer, so this has to come before core is moved away.
    manager.Add(core);
    return Tween(std::move(core));
}

// The manager that runs tweens of this object, or null (logged) when there is none.
TweenManager* ManagerFor(const Handle<Object>& owner, const char* kind) {
    Object* object = owner.Get();
    if (object == nullptr) {
        log::Warning(std::string(kind) + " tween not started: its target is gone");
        return nullptr;
    }
    TweenManager* manager = TweenManager::Of(*object);
    if (manager == nullptr) {
        log::Warning(std::string(kind) + " tween not started: \"" + object->Name() + "\" is in no scene");
    }
    return manager;
}

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween OnObject(const Handle<Object>& owner, const char* kind, std::function<T()> getter,
               std::function<void(T)> setter, T end, float duration) {
    TweenManager* manager = ManagerFor(owner, kind);
    // The getter and setter are dropped uncalled, and the caller gets an inactive Tween that it
    // can still chain setters on.
    if (manager == nullptr) return {};
    Tween tween = Start<T>(*manager, std::move(getter), std::move(setter), end, duration);
    tween.SetTarget(owner);
    return tween;
}

}  // namespace

// The getter is read once, in Begin, so changes made during the delay count, while later ones are
// overwritten by the next step. An empty getter starts from the type's default value, and an empty
// setter shows nothing.
Tween To(TweenManager& manager, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
    return Start<float>(manager, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenManager& manager, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
         float duration) {
    return Start<Vec2>(manager, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenManager& manager, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
         float duration) {
    return Start<Vec3>(manager, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(TweenManager& manager, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
    return Start<Color>(manager, std::move(getter), std::move(setter), endValue, duration);
}

// There is no getter, so Begin keeps from as the start. From 0 to 10 with incremental loops, eased
// progress 0.5 in loop 2 hands over 5 + 10 * 2 = 25.
Tween Float(TweenManager& manager, float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto core = std::make_shared<tween_detail::ValueTweenCore<float>>(from, to, std::move(onUpdate),
                                                                      CheckedDuration(duration), kDefaultEase);
    manager.Add(core);
    return Tween(std::move(core));
}

Sequence NewSequence(TweenManager& manager) {
    auto core = std::make_shared<tween_detail::SequenceCore>();
    // The sequence is driven like any other tween; those placed inside it are passed over by the
    // manager.
    manager.Add(core);
    return Sequence(std::move(core));
}

// The end is a world position, so a parent that moves meanwhile does not shift it; MoveLocal's end
// moves along with the parent.
Tween Move(Object& target, Vec3 to, float duration) {
    const Handle<Object> h = tween_detail::HandleOf(target);
    return OnObject<Vec3>(
        h, "Move", [h] { return h ? h->Position() : Vec3{}; },
        [h](Vec3 v) {
            if (Object* o = h.Get()) o->SetPosition(v);
        },
        to, duration);
}

Tween MoveLocal(Object& target, Vec3 to, float duration) {
    const Handle<Object> h = tween_detail::HandleOf(target);
    return OnObject<Vec3>(
        h, "MoveLocal", [h] { return h ? h->LocalPosition() : Vec3{}; },
        [h](Vec3 v) {
            if (Object* o = h.Get()) o->SetLocalPosition(v);
        },
        to, duration);
}

Tween Scale(Object& target, Vec2 to, float duration) {
    const Handle<Object> h = tween_detail::HandleOf(target);
    // The fallback is the neutral scale of 1, not the zero a default vector would suggest.
    return OnObject<Vec2>(
        h, "Scale", [h] { return h ? h->LocalScale() : Vec2{1.0f, 1.0f}; },
        [h](Vec2 v) {
            if (Object* o = h.Get()) o->SetLocalScale(v);
        },
        to, duration);
}

// Both axes end equal even when they start apart: from {1, 3} to 2, eased progress 0.5 gives {1.5,
// 2.5}.
Tween Scale(Object& target, float to, float duration) { return Scale(target, Vec2{to, to}, duration); }

// Angles blend as plain numbers, without seeking the shorter way: from 350 to 10 the object passes
// 180 at half progress, while 370 as the end turns it by only 20.
Tween Rotate(Object& target, float degrees, float duration) {
    const Handle<Object> h = tween_detail::HandleOf(target);
    return OnObject<float>(
        h, "Rotate", [h] { return h ? h->LocalRotation() : 0.0f; },
        [h](float v) {
            if (Object* o = h.Get()) o->SetLocalRotation(v);
        },
        degrees, duration);
}

Tween ColorTo(const Handle<Object>& owner, IColorTarget& target, Color to, float duration) {
    // A plain pointer that cannot tell whether its target still exists. Only the owner check
    // guards it, so the target must live at least as long as the owner.
    IColorTarget* part = &target;
    return OnObject<Color>(
        owner, "Colour", [owner, part] { return owner ? part->GetColor() : Color{}; },
        [owner, part](Color c) {
            if (owner) part->SetColor(c);
        },
        to, duration);
}

Tween Fade(const Handle<Object>& owner, IColorTarget& target, float alpha, float duration) {
    IColorTarget* part = &target;
    return OnObject<float>(
        owner, "Fade", [owner, part] { return owner ? part->GetColor().a : 0.0f; },
        [owner, part](float a) {
            if (!owner) return;
            // Read afresh at each step, so red, green and blue changed by others are kept. A
            // ColorTo running alongside writes alpha too, and the one stepped later in the tick
            // wins.
            Color c = part->GetColor();
            c.a = a;
            part->SetColor(c);
        },
        alpha, duration);
}

// Amounts are not clamped here: from 0 to 0.5 with incremental loops, eased progress 0.5 in loop 2
// passes 1.25 to SetFillAmount.
Tween Fill(const Handle<Object>& owner, IFillTarget& target, float amount, float duration) {
    IFillTarget* part = &target;
    return OnObject<float>(
        owner, "Fill", [owner, part] { return owner ? part->GetFillAmount() : 0.0f; },
        [owner, part](float v) {
            if (owner) part->SetFillAmount(v);
        },
        amount, duration);
}

// The same lifetime rule as in ColorTo applies to the target. Both axes share one progress, so the
// path is a straight line.
Tween MoveAnchored(const Handle<Object>& owner, IAnchoredPositionTarget& target, Vec2 to, float duration) {
    IAnchoredPositionTarget* part = &target;
    return OnObject<Vec2>(
        owner, "MoveAnchored", [owner, part] { return owner ? part->GetAnchoredPosition() : Vec2{}; },
        [owner, part](Vec2 v) {
            if (owner) part->SetAnchoredPosition(v);
        },
        to, duration);
}

}  // namespace engine::Tweens
