#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "shell/windows/queue/ECounterType.h"

namespace game {

// The busy counters that tutorials and the popup queue read and raise, so
// that a tutorial waits while a queued window is open and a queued popup
// waits while another one is open. A counter never goes below 0.
class CounterService : public engine::Object {
public:
    POPPET_INJECTABLE()

    explicit CounterService(std::string name = "CounterService");

    // Sets every counter to 0.
    void Construct();

    // Raises a counter by one on behalf of a source (a tutorial or a window id).
    void Increment(std::string_view source, ECounterType counter);
    // Lowers a counter by one; a counter at 0 stays 0, with a warning.
    void Decrement(std::string_view source, ECounterType counter);
    // Raises each counter of the list by one, logging them in one line.
    void Increment(std::string_view source, const std::vector<ECounterType>& counters);
    // Lowers each counter of the list by one, logging them in one line.
    void Decrement(std::string_view source, const std::vector<ECounterType>& counters);

    // Sets a counter to 0 without a log line.
    void Nullify(ECounterType counter);
    // Sets each counter of the list to 0.
    void Nullify(const std::vector<ECounterType>& counters);

    // Applies a test to the counters; an empty test holds.
    bool CheckCondition(const CounterCondition& condition) const;
    // The value of one counter.
    int GetCounter(ECounterType counter) const;
    const CounterMap& Counters() const { return counters_; }

    // Writes every counter's value to the log.
    void LogCounters() const;

private:
    void Init();
    // Lowers a counter unless it is 0; answers false (after a warning) when it was.
    bool LowerOne(ECounterType counter);
    std::string CollectNames(const std::vector<ECounterType>& counters) const;

    CounterMap counters_;
};

}  // namespace game
