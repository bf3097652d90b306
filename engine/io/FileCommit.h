#pragma once

#include "engine/io/Files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Replacing several files of one folder together: after a kill at any
// instant either every one of them holds its new text or every one its old.
namespace engine::io {

// The commit record's name in the folder of its files.
inline constexpr std::string_view kCommitRecordName = "poppet.commit";

// One file of a commit and its new text.
struct CommitEntry {
    const std::filesystem::path* target = nullptr;
    std::string_view text;
};

// The points a commit passes, in order; a commit of one file has no record.
enum class CommitStep {
    TempWritten,    // one file's temporary file is written and closed
    RecordWritten,  // the record naming every temporary file is in place
    Renamed,        // one temporary file has replaced its file
    RecordRemoved,  // the record is gone: the commit is over
};

// Replaces the files of a commit, all in one folder (files of several
// folders are each replaced atomically, but not all together):
//  1. each new text goes to a temporary file beside its file;
//  2. a record naming each temporary file, its file, its size and its
//     checksum is written to a temporary name and renamed to
//     "poppet.commit" (kCommitRecordName);
//  3. each temporary file is renamed over its file;
//  4. the record is removed.
// A kill before 2 leaves temporary files only (removed at the next start);
// after it, the next start finishes the renames (RecoverFolder). With
// DiskFlush::Now the temporary files and the record are flushed to disk
// before the renames and the folder after them; with Later nothing is, and
// a later FlushToDisk of the files makes them safe from a power cut.
//
// The buffers are kept from one commit to the next, so that a commit of
// files seen before allocates nothing.
class FileCommit {
public:
    // True when every file holds its new text. On failure no file was
    // replaced, every temporary file is removed, and `failure` tells why
    // (naming the file that failed, or the record).
    bool Run(std::span<const CommitEntry> entries, DiskFlush flush, WriteFailure& failure);

private:
    bool WriteTemp(std::size_t index, const CommitEntry& entry, DiskFlush flush, WriteFailure& failure);
    bool WriteRecord(std::span<const CommitEntry> entries, DiskFlush flush, WriteFailure& failure);
    void RemoveTemps(std::size_t count);

    std::vector<std::string> temps_;
    std::string record_;
    std::string recordTemp_;
    std::string recordPath_;
};

// A checksum of a text, as the record keeps it (64-bit FNV-1a).
std::uint64_t TextChecksum(std::string_view text);

// Makes a data folder whole again after a kill or a power cut, before any
// of its files is read: a commit record found is finished (each temporary
// file it names that is whole replaces its file; one that did not reach the
// disk whole is dropped and logged), then every temporary file left by an
// interrupted write ("<file>.tmp.<process>.<count>") is removed. Logs what it
// did; nothing happens in a folder that holds neither.
void RecoverFolder(const std::filesystem::path& folder);

// For tests of the shipped binary: the environment variable POPPET_KILL_AT,
// "commit:<step>:<index>:<file names>" with step temp, record, rename or
// done, makes the process end itself (_exit with kKilledAtCommitExitCode)
// right after that step of the first commit that replaces every named file
// (names joined by "+", each maybe followed by "~text": a text of that file
// holding `text`; index: the step's count within the commit, from 1,
// ignored for record and done). It is read once, at the first commit.
inline constexpr int kKilledAtCommitExitCode = 86;

// For tests: called as a commit reaches each step. Returning false stops the
// commit right there as a crash would, leaving the files as they are and
// making Run return false. An empty function removes the hook; it is set
// only while no background writer runs.
void SetCommitStepHook(std::function<bool(CommitStep)> hook);

}  // namespace engine::io
