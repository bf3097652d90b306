/*
 * Keeps a map of integers, one per counter, raised and lowered singly or in batches and read by
 * conditions that receive the whole map. Both forms of Decrement go through LowerOne, which holds
 * the floor at 0, while raising has no upper limit.
 */
#include "shell/windows/queue/CounterService.h"

#include <utility>

#include "engine/log/Log.h"

namespace game {

// The constructor already fills the map, so the counters can be used before Construct runs;
// Construct then sets back to 0 whatever was counted in between.
CounterService::CounterService(std::string name) : engine::Object(std::move(name)) { Init(); }

void CounterService::Construct() { Init(); }

void CounterService::Init() {
    counters_.clear();
    for (ECounterType counter : AllCounterTypes) {
        counters_[counter] = 0;
    }
}

void CounterService::Increment(std::string_view source, ECounterType counter) {
    const int value = ++counters_[counter];
    engine::log::Info("Increment counter " + std::string(ToString(counter)) + "(" + std::to_string(value) +
                      ") from " + std::string(source));
}

void CounterService::Decrement(std::string_view source, ECounterType counter) {
    // A refused decrement leaves only the warning from LowerOne, since no value changed.
    if (!LowerOne(counter)) return;
    engine::log::Info("Decrement counter " + std::string(ToString(counter)) + "(" +
                      std::to_string(counters_[counter]) + ") from " + std::string(source));
}

void CounterService::Increment(std::string_view source, const std::vector<ECounterType>& counters) {
    for (ECounterType counter : counters) {
        ++counters_[counter];
    }
    // The names are collected after the loop, so the line shows the new values. A counter listed
    // twice is raised twice: from 0, a list of Popup and Popup logs "Popup(2), Popup(2)".
    engine::log::Info("Increment counters " + CollectNames(counters) + " from " + std::string(source));
}

void CounterService::Decrement(std::string_view source, const std::vector<ECounterType>& counters) {
    for (ECounterType counter : counters) {
        // The answer is ignored on purpose of the batch: a counter already at 0 does not keep the
        // rest of the list from being lowered.
        LowerOne(counter);
    }
    engine::log::Info("Decrement counters " + CollectNames(counters) + " from " + std::string(source));
}

void CounterService::Nullify(ECounterType counter) { counters_[counter] = 0; }

void CounterService::Nullify(const std::vector<ECounterType>& counters) {
    for (ECounterType counter : counters) {
        Nullify(counter);
    }
}

bool CounterService::CheckCondition(const CounterCondition& condition) const {
    // The emptiness test comes first because calling an empty std::function throws.
    return !condition || condition(counters_);
}

int CounterService::GetCounter(ECounterType counter) const {
    const auto found = counters_.find(counter);
    return found == counters_.end() ? 0 : found->second;
}

void CounterService::LogCounters() const {
    std::string text = "Counters values:\n";
    for (const auto& [counter, value] : counters_) {
        text += std::string(ToString(counter)) + ": " + std::to_string(value) + "\n";
    }
    engine::log::Info(text);
}

bool CounterService::LowerOne(ECounterType counter) {
    int& value = counters_[counter];
    if (value <= 0) {
        value = 0;
        engine::log::Warning("Trying to decrement counter(" + std::string(ToString(counter)) +
                             ") while it's value already zero");
        return false;
    }
    --value;
    return true;
}

std::string CounterService::CollectNames(const std::vector<ECounterType>& counters) const {
    std::string names;
    for (ECounterType counter : counters) {
        names += std::string(ToString(counter)) + "(" + std::to_string(GetCounter(counter)) + "), ";
    }
    // Cuts the last ", ". The size test covers an empty list, where the unsigned subtraction would
    // wrap round to a huge length.
    if (names.size() >= 2) {
        names.resize(names.size() - 2);
    }
    return names;
}

}  // namespace game
