#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/tasks/NotificationsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/sdk/mobileservices/ILocalNotifications.h"
#include "engine/signal/Connection.h"
#include "engine/time/Clock.h"
#include "shell/save/SaveDataService.h"

#include <optional>
#include <string>

namespace game {

// Schedules the game's reminders as local notifications. Every start, once
// all saved state is loaded, it withdraws every reminder still pending and
// schedules one per row of the notification-time table, at the row's delay
// from now, with a text picked at random among the row's candidates and
// written in the current language. A row that cannot be scheduled (no
// candidates, an unknown notification, an unusable delay) is skipped with a
// warning; the other rows and the other load-complete listeners go on.
class NotificationService : public engine::Object {
public:
    explicit NotificationService(std::string name = "NotificationService");

    POPPET_INJECTABLE()
    // Takes the save service (whose load completion starts the scheduling),
    // the two tables, the texts, the device's notifications, the UTC clock
    // and the random source.
    void Construct(SaveDataService& saveDataService, const NotificationsDatabase& notificationsDatabase,
                   const NotificationsTimeDatabase& notificationsTimeDatabase,
                   const LocalizationDatabase& localizationDatabase, engine::sdk::ILocalNotifications& notifications,
                   const engine::IClock& clock, engine::IRandom& random);

    // Grants the notification consent, starts the notifications when they
    // are not started, then Init().
    void OnLoadComplete();
    // Cancels every pending reminder and schedules a fresh set.
    void Init();
    // The localized title and body of a notification; nothing when the
    // table has no such id.
    std::optional<engine::sdk::NotificationContent> GetNotificationContentById(int id) const;

private:
    SaveDataService* saveDataService_ = nullptr;
    const NotificationsDatabase* notificationsDatabase_ = nullptr;
    const NotificationsTimeDatabase* notificationsTimeDatabase_ = nullptr;
    const LocalizationDatabase* localizationDatabase_ = nullptr;
    engine::sdk::ILocalNotifications* notifications_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    engine::Connection loadComplete_;
};

}  // namespace game
