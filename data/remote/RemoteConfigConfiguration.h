#pragma once

#include "engine/json/Record.h"

namespace game {

// The build settings of the remote configuration.
struct RemoteConfigConfiguration {
    // A development build fetches without reusing cached values.
    bool isDevBuild = false;

    bool IsDevBuild() const { return isDevBuild; }
};

POPPET_RECORD(RemoteConfigConfiguration, isDevBuild)

}  // namespace game
