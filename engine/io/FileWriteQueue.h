#pragma once

#include "engine/io/Files.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::io {

// Replaces files from one background thread, so that the caller never waits
// for the system: each text is handed over at once and written later with an
// atomic write (temporary file and rename, flushed to disk only by a later
// FlushToDisk), so the file only ever holds a whole text, old or new. Per
// file the newest text wins: a text not yet taken by the writer is replaced
// by a newer one. Whoever must see the files on disk calls WaitForWrites
// first. Without the background thread (the default, and whenever a test
// hook of Files.h is set) a text is written before Submit returns.
//
// In steady use nothing is allocated: texts are swapped in and out, never
// copied, and the writer builds its temporary names in a buffer of its own.
// Every call is made from one thread, the game's; only the writer runs apart.
class FileWriteQueue {
public:
    // One file the queue writes, shared by every holder of its path.
    class Target;

    // What became of a text handed over.
    enum class Outcome {
        Queued,   // the writer will write it; its result comes through TakeResult
        Written,  // written before Submit returned
        Failed,   // its write failed before Submit returned (see the failure)
    };

    // The queue of the whole program.
    static FileWriteQueue& Shared();

    FileWriteQueue();
    // Writes what is still queued, then stops the writer.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // Chooses whether texts are written by the background thread. Turning it
    // off waits for every queued write and stops the thread.
    void SetBackground(bool background);
    bool Background() const { return background_; }

    // The target of a file, made on first use; each Acquire is paired with a
    // Release, which waits for the file's queued write.
    Target& Acquire(const std::filesystem::path& file);
    void Release(Target& target);

    // Hands over the newest text of the target's file; `text` gets back a
    // spent buffer (its content is of no use, its room is to be reused).
    Outcome Submit(Target& target, std::string& text, WriteFailure& failure);

    // Waits until every text handed over has been written or has failed.
    void WaitForWrites();

    // The result of the target's latest background write not yet taken: true
    // when it was written, false with `failure` filled when it failed;
    // nothing when no write finished since.
    std::optional<bool> TakeResult(Target& target, WriteFailure& failure);
    // How many background writes have finished so far; a caller that saw the
    // same count before has no result to take.
    std::uint64_t Finished();

private:
    void Run();
    void StopWriter(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Target>> targets_;
    // Targets with a text waiting for the writer, and the writer's own batch.
    std::vector<Target*> ready_;
    std::vector<Target*> batch_;
    std::size_t writing_ = 0;
    std::uint64_t finished_ = 0;
    bool background_ = false;
    bool stop_ = false;
    std::thread writer_;
};

}  // namespace engine::io
