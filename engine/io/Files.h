#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Reading and replacing the player's files. Failures are logged with the file
// and the system's reason, and reported through the result; nothing throws.
namespace engine::io {

// The whole content of a file, byte for byte. Nothing when the file is missing
// (not logged: a first start has no files) or cannot be read (logged).
std::optional<std::string> ReadAllText(const std::filesystem::path& path);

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

// For tests: called as an atomic write reaches each step. Returning false stops
// the write right there as a crash would, leaving the files as they are (a
// temporary file may remain) and making AtomicWrite return false. An empty
// function removes the hook.
void SetAtomicWriteHook(std::function<bool(AtomicWriteStep)> hook);

}  // namespace engine::io
