#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::sdk {

// Whether the remote-configuration platform can run on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The member name of a dependency status ("Available", "UnavailableOther").
std::string_view DependencyStatusName(DependencyStatus status);

// How the latest fetch went.
enum class LastFetchStatus { Success, Failure, Pending };

// Why the latest fetch failed.
enum class FetchFailureReason { Invalid, Throttled, Error };

// How an asynchronous step of the platform ended.
enum class TaskStatus { Completed, Canceled, Faulted };

// Where a value read from the platform comes from.
enum class ValueSource {
    Static,   // neither a default nor a fetched value: the text is empty
    Default,  // the pushed default
    Remote,   // the activated fetched value
};

// A value of one key as the platform holds it.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    // The text read as a whole number (blanks and a sign allowed, a decimal
    // part only when it is zero); nothing when it is not one.
    std::optional<std::int64_t> LongValue() const;
};

// The fetch settings handed to the platform.
struct ConfigSettings {
    std::uint64_t fetchTimeoutInMilliseconds = 30000;
    std::uint64_t minimumFetchIntervalInMilliseconds = 43'200'000;
};

// What the platform knows about the latest fetch. Times are UTC ticks.
struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::int64_t throttledEndTime = 0;
    std::int64_t fetchTime = 0;
};

// A default value pushed to the platform.
using DefaultValue = std::variant<std::int64_t, double, bool, std::string>;

// The text under which the platform holds a default value: whole numbers in
// decimal digits, reals in their shortest exact form, flags as "true"/"false".
std::string DefaultValueText(const DefaultValue& value);

}  // namespace engine::sdk
