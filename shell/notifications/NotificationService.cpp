/*
 * Turns the notification-time table into pending local notifications each time the save service
 * reports a finished load. That signal reaches OnLoadComplete, which prepares the notifications
 * object and hands over to Init; Init walks the rows and asks GetNotificationContentById for each
 * text. Exceptions are caught at two levels: inside the loop for a single row, and in
 * OnLoadComplete for whatever fails outside it.
 */
#include "shell/notifications/NotificationService.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/tasks/NotificationsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "foundation/collections/ListExtensions.h"
#include "shell/save/SaveDataService.h"

#include <exception>
#include <limits>

namespace game {

NotificationService::NotificationService(std::string name) : engine::Object(std::move(name)) {}

void NotificationService::Construct(SaveDataService& saveDataService, const NotificationsDatabase& notificationsDatabase,
                                    const NotificationsTimeDatabase& notificationsTimeDatabase,
                                    const LocalizationDatabase& localizationDatabase,
                                    engine::sdk::ILocalNotifications& notifications, const engine::IClock& clock,
                                    engine::IRandom& random) {
    saveDataService_ = &saveDataService;
    notificationsDatabase_ = &notificationsDatabase;
    notificationsTimeDatabase_ = &notificationsTimeDatabase;
    localizationDatabase_ = &localizationDatabase;
    notifications_ = &notifications;
    clock_ = &clock;
    random_ = &random;
    // Subscribing comes last, so the handler finds each pointer set even if the signal fires right
    // away.
    loadComplete_ = saveDataService.OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
}

void NotificationService::OnLoadComplete() {
    if (notifications_ == nullptr) return;
    try {
        notifications_->GrantDataPrivacyConsent();
        if (!notifications_->IsInitialized()) notifications_->Start();
        Init();
    } catch (const std::exception& error) {
        // The listeners after this one must still run.
        engine::log::Error(std::string("The reminders could not be scheduled: ") + error.what());
    }
}

std::optional<engine::sdk::NotificationContent> NotificationService::GetNotificationContentById(int id) const {
    // An unknown id comes back as a null row and becomes nullopt, which Init reports together with
    // the row that named it.
    const NotificationVo* row = notificationsDatabase_->GetNotification(id);
    if (row == nullptr) return std::nullopt;
    return engine::sdk::NotificationContent{localizationDatabase_->GetTextInCurrentLocale(row->name, this),
                                            localizationDatabase_->GetTextInCurrentLocale(row->description, this)};
}

void NotificationService::Init() {
    // Without this, reminders scheduled by an earlier run would stay pending beside the new ones.
    // It sits outside the per-row try, so a throw here ends Init before anything is scheduled.
    notifications_->CancelAllPending();
    // One clock reading serves all rows, so their delays count from the same moment.
    const std::int64_t now = clock_->UtcNowTicks();
    for (const NotificationsTimeVo& row : notificationsTimeDatabase_->GetData()) {
        const std::string which = "The reminder of notification time row " + std::to_string(row.id);
        try {
            if (row.notificationIds.empty()) {
                engine::log::Warning(which + " has no notification to pick; it is skipped");
                continue;
            }
            // The limit is divided rather than the delay multiplied, so the test itself cannot
            // overflow. With a maximum of 1000, now at 400 and 10 ticks per second, the limit is
            // 60: a delay of 60 lands exactly on 1000, and 61 is refused.
            if (row.delaySeconds < 0 ||
                row.delaySeconds > (std::numeric_limits<std::int64_t>::max() - now) / engine::TicksPerSecond) {
                engine::log::Warning(which + " has the unusable delay " + std::to_string(row.delaySeconds) +
                                     "; it is skipped");
                continue;
            }
            const int id = ListExtensions::GetRandom(row.notificationIds, *random_);
            const std::optional<engine::sdk::NotificationContent> content = GetNotificationContentById(id);
            if (!content) {
                engine::log::Warning(which + " names the unknown notification " + std::to_string(id) +
                                     "; it is skipped");
                continue;
            }
            notifications_->Schedule(now + row.delaySeconds * engine::TicksPerSecond, *content);
        } catch (const std::exception& error) {
            engine::log::Warning(which + " failed (" + error.what() + "); it is skipped");
        }
    }
}

}  // namespace game
