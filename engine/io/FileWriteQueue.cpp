/*
 * Carries the texts of files from the game's thread to disk, either through one writer thread or
 * directly on the caller's thread. A text handed to Submit waits in its target, SealFrame moves it
 * on when the frame ends, and Run takes everything sealed as one commit, recording a result for
 * each target. One mutex guards the lists, flags and counters, and is let go during disk work.
 * Commit numbers grow with each ended frame, and the waiting calls compare them with what has
 * landed or been flushed.
 */
#include "engine/io/FileWriteQueue.h"

#include <algorithm>
#include <utility>

namespace engine::io {

// Texts move by swap from `open` to `sealed` to `writing`, and spent buffers travel back the other
// way. Submit touches only `open` and SealFrame only the first two, so the writer can read
// `writing` without the mutex while `inFlight` is set.
class FileWriteQueue::Target {
public:
    explicit Target(const std::filesystem::path& file) : path(file) {}

    // Constant because `entries_` and `flushing_` hold pointers to it while the mutex is released.
    const std::filesystem::path path;
    int holders = 0;
    // The newest text of the frame under way, that of the ended frames not
    // yet taken by the writer, and the one it writes.
    std::string open;
    std::string sealed;
    std::string writing;
    bool hasOpen = false;
    bool hasSealed = false;
    bool inFlight = false;
    // Listed in unflushed_.
    bool unflushed = false;
    // The latest background result not yet taken.
    bool hasResult = false;
    // Means something only while `hasResult` is set; `failure` belongs to it when this is false.
    bool written = false;
    WriteFailure failure;
};

FileWriteQueue& FileWriteQueue::Shared() {
    static FileWriteQueue queue;
    return queue;
}

FileWriteQueue::FileWriteQueue() = default;

FileWriteQueue::~FileWriteQueue() {
    std::unique_lock lock(mutex_);
    if (!open_.empty()) {
        SealFrame();
        ++sealedCount_;
    }
    // A frame that was never ended may be the first work of all, so the writer may not exist yet.
    // It is started just to land these texts as one commit.
    if (!sealed_.empty() && background_ && !writer_.joinable()) writer_ = std::thread([this] { Run(); });
    StopWriter(lock);
    if (!sealed_.empty()) WriteFrameHere(lock);
}

void FileWriteQueue::SetBackground(bool background) {
    std::unique_lock lock(mutex_);
    if (background == background_) return;
    if (!background) {
        if (!open_.empty()) {
            SealFrame();
            ++sealedCount_;
            // With no writer to take the sealed texts, they are written on this thread.
            if (!writer_.joinable()) WriteFrameHere(lock);
        }
        work_.notify_all();
        StopWriter(lock);
    }
    background_ = background;
}

void FileWriteQueue::StopWriter(std::unique_lock<std::mutex>& lock) {
    if (!writer_.joinable()) return;
    // The writer takes what is sealed before it stops.
    stop_ = true;
    work_.notify_all();
    // Run needs the mutex to finish its work and return, so joining with it held would deadlock.
    lock.unlock();
    writer_.join();
    lock.lock();
    // Cleared so that a writer started later does not stop at once.
    stop_ = false;
}

bool FileWriteQueue::Idle() const {
    return sealed_.empty() && writing_ == 0 && !flushRunning_ && flushWanted_ <= flushed_;
}

std::uint64_t FileWriteQueue::LandedThrough() const {
    // A frame without texts never reaches the writer, so `landed_` can lag behind. If frame 5 is
    // empty and `landed_` is 4, the answer is 5 once nothing is sealed or being written.
    return sealed_.empty() && writing_ == 0 ? sealedCount_ : landed_;
}

FileWriteQueue::Target& FileWriteQueue::Acquire(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    for (const std::unique_ptr<Target>& target : targets_) {
        if (target->path == file) {
            ++target->holders;
            return *target;
        }
    }
    Target& added = *targets_.emplace_back(std::make_unique<Target>(file));
    added.holders = 1;
    // Room for every target at once, so that listing one never allocates.
    for (std::vector<Target*>* list : {&open_, &sealed_, &batch_, &unflushed_}) list->reserve(targets_.size());
    entries_.reserve(targets_.size());
    flushing_.reserve(targets_.size());
    return added;
}

void FileWriteQueue::Release(Target& target) {
    std::unique_lock lock(mutex_);
    // The writer may still hold pointers to the target through `batch_`, and a running flush
    // through `flushing_`, so erasing it earlier would leave them dangling.
    idle_.wait(lock, [this, &target] { return !target.hasSealed && !target.inFlight && !flushRunning_; });
    if (--target.holders > 0) return;
    if (target.hasOpen) {
        target.hasOpen = false;
        open_.erase(std::find(open_.begin(), open_.end(), &target));
    }
    if (target.unflushed) unflushed_.erase(std::find(unflushed_.begin(), unflushed_.end(), &target));
    const auto found = std::find_if(targets_.begin(), targets_.end(),
                                    [&target](const std::unique_ptr<Target>& held) { return held.get() == &target; });
    if (found != targets_.end()) targets_.erase(found);
}

FileWriteQueue::Outcome FileWriteQueue::Submit(Target& target, std::string& text, WriteFailure& failure) {
    std::unique_lock lock(mutex_);
    if (!background_ || WriteHooksSet()) {
        // Written here, after every earlier text, so the file ends with this one.
        idle_.wait(lock, [this] { return sealed_.empty() && writing_ == 0 && !flushRunning_; });
        // A text queued earlier in this frame is older than this one; left listed, it would
        // overwrite the file at the next CommitFrame.
        if (target.hasOpen) {
            target.hasOpen = false;
            open_.erase(std::find(open_.begin(), open_.end(), &target));
        }
        // An untaken result of an earlier background write would otherwise be read as the outcome
        // of this one.
        target.hasResult = false;
        // NoteUnflushed locks the same mutex, which is not recursive.
        lock.unlock();
        const bool written = AtomicWrite(target.path, text, failure, DiskFlush::Later);
        if (written) NoteUnflushed(target);
        return written ? Outcome::Written : Outcome::Failed;
    }
    // Submitting "A" and then "B" in one frame leaves "B" in `open` and gives "A" back as the
    // spent buffer; the target is listed once.
    std::swap(target.open, text);
    if (!target.hasOpen) {
        target.hasOpen = true;
        open_.push_back(&target);
    }
    return Outcome::Queued;
}

void FileWriteQueue::NoteUnflushed(Target& target) {
    std::lock_guard lock(mutex_);
    if (target.unflushed) return;
    target.unflushed = true;
    unflushed_.push_back(&target);
}

void FileWriteQueue::SealFrame() {
    for (Target* target : open_) {
        // If the writer has not yet taken an earlier sealed text, that text is replaced here and
        // its buffer becomes the next `open`, while the target keeps its single place in
        // `sealed_`.
        std::swap(target->sealed, target->open);
        target->hasOpen = false;
        if (!target->hasSealed) {
            target->hasSealed = true;
            sealed_.push_back(target);
        }
    }
    open_.clear();
}

std::uint64_t FileWriteQueue::CommitFrame(bool flushToDisk) {
    std::unique_lock lock(mutex_);
    SealFrame();
    const std::uint64_t commit = ++sealedCount_;
    if (flushToDisk) flushWanted_ = commit;
    if (!background_ || WriteHooksSet()) {
        // Without the writer: a frame handed over before is written here.
        idle_.wait(lock, [this] { return writing_ == 0 && !flushRunning_; });
        if (!sealed_.empty()) WriteFrameHere(lock);
        landed_ = commit;
        if (flushToDisk) {
            Flush(lock);
            flushed_ = commit;
        }
        return commit;
    }
    if (sealed_.empty() && !flushToDisk) return commit;
    if (!writer_.joinable()) writer_ = std::thread([this] { Run(); });
    work_.notify_one();
    return commit;
}

void FileWriteQueue::WaitForCommit(std::uint64_t commit, bool onDisk) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this, commit, onDisk] {
        if (LandedThrough() < commit) return false;
        // Waits for the disk only if a flush was asked for at this commit or later. For commit 5
        // with `flushWanted_` at 3, landing is enough; with `flushWanted_` at 5, `flushed_` must
        // reach 5.
        return !onDisk || flushWanted_ < commit || flushed_ >= commit;
    });
}

void FileWriteQueue::DropFrame() {
    std::lock_guard lock(mutex_);
    // Texts of ended frames stay sealed and still land.
    for (Target* target : open_) target->hasOpen = false;
    open_.clear();
}

void FileWriteQueue::WaitForWrites() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return Idle(); });
}

std::optional<bool> FileWriteQueue::TakeResult(Target& target, WriteFailure& failure) {
    std::lock_guard lock(mutex_);
    if (!target.hasResult) return std::nullopt;
    target.hasResult = false;
    if (!target.written) std::swap(failure, target.failure);
    return target.written;
}

std::uint64_t FileWriteQueue::Finished() {
    std::lock_guard lock(mutex_);
    return finished_;
}

void FileWriteQueue::Flush(std::unique_lock<std::mutex>& lock) {
    flushing_.clear();
    for (Target* target : unflushed_) {
        // Cleared before the mutex is released, so a file written during the flush is listed again
        // for the next one.
        target->unflushed = false;
        flushing_.push_back(&target->path);
    }
    unflushed_.clear();
    if (flushing_.empty()) return;
    flushRunning_ = true;
    lock.unlock();
    FlushToDisk(flushing_);
    lock.lock();
    flushRunning_ = false;
}

void FileWriteQueue::WriteFrameHere(std::unique_lock<std::mutex>& lock) {
    // The texts of ended frames, each written by itself (test hooks watch
    // each write on the caller's thread).
    std::swap(batch_, sealed_);
    for (Target* target : batch_) {
        target->hasSealed = false;
        target->inFlight = true;
        std::swap(target->writing, target->sealed);
    }
    writing_ = batch_.size();
    for (Target* target : batch_) {
        lock.unlock();
        WriteFailure failure;
        const bool written = AtomicWrite(target->path, target->writing, failure, DiskFlush::Later);
        lock.lock();
        target->hasResult = true;
        target->written = written;
        if (!written) target->failure = std::move(failure);
        if (written && !target->unflushed) {
            target->unflushed = true;
            unflushed_.push_back(target);
        }
        target->inFlight = false;
        --writing_;
        // Counts files, not commits: a frame of three files adds 3.
        ++finished_;
    }
    batch_.clear();
    idle_.notify_all();
}

void FileWriteQueue::Run() {
    std::unique_lock lock(mutex_);
    WriteFailure failure;
    while (true) {
        work_.wait(lock, [this] { return stop_ || !sealed_.empty() || flushWanted_ > flushed_; });
        // Stopping alone does not end the loop; sealed texts and a wanted flush are served first.
        if (sealed_.empty() && flushWanted_ <= flushed_) return;  // stopping, with nothing left
        // Every ended frame is sealed now: they land as one commit.
        const std::uint64_t commit = sealedCount_;
        // Read before the mutex is released, since a later frame may raise `flushWanted_`
        // meanwhile. If 7 is read and frame 8 then asks for a flush, `flushed_` becomes 7 and the
        // loop goes round again for 8.
        const std::uint64_t flushTo = flushWanted_;
        const bool flush = flushWanted_ > flushed_;
        std::swap(batch_, sealed_);
        entries_.clear();
        for (Target* target : batch_) {
            target->hasSealed = false;
            target->inFlight = true;
            std::swap(target->writing, target->sealed);
            entries_.push_back(CommitEntry{&target->path, target->writing});
        }
        writing_ = batch_.size();
        lock.unlock();
        // No test hook is set while the writer runs (see Files.h).
        const bool written = commit_.Run(entries_, DiskFlush::Later, failure);
        lock.lock();
        for (Target* target : batch_) {
            target->hasResult = true;
            target->written = written;
            // Copied, not moved, because the commit has one outcome shared by every target of the
            // batch.
            if (!written) target->failure = failure;
            if (written && !target->unflushed) {
                target->unflushed = true;
                unflushed_.push_back(target);
            }
            target->inFlight = false;
            ++finished_;
        }
        writing_ = 0;
        batch_.clear();
        // Advances after a failed commit too, so WaitForCommit returns; the failure is learned
        // through TakeResult.
        landed_ = std::max(landed_, commit);
        if (flush) {
            Flush(lock);
            flushed_ = std::max(flushed_, flushTo);
        }
        idle_.notify_all();
    }
}

}  // namespace engine::io
