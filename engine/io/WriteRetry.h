#pragma once

#include "engine/io/Files.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace engine::io {

// Paces the writes of one file that keep failing, and keeps the log short.
// After a failure the next try waits a delay that doubles with every failure
// in a row, from the first delay up to the longest; a success starts over.
// Each kind of failure (the step that failed and the system's reason) is
// logged once while the failures last, not at every try, and the first
// success after failures is logged once too. Moments are seconds of a clock
// that never goes back (the frame loop's unscaled time).
class WriteRetry {
public:
    static constexpr double kFirstDelaySeconds = 1.0;
    static constexpr double kLongestDelaySeconds = 64.0;

    explicit WriteRetry(double firstDelaySeconds = kFirstDelaySeconds,
                        double longestDelaySeconds = kLongestDelaySeconds);

    // Whether a write may be tried at `now`: always, unless the last one failed
    // and its delay has not passed yet.
    bool Due(double now) const { return failures_ == 0 || now >= nextTry_; }
    // Writes the file atomically at `now` and records how it went; true when
    // it was written. It tries even when not due (a last write at quitting).
    // `flush` tells whether the write is flushed to disk before it returns.
    bool Write(const std::filesystem::path& target, std::string_view bytes, double now,
               DiskFlush flush = DiskFlush::Now);
    // Records how a write of the target made elsewhere (by FileWriteQueue)
    // went, as Write does for its own: `failure` tells why it failed.
    void Record(const std::filesystem::path& target, bool written, const WriteFailure& failure, double now);

    // Failed writes in a row.
    int Failures() const { return failures_; }
    // The moment the next try is due, once a write has failed.
    double NextTry() const { return nextTry_; }
    // The wait after the latest failure.
    double Delay() const { return delay_; }

private:
    void RecordFailure(const std::string& kind, const std::string& message, double now);
    void RecordSuccess(const std::filesystem::path& target);

    double firstDelay_;
    double longestDelay_;
    double delay_ = 0.0;
    double nextTry_ = 0.0;
    int failures_ = 0;
    std::set<std::string> reported_;
};

}  // namespace engine::io
