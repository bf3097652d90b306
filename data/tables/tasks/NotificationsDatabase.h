#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One local notification: the localization keys of its title and body.
struct NotificationVo {
    int id = 0;
    std::string name;
    std::string description;
};

// The notification texts (worksheet "Notifications", key "Id").
class NotificationsDatabase final : public AbstractDatabase<std::vector<NotificationVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Notifications"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "Name", "Description"}; }

    // The first notification with that id, or null.
    const NotificationVo* GetNotification(int id) const;

protected:
    std::vector<NotificationVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
