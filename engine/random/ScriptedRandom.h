#pragma once

#include "engine/random/Random.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

// A source of chance for tests: every draw is scripted in advance, in order.
//
// The script is one queue of results. PushInt queues the result of the next
// integer draw (`Range(int, int)`, and so `Pick`); PushFloat queues the result
// of the next real draw (`Range(float, float)` or `Value`). Each draw takes
// the front of the queue and returns it as it is. These are test errors and
// throw std::logic_error:
//   - a draw of the other kind than the one at the front of the queue;
//   - a scripted result outside the requested range;
//   - a draw when the script is empty ("random script exhausted"), unless a
//     fallback source was given, which then answers instead.
// An integer range with no integer in it (max <= min) answers min without a
// draw. `NewGuid` takes nothing from the script: it counts up from
// "00000000000000000000000000000001".
class ScriptedRandom final : public IRandom {
public:
    ScriptedRandom() = default;
    // Draws beyond the end of the script go to the fallback source.
    explicit ScriptedRandom(std::shared_ptr<IRandom> fallback);

    // Queues the result of the next integer draw.
    ScriptedRandom& PushInt(int value);
    // Queues the result of the next real draw.
    ScriptedRandom& PushFloat(float value);
    // Queues several results in order.
    ScriptedRandom& PushInts(std::initializer_list<int> values);
    ScriptedRandom& PushFloats(std::initializer_list<float> values);

    // The scripted draws not taken yet.
    std::size_t Remaining() const { return script_.size(); }
    // Whether every scripted draw was taken.
    bool Exhausted() const { return script_.empty(); }
    // Drops the rest of the script.
    void Clear() { script_.clear(); }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;
    std::string NewGuid() override;

private:
    struct Draw {
        bool isInt;
        int intValue;
        float floatValue;
    };

    // The front of the script, checked to be of the wanted kind.
    Draw Take(bool wantInt);

    std::deque<Draw> script_;
    std::shared_ptr<IRandom> fallback_;
    std::uint64_t guidCount_ = 0;
};

}  // namespace engine
