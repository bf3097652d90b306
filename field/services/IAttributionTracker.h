#pragma once

#include <string_view>

namespace game {

// The attribution platform's milestone events ("puppet15").
class IAttributionTracker {
public:
    virtual ~IAttributionTracker() = default;
    virtual void SendMilestone(std::string_view eventName) = 0;
};

}  // namespace game
