#pragma once

#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "foundation/ranges/EConditionType.h"

namespace game {

// Something that a value fits or not.
template <class T>
class ICondition {
public:
    virtual ~ICondition() = default;
    [[nodiscard]] virtual bool Fit(const T& value) const = 0;
};

// The base of conditions.
template <class T>
class ConditionBase : public ICondition<T> {
public:
    [[nodiscard]] bool Fit(const T& value) const override = 0;
};

// A stored comparison of a value with an origin: {"origin": O, "type": N}.
template <class T>
class SerializableConditionBase : public ConditionBase<T> {
public:
    SerializableConditionBase() = default;
    SerializableConditionBase(T originValue, EConditionType conditionType) : origin(originValue), type(conditionType) {}

    // Compares value with the stored origin by the stored type.
    [[nodiscard]] bool Fit(const T& value) const override { return Fit(origin, value, type); }
    // Compares value with origin by type.
    [[nodiscard]] virtual bool Fit(const T& originValue, const T& value, EConditionType conditionType) const = 0;

    T origin{};
    EConditionType type = EConditionType::Less;
};

// A stored comparison of large numbers.
class SerializableLargeNumberCondition final : public SerializableConditionBase<engine::LargeNumber> {
public:
    SerializableLargeNumberCondition() = default;
    SerializableLargeNumberCondition(engine::LargeNumber originValue, EConditionType conditionType)
        : SerializableConditionBase(originValue, conditionType) {}

    [[nodiscard]] EConditionType ConditionType() const { return type; }
    [[nodiscard]] const engine::LargeNumber& Origin() const { return origin; }

    using SerializableConditionBase::Fit;
    // Less: value < origin, LessOrEquals: value <= origin, and so on; any
    // other type throws ArgumentOutOfRangeError naming "type".
    [[nodiscard]] bool Fit(const engine::LargeNumber& originValue, const engine::LargeNumber& value,
                           EConditionType conditionType) const override;
};

POPPET_RECORD(SerializableLargeNumberCondition, origin, type)

}  // namespace game
