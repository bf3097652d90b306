#pragma once

#include "engine/io/FileCommit.h"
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
// for the system. Texts are handed over during a frame (Submit) and the frame
// is ended by CommitFrame: every text of that frame is then written by the
// writer as one commit (see FileCommit), so that a kill at any instant leaves
// the files of the end of some frame, never part of one. While the writer is
// behind it merges the frames it has not started into one commit, the newest
// text of each file winning; it never takes a text of a frame not yet ended.
// The flushes to disk run on the writer too, after a commit that asks for
// one, each file written since the last flush and then its folder once.
//
// Without the background thread (the default, and whenever a test hook of
// Files.h is set) a text is written, by itself, before Submit returns, and a
// flush asked for runs in CommitFrame: so tests see each write on their own
// thread.
//
// In steady use nothing is allocated: texts are swapped in and out, never
// copied, and the writer keeps its buffers from one commit to the next.
// Every call is made from one thread, the game's; only the writer runs apart.
class FileWriteQueue {
public:
    // One file the queue writes, shared by every holder of its path.
    class Target;

    // What became of a text handed over.
    enum class Outcome {
        Queued,   // it is in the frame; its result comes through TakeResult
        Written,  // written before Submit returned
        Failed,   // its write failed before Submit returned (see the failure)
    };

    // The queue of the whole program.
    static FileWriteQueue& Shared();

    FileWriteQueue();
    // Commits what is still handed over, then stops the writer.
    ~FileWriteQueue();
    FileWriteQueue(const FileWriteQueue&) = delete;
    FileWriteQueue& operator=(const FileWriteQueue&) = delete;

    // Chooses whether texts are written by the background thread. Turning it
    // off commits the open frame, waits for every commit and stops the thread.
    void SetBackground(bool background);
    bool Background() const { return background_; }

    // The target of a file, made on first use; each Acquire is paired with a
    // Release, which waits for the file's commits (a text of a frame not
    // ended is dropped).
    Target& Acquire(const std::filesystem::path& file);
    void Release(Target& target);

    // Hands over the newest text of the target's file for the frame under
    // way; `text` gets back a spent buffer (its content is of no use, its
    // room is to be reused).
    Outcome Submit(Target& target, std::string& text, WriteFailure& failure);
    // Notes a file written by other means since the last flush, so that the
    // next flush takes it too.
    void NoteUnflushed(Target& target);

    // Ends the frame: its texts become one commit for the writer. With
    // `flushToDisk`, the writer flushes to disk every file written since the
    // last flush once the commit is in place. Answers the commit's number.
    std::uint64_t CommitFrame(bool flushToDisk);
    // Waits until the commit of that number (and every one before it) is in
    // place, and with `onDisk` flushed to disk too (when it asked for it).
    void WaitForCommit(std::uint64_t commit, bool onDisk);
    // Drops the texts of the frame under way (a reset of the saved game).
    void DropFrame();

    // Waits until every ended frame is in place (a frame under way stays
    // where it is: its texts land only with its end).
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
    void SealFrame();
    std::uint64_t LandedThrough() const;
    void Flush(std::unique_lock<std::mutex>& lock);
    void WriteFrameHere(std::unique_lock<std::mutex>& lock);
    bool Idle() const;

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Target>> targets_;
    // Targets with a text of the frame under way, those with a text of an
    // ended frame waiting for the writer, and the writer's own commit.
    std::vector<Target*> open_;
    std::vector<Target*> sealed_;
    std::vector<Target*> batch_;
    std::vector<CommitEntry> entries_;
    // Files written since the last flush, and the writer's own list of those
    // it flushes.
    std::vector<Target*> unflushed_;
    std::vector<const std::filesystem::path*> flushing_;
    FileCommit commit_;
    std::size_t writing_ = 0;
    std::uint64_t finished_ = 0;
    // Numbers of commits: the last ended frame, the last in place, the last
    // that asked for a flush and the last flushed.
    std::uint64_t sealedCount_ = 0;
    std::uint64_t landed_ = 0;
    std::uint64_t flushWanted_ = 0;
    std::uint64_t flushed_ = 0;
    bool flushRunning_ = false;
    bool background_ = false;
    bool stop_ = false;
    std::thread writer_;
};

}  // namespace engine::io
