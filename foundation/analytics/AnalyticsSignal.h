#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game {

// Where an analytics event goes: the event-analytics SDK, the attribution
// tracker, or both.
enum class EAnalyticSystem : std::int32_t {
    None = 0,
    EventAnalytics = 2,
    AttributionTracker = 4,
    All = -1,
};

constexpr bool HasTarget(EAnalyticSystem mask, EAnalyticSystem target) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(target)) != 0;
}

// An event's parameters: text keys with text values, kept in the order they
// were first given, which is the order the SDKs receive them in. Setting a
// key that is already there replaces its value in place.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, std::string>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
    }

    // The value of the key, added at the end (empty) when it is not there.
    std::string& operator[](const std::string& key) {
        for (Entry& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        return entries_.emplace_back(key, std::string()).second;
    }
    // The value of the key; throws std::out_of_range when it is not there.
    const std::string& at(const std::string& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return entry.second;
        }
        throw std::out_of_range("no analytics parameter \"" + key + "\"");
    }
    bool contains(const std::string& key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return true;
        }
        return false;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The same keys and values, looked up by key.
    operator std::map<std::string, std::string>() const { return {entries_.begin(), entries_.end()}; }
    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> entries_;
};

// The base of every analytics event. Events are fired on the signal bus
// under this type (bus.Fire<AnalyticsSignal>(event)); the analytics service
// forwards each to the targets of its mask.
class AnalyticsSignal {
public:
    explicit AnalyticsSignal(EAnalyticSystem analyticSystems = EAnalyticSystem::All)
        : AnalyticSystems(analyticSystems) {}
    virtual ~AnalyticsSignal() = default;

    EAnalyticSystem AnalyticSystems;

    // The event name sent to the SDKs.
    virtual std::string eventName() const { return "AnalyticsSignal"; }
    // The event's parameters, every value as text, in the order they are sent.
    virtual AnalyticsParameters parameters() const { return parameters_; }
    // Whether the tracker should send its queue at once.
    virtual bool IsFlush() const { return false; }

protected:
    AnalyticsParameters parameters_;
};

}  // namespace game
