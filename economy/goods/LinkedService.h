#pragma once

#include "engine/log/Log.h"

#include <string>
#include <string_view>

namespace game {

// The service a good takes from its links, or null after logging that the
// links lack it (the good then gives its neutral result).
template <class T>
T* LinkedService(T* service, std::string_view serviceName) {
    if (service == nullptr) engine::log::Error("The goods have no " + std::string(serviceName));
    return service;
}

}  // namespace game
