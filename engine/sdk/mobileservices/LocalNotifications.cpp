/*
 * Keeps a list of notifications that moves from the file to memory once and back after changes.
 * The first call that needs the state loads it through EnsureLoaded; from then on memory leads,
 * and dirty_ marks what the file does not know yet. Tick takes the result of the last write, shows
 * what is due and then writes, in that order, so one frame's changes leave together. Scheduling
 * needs Start first, while consent, canceling and opening work without it.
 */
#include "engine/sdk/mobileservices/LocalNotifications.h"

#include "engine/io/DataFolder.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Text.h"
#include "engine/json/Record.h"
#include "engine/log/Log.h"
#include "engine/sdk/StateFile.h"
#include "engine/time/Ticks.h"

#include <algorithm>

namespace engine::sdk {
namespace {

// The flat form of a pending notification in the file: title and body stand beside the id instead
// of inside the content. Shown notifications have no place here, so they end with the run.
struct StoredNotification {
    std::int64_t id = 0;
    std::int64_t fireAtTicks = 0;
    std::string title;
    std::string body;
};
POPPET_RECORD(StoredNotification, id, fireAtTicks, title, body)

struct StoredNotifications {
    bool consentGranted = false;
    std::int64_t nextId = 1;
    std::vector<StoredNotification> pending;
};
POPPET_RECORD(StoredNotifications, consentGranted, nextId, pending)

}  // namespace

// ownClock_ is declared before clock_ and so is set first; clock_ may then point into it. A clock
// passed in is not owned and must outlive this object.
LocalNotifications::LocalNotifications(const IClock* clock, std::filesystem::path path)
    : ownClock_(clock == nullptr ? std::make_unique<SystemClock>() : nullptr),
      clock_(clock == nullptr ? ownClock_.get() : clock),
      path_(std::move(path)) {}

LocalNotifications::~LocalNotifications() {
    Flush();
    // Without a target nothing was ever submitted, so there is no commit to wait for. Flush comes
    // first because it may be what acquires the target.
    if (target_ == nullptr) return;
    // The stand-in goes away after the game's last frame: what it handed over
    // since is a commit of its own, on disk before the program ends.
    io::FileWriteQueue& queue = io::FileWriteQueue::Shared();
    queue.WaitForCommit(queue.CommitFrame(true), true);
    queue.Release(*target_);
}

const std::filesystem::path& LocalNotifications::FilePath() const {
    if (path_.empty()) path_ = io::PersistentFilePath(kFileName);
    return path_;
}

void LocalNotifications::EnsureLoaded() const {
    if (loaded_) return;
    // Set before reading, so a missing file is looked for only once and the state then stays at
    // its defaults.
    loaded_ = true;
    const std::optional<json::Json> stored = ReadStateFile(FilePath());
    if (!stored) return;
    // Reports name the file; what had to be repaired is kept as it was.
    json::DocumentScope scope(FilePath().string());
    StoredNotifications record;
    json::FromJson(*stored, record);
    consent_ = record.consentGranted;
    std::int64_t highest = 0;
    for (const StoredNotification& n : record.pending) {
        // The upper id limit is exclusive, as in Schedule, while a moment of exactly MaxTicks is
        // still good. A bad entry is dropped alone; the others are kept.
        if (n.id < 1 || n.id >= kLastId || n.fireAtTicks < 0 || n.fireAtTicks > MaxTicks) {
            json::ReportRepair(log::Level::Warning, "A saved notification has the id " + std::to_string(n.id) +
                                                        " and the moment " + std::to_string(n.fireAtTicks) +
                                                        " (field pending); it is dropped");
            continue;
        }
        pending_.push_back({n.id, n.fireAtTicks, {n.title, n.body}});
        highest = std::max(highest, n.id);
    }
    // kLastId itself is allowed here: it is what nextId_ holds after the last id, kLastId - 1, was
    // given, and Schedule then refuses.
    if (record.nextId < 1 || record.nextId > kLastId) {
        json::ReportRepair(log::Level::Warning, "The saved next id " + std::to_string(record.nextId) +
                                                    " (field nextId) is outside 1 to " + std::to_string(kLastId) +
                                                    "; it is " + std::to_string(highest + 1));
        record.nextId = highest + 1;
    }
    // A saved next id may lie within range and still collide with a pending one. With pending ids
    // 3 and 7 and a saved next id of 5, highest + 1 gives 8, so no pending id is given twice.
    nextId_ = std::max(record.nextId, highest + 1);
    if (scope.Repairs() > 0) {
        KeepRepairedStateFile(FilePath(), std::to_string(scope.Repairs()) + " of its values could not be taken");
        // Makes the next write replace the file with the repaired state, after the file as found
        // was put aside.
        dirty_ = true;
    }
}

void LocalNotifications::GrantDataPrivacyConsent() {
    EnsureLoaded();
    if (consent_) return;
    consent_ = true;
    dirty_ = true;
}

bool LocalNotifications::HasConsent() const {
    EnsureLoaded();
    return consent_;
}

void LocalNotifications::Start() {
    EnsureLoaded();
    if (initialized_) return;
    initialized_ = true;
    log::Info("Local notifications started");
    // Shows at once what came due while the game was not running, without waiting for the first
    // Tick.
    ShowDue();
}

// Leaves shown_ and nextId_ alone: shown notifications can still be opened, and canceled ids are
// not given again.
void LocalNotifications::CancelAllPending() {
    EnsureLoaded();
    if (pending_.empty()) return;
    pending_.clear();
    dirty_ = true;
}

std::optional<std::int64_t> LocalNotifications::Schedule(std::int64_t fireAtUtcTicks,
                                                         const NotificationContent& content) {
    EnsureLoaded();
    if (!initialized_) {
        log::Warning("A local notification was scheduled before the notifications were started; it is dropped");
        return std::nullopt;
    }
    // Only the range is checked. A moment already past is accepted and shown by the next Tick.
    if (fireAtUtcTicks < 0 || fireAtUtcTicks > MaxTicks) {
        log::Warning("A local notification with the moment " + std::to_string(fireAtUtcTicks) +
                     " cannot be scheduled; it is dropped");
        return std::nullopt;
    }
    if (nextId_ >= kLastId) {
        log::Warning("A local notification cannot be scheduled: every id up to " + std::to_string(kLastId) +
                     " was given; it is dropped");
        return std::nullopt;
    }
    // nextId_ goes into the file with the list, so the count carries on in the next run.
    const std::int64_t id = nextId_++;
    pending_.push_back({id, fireAtUtcTicks, content});
    dirty_ = true;
    return id;
}

std::vector<LocalNotification> LocalNotifications::Pending() const {
    EnsureLoaded();
    return pending_;
}

void LocalNotifications::ShowDue() {
    const std::int64_t now = clock_->UtcNowTicks();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A moment equal to now counts as due. Notifications due in the same pass are shown in the
        // order they were scheduled, not by their moments.
        if (it->fireAtTicks <= now) {
            shown_.push_back(*it);
            it = pending_.erase(it);
            dirty_ = true;
        } else {
            ++it;
        }
    }
}

bool LocalNotifications::Open(std::int64_t id) {
    EnsureLoaded();
    LocalNotification opened;
    auto shown = std::find_if(shown_.begin(), shown_.end(), [id](const LocalNotification& n) { return n.id == id; });
    if (shown != shown_.end()) {
        opened = *shown;
        // dirty_ stays as it is, since the file does not hold shown notifications; taking one from
        // pending_ below does change the file.
        shown_.erase(shown);
    } else {
        auto pending =
            std::find_if(pending_.begin(), pending_.end(), [id](const LocalNotification& n) { return n.id == id; });
        if (pending == pending_.end()) return false;
        opened = *pending;
        pending_.erase(pending);
        dirty_ = true;
    }
    // Raised last, with a copy: the notification has already left its list, so a handler may
    // schedule, cancel or open others without disturbing this call.
    opened_.Invoke(opened);
    return true;
}

void LocalNotifications::Tick(const FrameTime& time) {
    // Set first, because both the result of a write and the check for a due retry are measured
    // against it.
    now_ = time.unscaledTime;
    TakeWriteResult();
    if (initialized_) ShowDue();
    if (dirty_ && writes_.Due(now_)) Write();
}

void LocalNotifications::TakeWriteResult() {
    if (target_ == nullptr) return;
    io::WriteFailure failure;
    // An empty result means the writer has nothing to report for this file yet; true or false
    // tells how a queued write ended.
    const std::optional<bool> written = io::FileWriteQueue::Shared().TakeResult(*target_, failure);
    if (!written) return;
    writes_.Record(FilePath(), *written, failure, now_);
    // The file holds what it held before: the state is written again when
    // the wait after the failure is over.
    if (!*written) dirty_ = true;
}

// Skips the writes_.Due check that Tick makes, so it also writes during the wait after a failure.
void LocalNotifications::Flush() {
    if (dirty_) Write();
}

void LocalNotifications::Write() {
    StoredNotifications record;
    record.consentGranted = consent_;
    record.nextId = nextId_;
    for (const LocalNotification& n : pending_) {
        record.pending.push_back({n.id, n.fireAtTicks, n.content.title, n.content.body});
    }
    // Handed to the game's writer, in the commit of the frame with the save
    // files, which also flushes it to disk at its pace: the game's thread
    // never waits for the disk.
    io::FileWriteQueue& queue = io::FileWriteQueue::Shared();
    if (target_ == nullptr) target_ = &queue.Acquire(FilePath());
    std::string text = json::ToText(json::ToJson(record), true);
    io::WriteFailure failure;
    switch (queue.Submit(*target_, text, failure)) {
        case io::FileWriteQueue::Outcome::Queued:
            // Cleared on hand-over, not on success. A change made after this sets it again, and so
            // does TakeWriteResult if the queued write fails.
            dirty_ = false;
            break;
        case io::FileWriteQueue::Outcome::Written:
            writes_.Record(FilePath(), true, failure, now_);
            dirty_ = false;
            break;
        case io::FileWriteQueue::Outcome::Failed:
            // dirty_ stays set, so Tick writes again once writes_ says the wait is over.
            writes_.Record(FilePath(), false, failure, now_);
            break;
    }
}

}  // namespace engine::sdk
