#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's tunables by key, each read at the moment of use. The remote
// configuration's RemoteConfigValues answers them in the game (app/ binds
// it); tests hand the services a table of their own. Numbers come back
// inside the range the game can take for their key.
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
