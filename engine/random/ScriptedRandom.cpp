/*
 * Answers random draws from a queue filled in advance, so a test decides each result. Both Range
 * overloads take their draw through Take, which checks its kind, and then check its range
 * themselves; with an empty queue they turn to the fallback or throw.
 */
#include "engine/random/ScriptedRandom.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Nine significant digits are enough to tell any two floats apart, so a value just outside a range
// does not print like its bound: 0.1f shows as 0.100000001.
std::string Describe(float value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

}  // namespace

ScriptedRandom::ScriptedRandom(std::shared_ptr<IRandom> fallback) : fallback_(std::move(fallback)) {}

ScriptedRandom& ScriptedRandom::PushInt(int value) {
    script_.push_back({true, value, 0.0f});
    return *this;
}

ScriptedRandom& ScriptedRandom::PushFloat(float value) {
    script_.push_back({false, 0, value});
    return *this;
}

ScriptedRandom& ScriptedRandom::PushInts(std::initializer_list<int> values) {
    for (int value : values) PushInt(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushFloats(std::initializer_list<float> values) {
    for (float value : values) PushFloat(value);
    return *this;
}

// The script must not be empty; both callers check that first. A draw of the wrong kind throws
// before it is removed and so stays at the front.
ScriptedRandom::Draw ScriptedRandom::Take(bool wantInt) {
    const Draw draw = script_.front();
    if (draw.isInt != wantInt) {
        throw std::logic_error(wantInt ? "random script expected a real draw, got an integer draw"
                                       : "random script expected an integer draw, got a real draw");
    }
    script_.pop_front();
    return draw;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (script_.empty()) {
        if (fallback_) return fallback_->Range(minInclusive, maxExclusive);
        throw std::logic_error("random script exhausted");
    }
    const int value = Take(true).intValue;
    // The draw is already consumed when this throws. For Range(0, 3) the script may hold 0, 1 or
    // 2, while 3 is rejected.
    if (value < minInclusive || value >= maxExclusive) {
        throw std::logic_error("scripted integer " + std::to_string(value) + " is outside the range [" +
                               std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    }
    return value;
}

float ScriptedRandom::Range(float min, float max) {
    if (script_.empty()) {
        if (fallback_) return fallback_->Range(min, max);
        throw std::logic_error("random script exhausted");
    }
    const float value = Take(false).floatValue;
    // Accepts the bounds in either order, so Range(2, 1) allows 1.5. Writing the test as a
    // negation also rejects NaN, for which every comparison is false.
    if (!(value >= std::min(min, max) && value <= std::max(min, max))) {
        throw std::logic_error("scripted real " + Describe(value) + " is outside the range [" + Describe(min) +
                               ", " + Describe(max) + "]");
    }
    return value;
}

// Once the script is empty, the fallback is therefore asked for Range(0, 1), not for Value.
float ScriptedRandom::Value() { return Range(0.0f, 1.0f); }

std::string ScriptedRandom::NewGuid() {
    ++guidCount_;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%032llx", static_cast<unsigned long long>(guidCount_));
    return buffer;
}

}  // namespace engine
