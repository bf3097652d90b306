#pragma once

#include "engine/signal/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

// What a local notification shows.
struct NotificationContent {
    std::string title;
    std::string body;
};

// One local notification known to the device.
struct LocalNotification {
    std::int64_t id = 0;
    // When it is shown, in UTC ticks.
    std::int64_t fireAtTicks = 0;
    NotificationContent content;
};

// The local notifications of the mobile-services package: reminders the
// device shows at a moment, even while the game is closed.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // Records the player's data-privacy consent for the notification module.
    virtual void GrantDataPrivacyConsent() = 0;
    // True once the module is started.
    virtual bool IsInitialized() const = 0;
    // Starts the module; once started, a second call does nothing.
    virtual void Start() = 0;
    // Withdraws every notification not shown yet.
    virtual void CancelAllPending() = 0;
    // Schedules a notification at a UTC moment; its id, or nothing (logged)
    // when the module is not started or the moment is unusable.
    virtual std::optional<std::int64_t> Schedule(std::int64_t fireAtUtcTicks, const NotificationContent& content) = 0;
    // The notifications not shown yet, in the order they were scheduled.
    virtual std::vector<LocalNotification> Pending() const = 0;
    // Raised when the player opens a notification.
    virtual Event<const LocalNotification&>& NotificationOpened() = 0;
};

}  // namespace engine::sdk
