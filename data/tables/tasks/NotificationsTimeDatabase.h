#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One scheduled notification: the notifications to pick its text from, and
// its delay from the moment of scheduling.
struct NotificationsTimeVo {
    int id = 0;
    std::vector<int> notificationIds;
    std::int64_t delaySeconds = 0;
};

// The notification schedule (worksheet "NotificationsTime", key "Id"). A
// "NotificationIds" cell lists ids separated by ';' (";1;2;" is 1 and 2; an
// empty id inside, as in "1;;2", fails the import).
class NotificationsTimeDatabase final : public AbstractDatabase<std::vector<NotificationsTimeVo>> {
public:
    std::string AssociatedWorksheet() const override { return "NotificationsTime"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "NotificationIds", "DelaySeconds"}; }

protected:
    std::vector<NotificationsTimeVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
