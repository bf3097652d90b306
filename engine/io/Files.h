#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reading and replacing the player's files. Failures are logged with the file
// and the system's reason, and reported through the result; nothing throws.
namespace engine::io {

// The most any file the game reads may hold: far above what the game writes
// or ships, low enough that a hostile file cannot exhaust memory.
inline constexpr std::size_t kMostReadBytes = 64 * 1024 * 1024;

// The whole content of a file, byte for byte. Nothing when the file is missing
// (not logged: a first start has no files), cannot be read, or holds more than
// `mostBytes` (both logged). It waits for the commits of FileWriteQueue
// first, so that it reads the text of the last frame the game ended.
std::optional<std::string> ReadAllText(const std::filesystem::path& path, std::size_t mostBytes = kMostReadBytes);

// True when something exists at the path.
bool Exists(const std::filesystem::path& path);

// Deletes a file. True when it is gone, also when it never existed; false
// (logged) when it could not be deleted.
bool Delete(const std::filesystem::path& path);

// Renames a file, replacing any file at `to`. False (logged) on failure.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces the file at `target` with `bytes` so that, whatever happens, the
// target holds either its whole old content or the whole new one: the bytes go
// to a new temporary file in the same folder, which is flushed to disk, closed
// and renamed over the target, and then the folder is flushed too. On failure
// the error is logged, the temporary file removed, the target left as it was,
// and the result is false.
bool AtomicWrite(const std::filesystem::path& target, std::string_view bytes);

// When an atomic write makes its content safe from a power cut.
enum class DiskFlush {
    // Before it returns: the file and its folder are flushed to disk.
    Now,
    // Later, through FlushToDisk: the file is still replaced by a rename, so
    // any process that reads it, also after this one was killed, finds the
    // whole old or the whole new content; only a power cut before the flush
    // may lose the new content.
    Later,
};

// Why an atomic write failed.
struct WriteFailure {
    // The step that failed ("creating", "writing", "flushing", "closing",
    // "renaming", or "naming" for a target that names a folder).
    std::string step;
    // The system's error number.
    int error = 0;
    // The whole text, naming the file, the step and the system's reason.
    std::string message;
};

// The same write, for a caller that logs for itself: a failure is handed
// back in `failure` instead of being logged.
bool AtomicWrite(const std::filesystem::path& target, std::string_view bytes, WriteFailure& failure);
// The same, flushed to disk now or left for a later FlushToDisk.
bool AtomicWrite(const std::filesystem::path& target, std::string_view bytes, WriteFailure& failure,
                 DiskFlush flush);

// Flushes files written before (with DiskFlush::Later) to disk, each file and
// then each folder holding them once. A file that is gone is skipped; one that
// cannot be flushed is logged as a warning and the result is false. Nothing
// is allocated unless something fails.
bool FlushToDisk(std::span<const std::filesystem::path* const> files);

// Why a file cannot be read (the system's reason, or "it is a folder"), or
// nothing when it can. Nothing is logged: a start-up check reports it.
std::optional<std::string> ReadProblem(const std::filesystem::path& file);

// Why a folder cannot take new files, or nothing when it can; found out by
// creating and at once removing a probe file in it. With `create`, a missing
// folder is created first, with its parents. Nothing is logged.
std::optional<std::string> WriteProblem(const std::filesystem::path& folder, bool create);

// The points an atomic write passes, in order.
enum class AtomicWriteStep {
    TempCreated,   // the temporary file is open and empty
    DataWritten,   // all bytes are written to it
    Flushed,       // it is flushed to disk
    Closed,        // it is closed
    Renamed,       // it has replaced the target
    FolderSynced,  // the folder holding both is flushed to disk
};

// True while a test hook below is set.
bool WriteHooksSet();

// For tests: called as an atomic write reaches each step. Returning false stops
// the write right there as a crash would, leaving the files as they are (a
// temporary file may remain) and making AtomicWrite return false. An empty
// function removes the hook.
void SetAtomicWriteHook(std::function<bool(AtomicWriteStep)> hook);

// For tests: called with the path of every file and every folder about to be
// flushed to disk (a file written atomically is named by its target, not by
// its temporary name). An empty function removes the hook.
//
// Setting either hook first waits for the background writes of
// FileWriteQueue; while one is set, the queue writes every text before its
// Submit returns, so the hooks see each write on the caller's thread.
void SetDiskFlushHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace engine::io
