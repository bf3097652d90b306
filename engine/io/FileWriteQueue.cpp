#include "engine/io/FileWriteQueue.h"

#include <algorithm>
#include <utility>

namespace engine::io {

class FileWriteQueue::Target {
public:
    explicit Target(const std::filesystem::path& file) : path(file) {}

    const std::filesystem::path path;
    int holders = 0;
    // The newest text not yet taken by the writer, and the one it writes.
    std::string pending;
    std::string writing;
    bool hasPending = false;
    // Listed in ready_.
    bool listed = false;
    bool inFlight = false;
    // The latest background result not yet taken.
    bool hasResult = false;
    bool written = false;
    WriteFailure failure;
    // The writer's own record of a failure, moved to `failure` when it ends.
    WriteFailure writerFailure;
};

FileWriteQueue& FileWriteQueue::Shared() {
    static FileWriteQueue queue;
    return queue;
}

FileWriteQueue::FileWriteQueue() = default;

FileWriteQueue::~FileWriteQueue() {
    std::unique_lock lock(mutex_);
    StopWriter(lock);
}

void FileWriteQueue::SetBackground(bool background) {
    std::unique_lock lock(mutex_);
    if (background == background_) return;
    background_ = background;
    if (!background) StopWriter(lock);
}

void FileWriteQueue::StopWriter(std::unique_lock<std::mutex>& lock) {
    if (!writer_.joinable()) return;
    // The writer takes what is listed before it stops.
    stop_ = true;
    work_.notify_all();
    lock.unlock();
    writer_.join();
    lock.lock();
    stop_ = false;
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
    ready_.reserve(targets_.size());
    return added;
}

void FileWriteQueue::Release(Target& target) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&target] { return !target.hasPending && !target.inFlight; });
    if (--target.holders > 0) return;
    const auto found = std::find_if(targets_.begin(), targets_.end(),
                                    [&target](const std::unique_ptr<Target>& held) { return held.get() == &target; });
    if (found != targets_.end()) targets_.erase(found);
}

FileWriteQueue::Outcome FileWriteQueue::Submit(Target& target, std::string& text, WriteFailure& failure) {
    std::unique_lock lock(mutex_);
    if (!background_ || WriteHooksSet()) {
        // Written here, after every earlier text, so the file ends with this one.
        idle_.wait(lock, [this] { return ready_.empty() && writing_ == 0; });
        target.hasResult = false;
        lock.unlock();
        return AtomicWrite(target.path, text, failure, DiskFlush::Later) ? Outcome::Written : Outcome::Failed;
    }
    std::swap(target.pending, text);
    target.hasPending = true;
    if (!target.listed) {
        target.listed = true;
        ready_.push_back(&target);
    }
    if (!writer_.joinable()) writer_ = std::thread([this] { Run(); });
    work_.notify_one();
    return Outcome::Queued;
}

void FileWriteQueue::WaitForWrites() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return ready_.empty() && writing_ == 0; });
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

void FileWriteQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [this] { return stop_ || !ready_.empty(); });
        if (ready_.empty()) return;  // stopping, with nothing left
        // The batch has the room of every target, as ready_ has.
        if (batch_.capacity() < ready_.capacity()) batch_.reserve(ready_.capacity());
        std::swap(batch_, ready_);
        for (Target* target : batch_) {
            target->listed = false;
            target->hasPending = false;
            target->inFlight = true;
            std::swap(target->writing, target->pending);
        }
        writing_ = batch_.size();
        lock.unlock();
        for (Target* target : batch_) {
            // No test hook is set while the writer runs (see Files.h).
            const bool written = AtomicWrite(target->path, target->writing, target->writerFailure, DiskFlush::Later);
            lock.lock();
            target->hasResult = true;
            target->written = written;
            if (!written) std::swap(target->failure, target->writerFailure);
            target->inFlight = false;
            --writing_;
            ++finished_;
            lock.unlock();
        }
        lock.lock();
        batch_.clear();
        idle_.notify_all();
    }
}

}  // namespace engine::io
