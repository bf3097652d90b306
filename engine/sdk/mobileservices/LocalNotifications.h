#pragma once

#include "engine/core/System.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/io/WriteRetry.h"
#include "engine/sdk/mobileservices/ILocalNotifications.h"
#include "engine/time/Clock.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::sdk {

// The local stand-in of the device's local notifications. What a phone
// keeps is kept in the file "local_notifications.json" of the persistent
// data folder: the consent and every notification not shown yet, so they
// outlive the game. Each frame (as a system) the notifications whose moment
// has come are shown: they leave the pending list for the shown list. Open
// plays the player tapping a shown or pending notification. Changes are
// handed to the game's writer at the end of the frame that made them (the
// save files' commit of that frame takes them), and when the stand-in goes
// away; a write that fails is tried again later, less and less often.
class LocalNotifications final : public ILocalNotifications, public ISystem {
public:
    static constexpr std::string_view kFileName = "local_notifications.json";
    // Ids run from 1 up to (not including) this one, 2^53: a game could not
    // schedule that many, and the count never comes near the end of its range.
    static constexpr std::int64_t kLastId = std::int64_t{1} << 53;

    // Reads the time from the clock (the host's when none is given) and keeps
    // its file at path (the data folder's file when empty).
    explicit LocalNotifications(const IClock* clock = nullptr, std::filesystem::path path = {});
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    void GrantDataPrivacyConsent() override;
    bool IsInitialized() const override { return initialized_; }
    void Start() override;
    void CancelAllPending() override;
    std::optional<std::int64_t> Schedule(std::int64_t fireAtUtcTicks, const NotificationContent& content) override;
    std::vector<LocalNotification> Pending() const override;
    Event<const LocalNotification&>& NotificationOpened() override { return opened_; }

    // Shows the notifications that are due and writes what changed.
    void Tick(const FrameTime& time) override;

    // True once consent was granted, in this run or an earlier one.
    bool HasConsent() const;
    // The notifications shown in this run, oldest first.
    const std::vector<LocalNotification>& Shown() const { return shown_; }
    // The player opens the notification with that id (shown or pending):
    // it is withdrawn and NotificationOpened is raised. False for an
    // unknown id.
    bool Open(std::int64_t id);
    // Hands the file to the writer now when something changed (also while
    // failed writes wait).
    void Flush();
    // The file the notifications are kept in.
    const std::filesystem::path& FilePath() const;

private:
    void EnsureLoaded() const;
    void ShowDue();
    void Write();
    void TakeWriteResult();

    std::unique_ptr<SystemClock> ownClock_;
    const IClock* clock_;
    mutable std::filesystem::path path_;
    mutable bool loaded_ = false;
    mutable bool consent_ = false;
    mutable std::int64_t nextId_ = 1;
    mutable std::vector<LocalNotification> pending_;
    std::vector<LocalNotification> shown_;
    bool initialized_ = false;
    // Also set while loading, when the file needed repairs.
    mutable bool dirty_ = false;
    io::WriteRetry writes_;
    // The file's place in the game's writer, taken at the first write.
    io::FileWriteQueue::Target* target_ = nullptr;
    double now_ = 0.0;
    Event<const LocalNotification&> opened_;
};

}  // namespace engine::sdk
