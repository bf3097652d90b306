#include "engine/io/FileWriteQueue.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::io::testing {
namespace {

std::vector<std::string> SortedNames(const TempFolder& folder) {
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    return names;
}

// Holds a target of a queue for one test.
struct HeldTarget {
    HeldTarget(FileWriteQueue& queue, const std::filesystem::path& file) : queue(queue), target(queue.Acquire(file)) {}
    ~HeldTarget() { queue.Release(target); }
    FileWriteQueue& queue;
    FileWriteQueue::Target& target;
};

// However texts are handed over (by the background writer, by the caller,
// by the caller while a test hook watches), the file ends with the newest
// one whole, nothing else is left in the folder, and a write in the
// background is reported back once as written.
TEST(FileWriteQueue, TheNewestTextWinsWhoeverWritesIt) {
    const struct {
        const char* name;
        bool background;
        bool hook;
        FileWriteQueue::Outcome outcome;
    } cases[] = {
        {"in the background", true, false, FileWriteQueue::Outcome::Queued},
        {"by the caller", false, false, FileWriteQueue::Outcome::Written},
        {"by the caller while a hook is set", true, true, FileWriteQueue::Outcome::Written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto wallet = folder / "Wallet data.json";
        int hookSteps = 0;
        if (c.hook) {
            SetAtomicWriteHook([&hookSteps](AtomicWriteStep) {
                ++hookSteps;
                return true;
            });
        }
        {
            FileWriteQueue queue;
            queue.SetBackground(c.background);
            HeldTarget held(queue, wallet);
            std::vector<FileWriteQueue::Outcome> outcomes;
            for (int gold = 1; gold <= 200; ++gold) {
                std::string text = "gold " + std::to_string(gold) + std::string(static_cast<std::size_t>(gold), '.');
                WriteFailure failure;
                outcomes.push_back(queue.Submit(held.target, text, failure));
            }
            EXPECT_EQ(outcomes, std::vector<FileWriteQueue::Outcome>(200, c.outcome));
            queue.CommitFrame(false);
            queue.WaitForWrites();
            EXPECT_EQ(FileContent(wallet), "gold 200" + std::string(200, '.'));
            WriteFailure failure;
            const std::optional<bool> result = queue.TakeResult(held.target, failure);
            EXPECT_EQ(result, c.background && !c.hook ? std::optional<bool>(true) : std::nullopt);
            EXPECT_EQ(queue.TakeResult(held.target, failure), std::nullopt) << "a result is taken once";
        }
        SetAtomicWriteHook({});
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"Wallet data.json"});
        EXPECT_EQ(hookSteps > 0, c.hook) << "the hook sees the writes made while it is set";
    }
}

// A write that fails in the background leaves the file as it was, and its
// failure comes back to the caller whole: the step and the system's reason.
TEST(FileWriteQueue, ABackgroundFailureIsHandedBackToTheCaller) {
    TempFolder folder;
    const auto target = folder / "Wallet data.json";
    ASSERT_TRUE(AtomicWrite(target, "old"));
    const auto missing = folder / "gone" / "Wallet data.json";
    // The program's own queue, which the reads of Files.h wait for.
    FileWriteQueue& queue = FileWriteQueue::Shared();
    const std::uint64_t finishedBefore = queue.Finished();
    queue.SetBackground(true);
    HeldTarget good(queue, target);
    HeldTarget bad(queue, missing);
    WriteFailure failure;
    std::string text = "new";
    std::string lost = "lost";
    EXPECT_EQ(queue.Submit(bad.target, lost, failure), FileWriteQueue::Outcome::Queued);
    EXPECT_EQ(queue.Submit(good.target, text, failure), FileWriteQueue::Outcome::Queued);
    // A frame under way is not in the files; a read waits for the frames
    // ended before it. One frame: the good file fails with the bad one.
    EXPECT_EQ(ReadAllText(target), std::optional<std::string>("old"));
    queue.CommitFrame(false);
    EXPECT_EQ(ReadAllText(target), std::optional<std::string>("old"));
    EXPECT_EQ(queue.TakeResult(bad.target, failure), std::optional<bool>(false));
    EXPECT_EQ(failure.step, "creating");
    EXPECT_NE(failure.message.find(missing.string()), std::string::npos) << failure.message;
    EXPECT_EQ(queue.TakeResult(good.target, failure), std::optional<bool>(false));
    EXPECT_EQ(FileContent(target), "old") << "no part of a frame lands";
    EXPECT_FALSE(Exists(missing.parent_path()));
    EXPECT_EQ(queue.Finished() - finishedBefore, 2u);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Wallet data.json"}) << "no temporary file is left";

    // Turned off, the queue writes before Submit returns.
    queue.SetBackground(false);
    text = "at once";
    EXPECT_EQ(queue.Submit(good.target, text, failure), FileWriteQueue::Outcome::Written);
    EXPECT_EQ(FileContent(target), "at once");
}

// The texts of one frame land together or not at all; frames the writer
// has not started are merged (the newest text of each file winning), and a
// text of a frame not yet ended never lands.
TEST(FileWriteQueue, AFrameLandsWholeAndOnlyOnceEnded) {
    TempFolder folder;
    const auto wallet = folder / "Wallet data.json";
    const auto main = folder / "saves.json";
    FileWriteQueue queue;
    queue.SetBackground(true);
    HeldTarget walletTarget(queue, wallet);
    HeldTarget mainTarget(queue, main);
    WriteFailure failure;
    const auto submit = [&](HeldTarget& held, std::string text) {
        EXPECT_EQ(queue.Submit(held.target, text, failure), FileWriteQueue::Outcome::Queued);
    };
    for (int frame = 1; frame <= 50; ++frame) {
        submit(walletTarget, "wallet " + std::to_string(frame));
        if (frame % 2 == 0) submit(mainTarget, "main " + std::to_string(frame));
        queue.CommitFrame(frame == 50);
    }
    submit(walletTarget, "wallet of a frame under way");
    queue.WaitForWrites();
    EXPECT_EQ(FileContent(wallet), "wallet 50");
    EXPECT_EQ(FileContent(main), "main 50");
    const std::uint64_t last = queue.CommitFrame(true);
    queue.WaitForCommit(last, true);
    EXPECT_EQ(FileContent(wallet), "wallet of a frame under way");
    EXPECT_EQ(SortedNames(folder), (std::vector<std::string>{"Wallet data.json", "saves.json"}));
}

}  // namespace
}  // namespace engine::io::testing
