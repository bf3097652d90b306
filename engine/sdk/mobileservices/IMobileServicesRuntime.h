#pragma once

#include "engine/signal/Event.h"

namespace engine::sdk {

// The runtime of the mobile-services package: it must be up before its
// game services and notifications are used. It starts once; its Initialized
// event is raised when it is up.
class IMobileServicesRuntime {
public:
    virtual ~IMobileServicesRuntime() = default;

    // True once the runtime is up.
    virtual bool IsInitialized() const = 0;
    // Starts the runtime. A runtime that is up or already starting ignores it.
    virtual void Start() = 0;
    // Raised once, when the runtime is up.
    virtual Event<>& Initialized() = 0;
};

}  // namespace engine::sdk
