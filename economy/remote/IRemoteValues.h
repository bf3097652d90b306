#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The remote tunables the economy reads, each read at the moment of use.
// RemoteConfigValues answers from the game's remote configuration; tests
// hand the services a table of their own.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    // The value of an integer key.
    virtual std::int64_t GetLongValue(std::string_view key) const = 0;
    // The value of a real key held as text.
    virtual double GetDoubleValue(std::string_view key) const = 0;
    // The text of a key.
    virtual std::string GetStringValue(std::string_view key) const = 0;
};

}  // namespace game
