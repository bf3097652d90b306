#include "engine/io/Files.h"

#include "engine/io/FileWriteQueue.h"
#include "engine/io/Descriptors.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine::io {
namespace {

namespace fs = std::filesystem;
using namespace descriptors;

constexpr std::size_t kReadChunk = 64 * 1024;
// Temporary names tried before an atomic write gives up; a name is taken only
// by a temporary file that an earlier run left behind.
constexpr int kTempNameAttempts = 16;

std::string Reason(int error) { return std::system_category().message(error); }

std::string Quoted(const fs::path& path) {
    std::string quoted;
    quoted.reserve(path.native().size() + 2);
    quoted += '"';
    quoted += path.native();
    quoted += '"';
    return quoted;
}

std::function<bool(AtomicWriteStep)>& Hook() {
    static std::function<bool(AtomicWriteStep)> hook;
    return hook;
}

std::function<void(const fs::path&)>& FlushHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

void NoteFlush(const fs::path& path) {
    if (const auto& hook = FlushHook()) hook(path);
}

// False when the test hook asks to stop at this step.
bool Reached(AtomicWriteStep step) {
    const auto& hook = Hook();
    return !hook || hook(step);
}





fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Flushes a folder's entries (a rename within it) to disk. Returns 0, or the
// errno of the failure; file systems that cannot do this count as done.
int SyncFolder(const fs::path& folder) {
    NoteFlush(folder);
    const int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = SyncRetrying(fd);
    if (error == EINVAL || error == ENOTSUP) error = 0;
    CloseOnce(fd);
    return error;
}

void WarnFolderNotSynced(const fs::path& folder, int error) {
    log::Warning("Could not flush the folder " + Quoted(folder) + " to disk: " + Reason(error));
}

// One atomic write in progress; it cleans up after a failure, not after a
// simulated crash. Nothing is allocated unless it fails: the temporary name
// is built in a buffer of its own.
class Replacement {
public:
    // A failure is logged, or handed to `failure` when one is given.
    Replacement(const fs::path& target, WriteFailure* failure, DiskFlush flush)
        : target_(target), failure_(failure), flush_(flush) {}

    ~Replacement() {
        if (fd_ >= 0) CloseOnce(fd_);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool Run(std::string_view bytes) {
        // A path that ends in a separator (or is empty) has no file name.
        const std::string& native = target_.native();
        if (native.empty() || native.back() == '/') return Fail("naming", "it names a folder, not a file", EISDIR);

        if (!CreateTemp()) return false;
        if (!Reached(AtomicWriteStep::TempCreated)) return false;

        if (const int error = WriteAll(fd_, bytes)) return Fail("writing", "writing " + QuotedTemp(), error);
        if (!Reached(AtomicWriteStep::DataWritten)) return false;

        if (flush_ == DiskFlush::Now) {
            NoteFlush(target_);
            if (const int error = SyncRetrying(fd_)) return Fail("flushing", "flushing " + QuotedTemp(), error);
            if (!Reached(AtomicWriteStep::Flushed)) return false;
        }

        const int closeError = CloseOnce(std::exchange(fd_, -1));
        if (closeError != 0) return Fail("closing", "closing " + QuotedTemp(), closeError);
        if (!Reached(AtomicWriteStep::Closed)) return false;

        if (::rename(temp_, target_.c_str()) != 0) {
            const int error = errno;
            return Fail("renaming", "renaming " + QuotedTemp() + " over it", error);
        }
        if (!Reached(AtomicWriteStep::Renamed)) return false;
        if (flush_ == DiskFlush::Later) return true;

        // The new content is in place; a folder that cannot be flushed only
        // leaves it less sure to survive a power cut.
        const fs::path folder = FolderOf(target_);
        if (const int error = SyncFolder(folder)) WarnFolderNotSynced(folder, error);
        return Reached(AtomicWriteStep::FolderSynced);
    }

private:
    // Names the temporary file "<target>.tmp.<process>.<count>" in temp_.
    bool NameTemp() {
        static std::atomic<unsigned> counter{0};
        const int length = std::snprintf(temp_, sizeof temp_, "%s.tmp.%ld.%u", target_.c_str(),
                                         static_cast<long>(::getpid()), counter++);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof temp_) {
            temp_[0] = '\0';
            return false;
        }
        return true;
    }

    bool CreateTemp() {
        for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
            if (!NameTemp()) return Fail("creating", "naming its temporary file", ENAMETOOLONG);
            fd_ = OpenRetrying(temp_, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) return true;
            if (errno != EEXIST) break;
        }
        const int error = errno;
        const std::string tried = QuotedTemp();
        temp_[0] = '\0';
        return Fail("creating", "creating " + tried, error);
    }

    std::string QuotedTemp() const { return Quoted(fs::path(temp_)); }

    bool Fail(const char* step, const std::string& what, int error) {
        const std::string message = "Could not write " + Quoted(target_) + ": " + what + " failed: " + Reason(error);
        if (failure_ != nullptr) {
            *failure_ = WriteFailure{step, error, message};
        } else {
            log::Error(message);
        }
        if (fd_ >= 0) CloseOnce(std::exchange(fd_, -1));
        if (temp_[0] != '\0' && ::unlink(temp_) != 0 && errno != ENOENT) {
            const int unlinkError = errno;
            log::Error("Could not remove the temporary file " + QuotedTemp() + ": " + Reason(unlinkError));
        }
        return false;
    }

    const fs::path& target_;
    WriteFailure* failure_ = nullptr;
    DiskFlush flush_ = DiskFlush::Now;
    char temp_[PATH_MAX] = {};
    int fd_ = -1;
};

}  // namespace

std::optional<std::string> ReadAllText(const fs::path& path, std::size_t mostBytes) {
    // A file read sees the texts of every frame the game has ended.
    FileWriteQueue::Shared().WaitForWrites();
    const int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR) log::Error("Could not read " + Quoted(path) + ": " + Reason(error));
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        content.reserve(std::min(static_cast<std::size_t>(info.st_size), mostBytes));
    }
    char chunk[kReadChunk];
    while (true) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0) {
            const int error = errno;
            if (error == EINTR) continue;
            log::Error("Could not read " + Quoted(path) + ": " + Reason(error));
            CloseOnce(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        if (content.size() + static_cast<std::size_t>(count) > mostBytes) {
            log::Error("Could not read " + Quoted(path) + ": it holds more than the " + std::to_string(mostBytes) +
                       " bytes a file may hold");
            CloseOnce(fd);
            return std::nullopt;
        }
        content.append(chunk, static_cast<std::size_t>(count));
    }
    CloseOnce(fd);
    return content;
}

std::optional<std::string> ReadProblem(const fs::path& file) {
    // A pipe or a terminal is neither opened nor read here: what this took
    // would be missing from the real read, and a writer could find the pipe
    // closed in between. The real read reports its own failures.
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return std::nullopt;
    const int fd = OpenRetrying(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    std::optional<std::string> problem;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        problem = "it is a folder";
    } else {
        char byte = 0;
        ssize_t count = -1;
        do {
            count = ::read(fd, &byte, 1);
        } while (count < 0 && errno == EINTR);
        if (count < 0) problem = Reason(errno);
    }
    CloseOnce(fd);
    return problem;
}

std::optional<std::string> WriteProblem(const fs::path& folder, bool create) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return std::string("it is not a folder");
    if (create) {
        fs::create_directories(folder, error);
        if (error) return "it cannot be created (" + error.message() + ")";
    }
    if (!fs::is_directory(folder, error)) {
        return fs::exists(folder, error) ? std::string("it is not a folder") : std::string("it does not exist");
    }
    static std::atomic<unsigned> counter{0};
    const fs::path probe = folder / (".write-check." + std::to_string(::getpid()) + "." + std::to_string(counter++));
    const int fd = OpenRetrying(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return "no file can be created in it (" + Reason(errno) + ")";
    CloseOnce(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool Delete(const fs::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return true;
    log::Error("Could not delete " + Quoted(path) + ": " + Reason(error));
    return false;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        log::Error("Could not rename " + Quoted(from) + " to " + Quoted(to) + ": " + Reason(error));
        return false;
    }
    const fs::path folder = FolderOf(to);
    if (const int error = SyncFolder(folder)) WarnFolderNotSynced(folder, error);
    if (FolderOf(from) != folder) {
        if (const int error = SyncFolder(FolderOf(from))) WarnFolderNotSynced(FolderOf(from), error);
    }
    return true;
}

bool AtomicWrite(const fs::path& target, std::string_view bytes) {
    Replacement replacement(target, nullptr, DiskFlush::Now);
    return replacement.Run(bytes);
}

bool AtomicWrite(const fs::path& target, std::string_view bytes, WriteFailure& failure) {
    return AtomicWrite(target, bytes, failure, DiskFlush::Now);
}

bool AtomicWrite(const fs::path& target, std::string_view bytes, WriteFailure& failure, DiskFlush flush) {
    failure = WriteFailure{};
    Replacement replacement(target, &failure, flush);
    return replacement.Run(bytes);
}

namespace {

// The folder part of a file's path, as a view of the path itself.
std::string_view FolderView(const fs::path& file) {
    const std::string_view native = file.native();
    const std::size_t slash = native.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return slash == 0 ? native.substr(0, 1) : native.substr(0, slash);
}

// Flushes a folder named by a view; false (logged) when it cannot be.
bool SyncFolderView(std::string_view folder) {
    // A path on the stack, so that nothing is allocated.
    char buffer[PATH_MAX];
    if (folder.size() >= sizeof buffer) return false;
    folder.copy(buffer, folder.size());
    buffer[folder.size()] = '\0';
    if (FlushHook()) NoteFlush(fs::path(folder));
    const int fd = OpenRetrying(buffer, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = fd < 0 ? errno : SyncRetrying(fd);
    if (fd >= 0) CloseOnce(fd);
    if (error == EINVAL || error == ENOTSUP) error = 0;
    if (error == 0) return true;
    WarnFolderNotSynced(fs::path(folder), error);
    return false;
}

}  // namespace

bool FlushToDisk(std::span<const fs::path* const> files) {
    bool flushed = true;
    for (const fs::path* file : files) {
        const int fd = OpenRetrying(file->c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR) continue;
            log::Warning("Could not flush " + Quoted(*file) + " to disk: " + Reason(error));
            flushed = false;
            continue;
        }
        NoteFlush(*file);
        const int error = SyncRetrying(fd);
        CloseOnce(fd);
        if (error != 0 && error != EINVAL && error != ENOTSUP) {
            log::Warning("Could not flush " + Quoted(*file) + " to disk: " + Reason(error));
            flushed = false;
        }
    }
    // Then each folder once, at the first file that names it (the files of a
    // flush are few, and almost always share one folder).
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string_view folder = FolderView(*files[i]);
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) seen = FolderView(*files[j]) == folder;
        if (!seen && !SyncFolderView(folder)) flushed = false;
    }
    return flushed;
}

bool WriteHooksSet() { return static_cast<bool>(Hook()) || static_cast<bool>(FlushHook()); }

// The background writer never runs while a hook changes: it is idle first,
// and while a hook is set every write is made by its caller.
void SetAtomicWriteHook(std::function<bool(AtomicWriteStep)> hook) {
    FileWriteQueue::Shared().WaitForWrites();
    Hook() = std::move(hook);
}

void SetDiskFlushHook(std::function<void(const fs::path&)> hook) {
    FileWriteQueue::Shared().WaitForWrites();
    FlushHook() = std::move(hook);
}

}  // namespace engine::io
