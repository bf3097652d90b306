/*
 * Checks that a file is replaced whole or not at all, however the write ends. Hooks called at the
 * steps of a write stand in for a crash or record the order of the steps, and a second hook counts
 * flushes to disk. Other failures are real ones from the system: a path below a plain file, a
 * folder in the target's place, a lowered file size limit. The hooks and the limit belong to the
 * process, so each sits in an object that undoes it at the end of its scope, and the log is
 * captured to count the errors.
 */
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace engine::io::testing {
namespace {

// Removes the test hook however the test ends.
struct HookGuard {
    // The hook is asked at the steps of a write: true lets it go on, false stops it there and
    // makes AtomicWrite return false.
    explicit HookGuard(std::function<bool(AtomicWriteStep)> hook) { SetAtomicWriteHook(std::move(hook)); }
    ~HookGuard() { SetAtomicWriteHook({}); }
};

TEST(AtomicWrite, CreatesAndReplacesTheFileLeavingNothingElse) {
    TempFolder folder;
    const auto target = folder / "saves.json";
    // The length is given because a plain C string would end at the NUL. The 20 bytes take in the
    // byte order mark, the NUL and two bytes after it.
    const std::string bytes("\xEF\xBB\xBF{\n    \"a\": 1\n}\0tail", 20);
    ASSERT_TRUE(AtomicWrite(target, bytes));
    EXPECT_EQ(FileContent(target), bytes);
    ASSERT_TRUE(AtomicWrite(target, "second"));
    EXPECT_EQ(FileContent(target), "second");
    // Empty content leaves an empty file; it does not remove the target.
    ASSERT_TRUE(AtomicWrite(target, ""));
    EXPECT_EQ(FileContent(target), "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"saves.json"});
}

TEST(AtomicWrite, AReplaceCutShortAtAnyStepLeavesTheWholeOldOrTheWholeNewFile) {
    // The expected content changes at Renamed: until then the new bytes are only in the temporary
    // file, and the rename puts them in place in one step.
    const struct {
        AtomicWriteStep step;
        bool newContent;
    } cases[] = {
        {AtomicWriteStep::TempCreated, false}, {AtomicWriteStep::DataWritten, false},
        {AtomicWriteStep::Flushed, false},     {AtomicWriteStep::Closed, false},
        {AtomicWriteStep::Renamed, true},      {AtomicWriteStep::FolderSynced, true},
    };
    // The texts differ in length and in every byte, so a cut or mixed file equals neither.
    const std::string oldBytes(5000, 'o');
    const std::string newBytes(70000, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TempFolder folder;
        const auto target = folder / "Wallet data.json";
        ASSERT_TRUE(AtomicWrite(target, oldBytes));
        {
            // The guard's scope ends before the write below, which has to run without the hook.
            HookGuard crash([&](AtomicWriteStep step) { return step != c.step; });
            // False even when the stop comes after the rename and the new content is in place: the
            // result says that not all steps were passed.
            EXPECT_FALSE(AtomicWrite(target, newBytes));
        }
        EXPECT_EQ(FileContent(target), c.newContent ? newBytes : oldBytes);

        // The next run writes over whatever the crash left behind.
        log::Capture capture;
        ASSERT_TRUE(AtomicWrite(target, "after"));
        EXPECT_EQ(FileContent(target), "after");
        EXPECT_TRUE(capture.Errors().empty());
    }
}

TEST(AtomicWrite, TemporaryNamesLeftByAnEarlierRunAreSkipped) {
    TempFolder folder;
    const auto target = folder / "saves.json";
    {
        // Stopping right after the temporary file is made leaves it in the folder, where its name
        // can be read.
        HookGuard crash([](AtomicWriteStep step) { return step != AtomicWriteStep::TempCreated; });
        EXPECT_FALSE(AtomicWrite(target, "lost"));
    }
    const std::vector<std::string> left = folder.Names();
    ASSERT_EQ(left.size(), 1u);
    // The next names this process would pick: "saves.json.tmp.<pid>.<n+1>" and on.
    const std::string prefix = "saves.json.tmp." + std::to_string(::getpid()) + ".";
    ASSERT_EQ(left[0].rfind(prefix, 0), 0u) << left[0];
    // The number after the prefix is the counter that was used; if it is 7, the names 8 to 12 are
    // taken below.
    const unsigned last = static_cast<unsigned>(std::stoul(left[0].substr(prefix.size())));
    for (unsigned n = last + 1; n <= last + 5; ++n) WriteFile(folder / (prefix + std::to_string(n)), "stale");

    ASSERT_TRUE(AtomicWrite(target, "fresh"));
    EXPECT_EQ(FileContent(target), "fresh");
    // A temporary name in use is passed over, never opened and overwritten.
    for (unsigned n = last + 1; n <= last + 5; ++n) EXPECT_EQ(FileContent(folder / (prefix + std::to_string(n))), "stale");
}

TEST(AtomicWrite, AFolderThatCannotExistFailsWithALoggedError) {
    TempFolder folder;
    WriteFile(folder / "plain file", "x");
    // The parent of the target is a regular file, so the system refuses the path with the reason
    // looked for below.
    const auto target = folder / "plain file" / "saves.json";
    log::Capture capture;
    EXPECT_FALSE(AtomicWrite(target, "data"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(target.string()), std::string::npos) << capture.Errors()[0];
    EXPECT_NE(capture.Errors()[0].find("Not a directory"), std::string::npos) << capture.Errors()[0];
    EXPECT_EQ(FileContent(folder / "plain file"), "x");
}

TEST(AtomicWrite, AFailedRenameRemovesTheTemporaryFileAndKeepsTheTarget) {
    TempFolder folder;
    const auto target = folder / "saves.json";
    // A file cannot be renamed over a folder, so this write fails late, when its temporary file
    // already exists and has to be cleared away.
    std::filesystem::create_directory(target);
    WriteFile(target / "inside", "kept");
    log::Capture capture;
    EXPECT_FALSE(AtomicWrite(target, "data"));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("renaming"), std::string::npos) << capture.Errors()[0];
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"saves.json"});
    EXPECT_EQ(FileContent(target / "inside"), "kept");
}

// Lowers the largest file this process may write, for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write call fails with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit goes down. A lowered hard limit could not be raised again without
        // privileges.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // The handler comes back after the limit, so the default action is never in force while
        // the limit is low.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(AtomicWrite, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    TempFolder folder;
    const auto target = folder / "saves.json";
    ASSERT_TRUE(AtomicWrite(target, "old"));
    log::Capture capture;
    {
        // Only 4096 of the 65536 bytes fit, so the write fails partway through the data. The scope
        // puts the limit back before the checks.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(AtomicWrite(target, std::string(64 * 1024, 'n')));
    }
    EXPECT_EQ(FileContent(target), "old");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"saves.json"});
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("writing"), std::string::npos) << capture.Errors()[0];
}

// Counts the flushes to disk, by the name of the file or folder flushed.
struct FlushCounter {
    FlushCounter() {
        // The hook keeps a pointer to this object, so the object must not be moved and must clear
        // the hook before it goes.
        SetDiskFlushHook([this](const std::filesystem::path& path) { names.push_back(path.filename().string()); });
    }
    ~FlushCounter() { SetDiskFlushHook({}); }
    std::vector<std::string> names;
};

TEST(AtomicWrite, AWriteFlushedLaterIsWholeAtOnceAndReachesTheDiskThroughFlushToDisk) {
    TempFolder folder;
    const auto wallet = folder / "Wallet data.json";
    const auto saves = folder / "saves.json";
    const std::string folderName = folder.Path().filename().string();
    ASSERT_TRUE(AtomicWrite(wallet, "old"));
    // Made after the first write, whose own flushes would otherwise be counted.
    FlushCounter flushes;
    std::vector<AtomicWriteStep> steps;
    {
        HookGuard record([&](AtomicWriteStep step) {
            steps.push_back(step);
            return true;
        });
        WriteFailure failure;
        ASSERT_TRUE(AtomicWrite(wallet, std::string(70000, 'n'), failure, DiskFlush::Later));
        ASSERT_TRUE(AtomicWrite(saves, "main", failure, DiskFlush::Later));
    }
    EXPECT_EQ(FileContent(wallet), std::string(70000, 'n'));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Wallet data.json", "saves.json"}));
    EXPECT_TRUE(flushes.names.empty());
    // The full list of steps without Flushed and FolderSynced.
    const std::vector<AtomicWriteStep> unflushed{AtomicWriteStep::TempCreated, AtomicWriteStep::DataWritten,
                                                 AtomicWriteStep::Closed, AtomicWriteStep::Renamed};
    std::vector<AtomicWriteStep> twice = unflushed;
    twice.insert(twice.end(), unflushed.begin(), unflushed.end());
    EXPECT_EQ(steps, twice) << "no step flushes";

    // Each file named, then their folder once; a file that is gone is skipped.
    log::Capture capture;
    const std::filesystem::path gone = folder / "gone.json";
    // A path given twice is flushed twice, since only the folder is reduced to one flush. The
    // folder comes last, after the files in it.
    const std::vector<const std::filesystem::path*> written{&wallet, &gone, &saves, &wallet};
    EXPECT_TRUE(FlushToDisk(written));
    EXPECT_EQ(flushes.names,
              (std::vector<std::string>{"Wallet data.json", "saves.json", "Wallet data.json", folderName}));
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(capture.Warnings().empty());

    // A write flushed now flushes its file and its folder.
    flushes.names.clear();
    ASSERT_TRUE(AtomicWrite(wallet, "now"));
    EXPECT_EQ(flushes.names, (std::vector<std::string>{"Wallet data.json", folderName}));
}

}  // namespace
}  // namespace engine::io::testing
