#include "engine/io/Files.h"
#include "engine/io/WriteRetry.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::io::testing {
namespace {

namespace fs = std::filesystem;

// A write into a folder that is not there fails at every try, in one way.
TEST(WriteRetry, AWriteThatKeepsFailingWaitsLongerEachTimeAndIsLoggedOnce) {
    TempFolder folder("poppet-write-retry");
    const fs::path target = folder / "missing" / "state.json";
    WriteRetry retry(1.0, 8.0);
    log::Capture capture;

    // Tries one frame after another, as a system ticking at 60 frames a second would.
    std::vector<double> tries;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const double now = frame / 60.0;
        if (!retry.Due(now)) continue;
        tries.push_back(now);
        EXPECT_FALSE(retry.Write(target, "{}", now));
    }
    // 0, 1, 3, 7, 15, then every 8 s: a dozen tries in a minute instead of 3,600.
    ASSERT_GE(tries.size(), 5u);
    EXPECT_LE(tries.size(), 12u);
    EXPECT_NEAR(tries[1] - tries[0], 1.0, 0.02);
    EXPECT_NEAR(tries[2] - tries[1], 2.0, 0.02);
    EXPECT_NEAR(tries[3] - tries[2], 4.0, 0.02);
    EXPECT_NEAR(tries[4] - tries[3], 8.0, 0.02);
    EXPECT_NEAR(tries[5] - tries[4], 8.0, 0.02) << "the wait stops growing at the longest";
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors().front().find(target.string()), std::string::npos) << "it names the file";

    // The folder comes back: the next due try writes, says so once, and the
    // waits start over.
    fs::create_directories(target.parent_path());
    const double later = tries.back() + 8.0;
    ASSERT_TRUE(retry.Due(later));
    EXPECT_TRUE(retry.Write(target, "{\"a\":1}", later));
    EXPECT_EQ(FileContent(target), "{\"a\":1}");
    EXPECT_EQ(retry.Failures(), 0);
    EXPECT_TRUE(retry.Due(later));
    EXPECT_TRUE(capture.Contains(log::Level::Info, "is written again"));
}

TEST(WriteRetry, EachKindOfFailureIsLoggedOnceWhileTheFailuresLast) {
    TempFolder folder("poppet-write-retry");
    const fs::path target = folder / "sub" / "state.json";
    WriteRetry retry(1.0, 1.0);
    log::Capture capture;
    double now = 0.0;
    auto tryTwice = [&] {
        for (int i = 0; i < 2; ++i, now += 1.0) EXPECT_FALSE(retry.Write(target, "{}", now));
    };

    tryTwice();  // the folder is missing
    WriteFile(folder / "sub", "a file where the folder should be");
    tryTwice();  // the folder is a file
    EXPECT_EQ(capture.Errors().size(), 2u) << "two kinds, each once";

    fs::remove(folder / "sub");
    fs::create_directories(folder / "sub");
    EXPECT_TRUE(retry.Write(target, "{}", now));
    fs::remove_all(folder / "sub");
    tryTwice();
    EXPECT_EQ(capture.Errors().size(), 3u) << "after a success a failure is news again";
}

// A folder or file given on the command line, and what the start-up check says of it.
TEST(FileChecks, ReadAndWriteProblemsAreFoundWithoutLoggingOrLeavingAnything) {
    TempFolder folder("poppet-file-checks");
    WriteFile(folder / "script.txt", "1 help\n");
    WriteFile(folder / "plain", "x");
    log::Capture capture;

    struct ReadCase {
        fs::path path;
        bool readable;
    };
    for (const ReadCase& c : std::vector<ReadCase>{{folder / "script.txt", true},
                                                   {folder / "missing.txt", false},
                                                   {folder.Path(), false}}) {
        EXPECT_EQ(!ReadProblem(c.path).has_value(), c.readable) << c.path;
    }

    struct WriteCase {
        fs::path path;
        bool create;
        bool usable;
    };
    for (const WriteCase& c : std::vector<WriteCase>{{folder.Path(), false, true},
                                                     {folder / "new" / "deeper", true, true},
                                                     {folder / "absent", false, false},
                                                     {folder / "plain", true, false},
                                                     {folder / "plain" / "below", true, false},
                                                     {"/proc", true, false}}) {
        EXPECT_EQ(!WriteProblem(c.path, c.create).has_value(), c.usable) << c.path;
    }
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(fs::is_empty(folder / "new" / "deeper")) << "the probe file is gone";
    EXPECT_FALSE(fs::exists(folder / "absent"));
}

}  // namespace
}  // namespace engine::io::testing
