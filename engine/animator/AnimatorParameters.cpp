// The animator's parameters (triggers, bools, ints, floats) and the
// conditions its transitions test them by.

#include "engine/animator/Animator.h"

#include "engine/animator/AnimatorShared.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

using animator_detail::Quoted;

namespace {

// The words fill the log messages of Find. The return after the switch covers a value that is none
// of the four enumerators.
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "parameter";
}

}  // namespace

// The last two values are the flag and the number a condition compares with. Passes reads at most
// one of them, chosen by the mode, so the true and 0.0f given here are filler.
AnimatorCondition AnimatorCondition::Trigger(std::string name) {
    return {std::move(name), Mode::TriggerSet, true, 0.0f};
}
AnimatorCondition AnimatorCondition::Bool(std::string name, bool value) {
    return {std::move(name), Mode::BoolEquals, value, 0.0f};
}
AnimatorCondition AnimatorCondition::Greater(std::string name, float threshold) {
    return {std::move(name), Mode::Greater, true, threshold};
}
AnimatorCondition AnimatorCondition::Less(std::string name, float threshold) {
    return {std::move(name), Mode::Less, true, threshold};
}
AnimatorCondition AnimatorCondition::Equals(std::string name, float value) {
    return {std::move(name), Mode::Equals, true, value};
}
AnimatorCondition AnimatorCondition::NotEquals(std::string name, float value) {
    return {std::move(name), Mode::NotEquals, true, value};
}

// Names are shared across the four types: a second declaration is logged and dropped, even with
// another type, and the first keeps its type and value.
void Animator::AddTrigger(std::string name) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    // The size before the push is the index the new parameter will get, so the map entry is made
    // first. It also has to copy the name, which the next line moves away.
    parameterIndex_.emplace(name, parameters_.size());
    parameters_.push_back(Parameter{std::move(name), AnimatorParameterType::Trigger});
}

void Animator::AddBool(std::string name, bool initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    // The name is copied here because the map takes the original below.
    Parameter parameter{name, AnimatorParameterType::Bool};
    parameter.flag = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void Animator::AddInt(std::string name, int initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{name, AnimatorParameterType::Int};
    parameter.integer = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void Animator::AddFloat(std::string name, float initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{name, AnimatorParameterType::Float};
    parameter.real = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

bool Animator::HasParameter(std::string_view name) const {
    return parameterIndex_.find(name) != parameterIndex_.end();
}

// The cast to const selects the other overload; without it this one would call itself. Casting the
// result back is sound because this object is not const here.
Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(name, type, action));
}

// Both failures log a warning and give null: an unknown name, and a name declared with another
// type. Types are never converted, so SetInt on a float parameter changes nothing. The pointer
// goes into parameters_, so it must not be kept across an Add call, which may move the elements.
const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type,
                                          const char* action) const {
    auto it = parameterIndex_.find(name);
    if (it == parameterIndex_.end()) {
        engine::log::Warning(std::string("Cannot ") + action + " animator " + TypeName(type) + " " + Quoted(name) +
                             ": no such parameter");
        return nullptr;
    }
    const Parameter& parameter = parameters_[it->second];
    if (parameter.type != type) {
        engine::log::Warning(std::string("Cannot ") + action + " animator parameter " + Quoted(name) + " as a " +
                             TypeName(type) + ": it is a " + TypeName(parameter.type));
        return nullptr;
    }
    return &parameter;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "set")) {
        // triggersSet_ counts raised triggers, so it moves just when the flag does: setting one
        // trigger twice and resetting it once takes the count from 0 to 1, 1 and back to 0.
        if (!p->flag) ++triggersSet_;
        p->flag = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "reset")) {
        if (p->flag) --triggersSet_;
        p->flag = false;
    }
}

// A missing or mistyped parameter reads as false, the same as a lowered trigger; the warning from
// Find is what tells them apart.
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Trigger, "read");
    return p != nullptr && p->flag;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool, "set")) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Bool, "read");
    return p != nullptr && p->flag;
}

void Animator::SetInt(std::string_view name, int value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Int, "set")) p->integer = value;
}

// The fallback 0 can't be told from a stored 0 by the caller.
int Animator::GetInt(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Int, "read");
    return p != nullptr ? p->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Float, "set")) p->real = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Float, "read");
    return p != nullptr ? p->real : 0.0f;
}

// The condition holds an index instead of a name, so no lookup or type check happens here: the
// index must be within parameters_ and the mode must suit the parameter's type.
bool Animator::Passes(const Condition& condition) const {
    const Parameter& p = parameters_[condition.parameter];
    // Double holds every 32-bit int exactly. As a float, 16777217 would round to 16777216 and fail
    // to be greater than that threshold.
    const double value = p.type == AnimatorParameterType::Int ? static_cast<double>(p.integer)
                                                              : static_cast<double>(p.real);
    const double threshold = condition.threshold;
    switch (condition.mode) {
        // Testing leaves the trigger raised, so several conditions can pass on it until it is
        // lowered elsewhere.
        case AnimatorCondition::Mode::TriggerSet: return p.flag;
        case AnimatorCondition::Mode::BoolEquals: return p.flag == condition.flag;
        case AnimatorCondition::Mode::Greater: return value > threshold;
        case AnimatorCondition::Mode::Less: return value < threshold;
        // The comparison is exact, with no tolerance, so a float reached by arithmetic may miss
        // its threshold by a rounding step.
        case AnimatorCondition::Mode::Equals: return value == threshold;
        case AnimatorCondition::Mode::NotEquals: return value != threshold;
    }
    return false;
}

}  // namespace engine
