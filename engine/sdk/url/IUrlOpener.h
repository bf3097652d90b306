#pragma once

#include <string_view>

namespace engine::sdk {

// Opens a web or store address with the system's own handler.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // Opens the address; false (logged) when it is refused or fails.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// True for an address the game may hand to the system: an http, https or
// market address of at most 2048 characters, with a host part, made only of
// printable ASCII without blanks, quotes, backslashes or angle brackets.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine::sdk
