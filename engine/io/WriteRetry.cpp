/*
 * Tracks one file's run of failed writes and spaces out its tries. Write and Record both end in
 * RecordFailure or RecordSuccess, which alone change the count, the delay and the set of reported
 * kinds. The caller asks Due first, as nothing here waits or refuses a write.
 */
#include "engine/io/WriteRetry.h"

#include "engine/io/Files.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine::io {

// Negative delays become zero, and the longest is never below the first: 5 and 2 give 5 and 5.
WriteRetry::WriteRetry(double firstDelaySeconds, double longestDelaySeconds)
    : firstDelay_(std::max(0.0, firstDelaySeconds)), longestDelay_(std::max(firstDelay_, longestDelaySeconds)) {}

bool WriteRetry::Write(const std::filesystem::path& target, std::string_view bytes, double now, DiskFlush flush) {
    WriteFailure failure;
    const bool written = AtomicWrite(target, bytes, failure, flush);
    Record(target, written, failure, now);
    return written;
}

void WriteRetry::Record(const std::filesystem::path& target, bool written, const WriteFailure& failure, double now) {
    if (written) {
        RecordSuccess(target);
        return;
    }
    // A write stopped on purpose (a test's crash) reports no step.
    const std::string kind = failure.step.empty() ? "interrupted" : failure.step + ":" + std::to_string(failure.error);
    const std::string message =
        failure.message.empty() ? "Could not write \"" + target.string() + "\": the write was interrupted" : failure.message;
    RecordFailure(kind, message, now);
}

void WriteRetry::RecordFailure(const std::string& kind, const std::string& message, double now) {
    ++failures_;
    // With delays of 1 and 64 the waits run 1, 2, 4 and so on, reach 64 at the seventh failure and
    // stay there.
    delay_ = failures_ == 1 ? firstDelay_ : std::min(longestDelay_, delay_ * 2.0);
    nextTry_ = now + delay_;
    // insert reports true only for a kind not yet in the set, which is what limits each kind to
    // one log line until a success clears it.
    if (reported_.insert(kind).second) {
        log::Error(message + "; it is tried again later, less and less often, and this failure is not logged again");
    }
}

void WriteRetry::RecordSuccess(const std::filesystem::path& target) {
    if (failures_ > 0) {
        log::Info("The file \"" + target.string() + "\" is written again after " + std::to_string(failures_) +
                  " failed tries");
    }
    failures_ = 0;
    delay_ = 0.0;
    nextTry_ = 0.0;
    reported_.clear();
}

}  // namespace engine::io
