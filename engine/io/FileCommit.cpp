/*
 * Replaces files so that a save cut short can be finished or dropped at the next start. Run writes
 * each new text to a temporary file beside its target, then, for several files in one folder, a
 * record of their names, sizes and checksums; after that it renames the temporaries over the
 * targets and removes the record. RecoverFolder finishes the renames of a record it finds and then
 * sweeps leftover temporaries. The code that builds the record and the temporary names must change
 * together with ParseRecord and IsTempName. Reached marks each step, so that tests can stop a
 * commit there.
 */
#include "engine/io/FileCommit.h"

#include "engine/io/Descriptors.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace engine::io {
namespace {

namespace fs = std::filesystem;
using namespace descriptors;

// A record counts as whole only with exactly this first line and the last line below, so a text
// that was cut short lacks its end and is refused.
constexpr std::string_view kRecordHeader = "poppet commit 1\n";
constexpr std::string_view kRecordEnd = "end\n";
// The most a record may hold: far more than the names of every save file.
constexpr std::size_t kMostRecordBytes = 64 * 1024;

std::string Reason(int error) { return std::system_category().message(error); }

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}





// The folder part of a path, as a view of it.
std::string_view FolderView(std::string_view path) {
    // "/data/saves.json" gives "/data", "/saves.json" gives "/" and "saves.json" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

std::string_view NameView(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Makes renames in a folder durable, since flushing a file does not flush the directory entry that
// names it. Failures are ignored, so they do not fail a commit. The path is copied because a view
// has no terminating null, which open needs.
void SyncFolder(std::string_view folder) {
    char buffer[PATH_MAX];
    if (folder.size() >= sizeof buffer) return;
    folder.copy(buffer, folder.size());
    buffer[folder.size()] = '\0';
    const int fd = OpenRetrying(buffer, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    SyncRetrying(fd);
    CloseOnce(fd);
}

// Appends "<base>.tmp.<process>.<count>" to `out`.
void AppendTempName(std::string& out, std::string_view base) {
    // The process id and the counter keep names apart between processes and calls: base
    // "saves.json", process 4711 and count 0 give "saves.json.tmp.4711.0".
    static std::atomic<unsigned> counter{0};
    char suffix[48];
    const int length =
        std::snprintf(suffix, sizeof suffix, ".tmp.%ld.%u", static_cast<long>(::getpid()), counter++);
    out.append(base);
    if (length > 0) out.append(suffix, static_cast<std::size_t>(length));
}

void AppendNumber(std::string& out, std::uint64_t value, bool hex) {
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, hex ? 16 : 10);
    if (error == std::errc()) out.append(digits, static_cast<std::size_t>(end - digits));
}

// The test hook of the shipped binary (see POPPET_KILL_AT in the header).
class KillPoint {
public:
    static KillPoint& Get() {
        static KillPoint point;
        return point;
    }

    // Called as a commit starts: arms the hook for the first commit that
    // replaces the named file.
    void Begin(std::span<const CommitEntry> entries) {
        // Disarmed first, so the steps of a commit that does not match are not counted.
        active_ = false;
        if (!set_ || done_) return;
        // Every name of "a+b" must be in the commit, and a name written
        // "a~text" with a text holding `text`.
        std::string_view names = files_;
        while (!names.empty()) {
            const std::size_t plus = names.find('+');
            std::string_view name = names.substr(0, plus);
            std::string_view needle;
            if (const std::size_t tilde = name.find('~'); tilde != std::string_view::npos) {
                needle = name.substr(tilde + 1);
                name = name.substr(0, tilde);
            }
            bool found = false;
            for (const CommitEntry& entry : entries) {
                // A name without "~" leaves the needle empty, which is found in any text.
                found = found || (NameView(entry.target->native()) == name &&
                                  entry.text.find(needle) != std::string_view::npos);
            }
            if (!found) return;
            names = plus == std::string_view::npos ? std::string_view() : names.substr(plus + 1);
        }
        active_ = true;
        // Set on arming rather than at the kill, so later commits run through even if the wanted
        // index was not reached.
        done_ = true;
        count_ = 0;
    }

    void Reached(CommitStep step) {
        if (!active_ || step != step_) return;
        ++count_;
        // The two record steps happen at most once in a commit, so the index matters only for temp
        // and rename: "rename" with 2 ends the process after the second rename. _exit runs no
        // destructors or exit handlers, much like a crash.
        if (step == CommitStep::RecordWritten || step == CommitStep::RecordRemoved || count_ == index_) {
            ::_exit(kKilledAtCommitExitCode);
        }
    }

private:
    KillPoint() {
        const char* value = std::getenv("POPPET_KILL_AT");
        if (value == nullptr) return;
        // commit:<step>:<index>:<file name>
        std::string_view text(value);
        if (!text.starts_with("commit:")) return;
        text.remove_prefix(7);
        const std::size_t stepEnd = text.find(':');
        if (stepEnd == std::string_view::npos) return;
        const std::string_view step = text.substr(0, stepEnd);
        text.remove_prefix(stepEnd + 1);
        const std::size_t indexEnd = text.find(':');
        if (indexEnd == std::string_view::npos) return;
        // Text that is not a number leaves index_ at its default of 1.
        std::from_chars(text.data(), text.data() + indexEnd, index_);
        files_ = std::string(text.substr(indexEnd + 1));
        if (step == "temp") {
            step_ = CommitStep::TempWritten;
        } else if (step == "record") {
            step_ = CommitStep::RecordWritten;
        } else if (step == "rename") {
            step_ = CommitStep::Renamed;
        } else if (step == "done") {
            step_ = CommitStep::RecordRemoved;
        } else {
            return;
        }
        set_ = !files_.empty();
    }

    bool set_ = false;
    bool done_ = false;
    bool active_ = false;
    CommitStep step_ = CommitStep::TempWritten;
    int index_ = 1;
    int count_ = 0;
    std::string files_;
};

std::function<bool(CommitStep)>& StepHook() {
    static std::function<bool(CommitStep)> hook;
    return hook;
}

// False when the test hook stops the commit here, as a crash would.
bool Reached(CommitStep step) {
    KillPoint::Get().Reached(step);
    const auto& hook = StepHook();
    return !hook || hook(step);
}

}  // namespace

void SetCommitStepHook(std::function<bool(CommitStep)> hook) { StepHook() = std::move(hook); }

// 64-bit FNV-1a: each byte is mixed in by xor, then a multiplication that wraps on overflow. The
// cast keeps bytes above 127 from being sign-extended. Records on disk carry the result, so a
// change here makes records written earlier fail their check.
std::uint64_t TextChecksum(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

// No target is touched before all temporaries, and the record if there is one, are in place; a
// stop up to the record leaves only files for the sweep, and a stop after it can be finished from
// the record. The targets that entries point to must stay valid during the call. One object must
// not run two commits at once, because the name and record buffers are reused.
bool FileCommit::Run(std::span<const CommitEntry> entries, DiskFlush flush, WriteFailure& failure) {
    if (entries.empty()) return true;
    KillPoint::Get().Begin(entries);
    if (temps_.size() < entries.size()) temps_.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!WriteTemp(i, entries[i], flush, failure)) {
            // Entry i has already removed its own temporary, so only those before it remain.
            RemoveTemps(i);
            return false;
        }
        // Returns without any cleanup and without filling in failure, because this stands for a
        // crash.
        if (!Reached(CommitStep::TempWritten)) return false;
    }
    // The record lives beside the files it names; files of several folders
    // (never the game's own) are replaced one by one.
    bool oneFolder = true;
    for (const CommitEntry& entry : entries) {
        oneFolder = oneFolder && FolderView(entry.target->native()) == FolderView(entries.front().target->native());
    }
    // A rename replaces one file atomically by itself, so a single entry needs no record.
    const bool withRecord = entries.size() > 1 && oneFolder;
    if (withRecord) {
        if (!WriteRecord(entries, flush, failure)) {
            RemoveTemps(entries.size());
            return false;
        }
        if (!Reached(CommitStep::RecordWritten)) return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (::rename(temps_[i].c_str(), entries[i].target->c_str()) != 0) {
            const int error = errno;
            // Before the first rename nothing is replaced and the commit is
            // dropped whole; a rename that fails after that (the folder went
            // away under the game) leaves the record for the next start.
            failure = WriteFailure{"renaming", error,
                                   "Could not write " + Quoted(entries[i].target->native()) + ": renaming " +
                                       Quoted(temps_[i]) + " over it failed: " + Reason(error)};
            if (i == 0) {
                // The record goes first: if the process ended between the two removals, a record
                // with some temporaries left would make recovery put part of the dropped save in
                // place.
                if (withRecord) ::unlink(recordPath_.c_str());
                RemoveTemps(entries.size());
            }
            return false;
        }
        if (!Reached(CommitStep::Renamed)) return false;
    }
    // The renames should reach the disk before the record goes; otherwise a power cut could lose
    // them together with the means to finish them.
    if (flush == DiskFlush::Now) SyncFolder(FolderView(entries.front().target->native()));
    if (withRecord) {
        ::unlink(recordPath_.c_str());
        if (!Reached(CommitStep::RecordRemoved)) return false;
    }
    return true;
}

bool FileCommit::WriteTemp(std::size_t index, const CommitEntry& entry, DiskFlush flush, WriteFailure& failure) {
    std::string& temp = temps_[index];
    const std::string& target = entry.target->native();
    const auto fail = [&](const char* step, const char* what, int error) {
        failure = WriteFailure{step, error,
                               "Could not write " + Quoted(target) + ": " + what + " " + Quoted(temp) +
                                   " failed: " + Reason(error)};
        return false;
    };
    if (target.empty() || target.back() == '/') {
        failure = WriteFailure{"naming", EISDIR, "Could not write " + Quoted(target) + ": it names a folder, not a file"};
        return false;
    }
    temp.clear();
    AppendTempName(temp, target);
    // O_EXCL refuses a name that already exists, so nothing present is overwritten.
    const int fd = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        fail("creating", "creating", error);
        temp.clear();
        return false;
    }
    int error = WriteAll(fd, entry.text);
    const char* step = "writing";
    if (error == 0 && flush == DiskFlush::Now) {
        error = SyncRetrying(fd);
        step = "flushing";
    }
    // The descriptor is closed after a failure too. A close error counts only when nothing failed
    // before it, so the first cause is the one reported.
    const int closeError = CloseOnce(fd);
    if (error == 0 && closeError != 0) {
        error = closeError;
        step = "closing";
    }
    if (error != 0) {
        fail(step, step, error);
        ::unlink(temp.c_str());
        // An empty name tells RemoveTemps that there is nothing to delete.
        temp.clear();
        return false;
    }
    return true;
}

bool FileCommit::WriteRecord(std::span<const CommitEntry> entries, DiskFlush flush, WriteFailure& failure) {
    const std::string_view folder = FolderView(entries.front().target->native());
    record_.clear();
    record_.append(kRecordHeader);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A line holds the temporary name, target name, size in decimal and checksum in hex, for
        // example "a.json.tmp.47.3", "a.json", "5" and "ff". Tabs and newlines part the fields and
        // lines, so names must hold neither.
        record_.append(NameView(temps_[i]));
        record_ += '\t';
        record_.append(NameView(entries[i].target->native()));
        record_ += '\t';
        AppendNumber(record_, entries[i].text.size(), false);
        record_ += '\t';
        AppendNumber(record_, TextChecksum(entries[i].text), true);
        record_ += '\n';
    }
    record_.append(kRecordEnd);
    recordPath_.assign(folder).append("/").append(kCommitRecordName);
    recordTemp_.clear();
    // Written under a temporary name and then renamed, so a process killed midway leaves no
    // half-written text under the record's own name; the sweep takes what is left.
    AppendTempName(recordTemp_, recordPath_);
    const auto fail = [&](const char* step, int error) {
        failure = WriteFailure{step, error,
                               "Could not write the commit record " + Quoted(recordPath_) + ": " + step +
                                   " failed: " + Reason(error)};
        ::unlink(recordTemp_.c_str());
        return false;
    };
    const int fd = OpenRetrying(recordTemp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // errno is passed by value before fail calls unlink, which could change it.
    if (fd < 0) return fail("creating", errno);
    int error = WriteAll(fd, record_);
    if (error == 0 && flush == DiskFlush::Now) error = SyncRetrying(fd);
    const int closeError = CloseOnce(fd);
    if (error == 0) error = closeError;
    if (error != 0) return fail("writing", error);
    if (::rename(recordTemp_.c_str(), recordPath_.c_str()) != 0) return fail("renaming", errno);
    // The record's name should be on disk before the first target is replaced, or a power cut
    // could leave a half-done save without a record.
    if (flush == DiskFlush::Now) SyncFolder(folder);
    return true;
}

void FileCommit::RemoveTemps(std::size_t count) {
    for (std::size_t i = 0; i < count && i < temps_.size(); ++i) {
        if (!temps_[i].empty()) ::unlink(temps_[i].c_str());
    }
}

namespace {

// Gives nothing when the file cannot be opened. A read error or the size limit ends the reading
// and returns what came before it, so callers must judge the content by its size, checksum or end
// line.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char chunk[8192];
    while (true) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0 || content.size() + static_cast<std::size_t>(count) > kMostReadBytes) break;
        content.append(chunk, static_cast<std::size_t>(count));
    }
    CloseOnce(fd);
    return content;
}

// A name that an interrupted write leaves: "<name>.tmp.<digits>.<digits>".
bool IsTempName(std::string_view name) {
    // For "a.json.tmp.47.3" the rest is "47.3" and the dot is at 2. Both sides of the dot must
    // hold digits and nothing else, so a player's file such as "a.tmp.old" is not taken for a
    // leftover.
    const std::size_t at = name.rfind(".tmp.");
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view rest = name.substr(at + 5);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i != dot && (rest[i] < '0' || rest[i] > '9')) return false;
    }
    return true;
}

// A name without a folder part, safe to join to the folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

struct RecordLine {
    std::string temp;
    std::string target;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

// The lines of a whole record, or nothing when it is not whole (a power cut
// before its content reached the disk).
std::optional<std::vector<RecordLine>> ParseRecord(std::string_view text) {
    if (!text.starts_with(kRecordHeader) || !text.ends_with(kRecordEnd)) return std::nullopt;
    text.remove_prefix(kRecordHeader.size());
    text.remove_suffix(kRecordEnd.size());
    std::vector<RecordLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        std::string_view fields[4];
        for (int i = 0; i < 4; ++i) {
            // The first three fields end at a tab and the fourth takes the rest of the line, so
            // fields "5" and "ff" at the end become size 5 and checksum 255.
            const std::size_t tab = i < 3 ? line.find('\t') : line.size();
            if (tab == std::string_view::npos) return std::nullopt;
            fields[i] = line.substr(0, tab);
            line.remove_prefix(i < 3 ? tab + 1 : tab);
        }
        RecordLine parsed{std::string(fields[0]), std::string(fields[1])};
        // The names are joined to the folder later; a slash or ".." could lead out of it, so one
        // such name refuses the whole record.
        if (!IsPlainName(parsed.temp) || !IsPlainName(parsed.target)) return std::nullopt;
        if (std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), parsed.size).ec != std::errc()) {
            return std::nullopt;
        }
        if (std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), parsed.checksum, 16).ec !=
            std::errc()) {
            return std::nullopt;
        }
        lines.push_back(std::move(parsed));
    }
    return lines;
}

void FinishRecord(const fs::path& folder, const fs::path& record) {
    const std::optional<std::string> text = ReadSmallFile(record);
    const std::optional<std::vector<RecordLine>> lines =
        text && text->size() <= kMostRecordBytes ? ParseRecord(*text) : std::nullopt;
    if (!lines) {
        log::Warning("The commit record " + Quoted(record.native()) +
                     " is not whole (the game was stopped before it reached the disk); the save it names is "
                     "dropped and the files stay as they were");
        ::unlink(record.c_str());
        return;
    }
    int finished = 0;
    for (const RecordLine& line : *lines) {
        const fs::path temp = folder / line.temp;
        const fs::path target = folder / line.target;
        const std::optional<std::string> bytes = ReadSmallFile(temp);
        if (!bytes) continue;  // renamed already
        // After a power cut a file can have its name but not all its content. Such a file must not
        // replace a good target, so both size and checksum have to match the record.
        if (bytes->size() != line.size || TextChecksum(*bytes) != line.checksum) {
            log::Warning("The file " + Quoted(temp.native()) + " of an interrupted save did not reach the disk whole; " +
                         Quoted(target.native()) + " keeps its earlier text");
            ::unlink(temp.c_str());
            continue;
        }
        if (::rename(temp.c_str(), target.c_str()) != 0) {
            const int error = errno;
            log::Error("Could not finish an interrupted save: renaming " + Quoted(temp.native()) + " over " +
                       Quoted(target.native()) + " failed: " + Reason(error));
            continue;
        }
        ++finished;
    }
    // The renames are flushed before the record is removed, so a recovery that is itself cut short
    // finds the record again; lines already done are skipped then, as their temporaries are gone.
    SyncFolder(folder.native());
    ::unlink(record.c_str());
    SyncFolder(folder.native());
    log::Info("An interrupted save was finished: " + std::to_string(finished) + " of its " +
              std::to_string(lines->size()) + " files were put in place");
}

}  // namespace

// Call this with the folder's lock held and before this process saves there, because the sweep
// removes every file with a temporary name, whichever process made it.
void RecoverFolder(const fs::path& folder) {
    const fs::path record = folder / kCommitRecordName;
    struct stat info {};
    // Comes before the sweep, which would delete the temporaries that the record still needs. The
    // sweep also removes those of a record that was refused.
    if (::lstat(record.c_str(), &info) == 0) FinishRecord(folder, record);

    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return;
    // Paths are gathered first, since deleting during the iteration leaves open which entries the
    // iterator still shows.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : it) {
        if (IsTempName(entry.path().filename().native())) leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers) {
        if (::unlink(leftover.c_str()) != 0 && errno != ENOENT) {
            const int unlinkError = errno;
            log::Error("Could not remove the temporary file " + Quoted(leftover.native()) + ": " +
                       Reason(unlinkError));
        }
    }
}

}  // namespace engine::io
