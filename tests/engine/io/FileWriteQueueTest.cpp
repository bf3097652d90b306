#include "engine/io/FileWriteQueue.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::io::testing {
namespace {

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
    // A read of a file waits for what was handed over before it.
    EXPECT_EQ(ReadAllText(target), std::optional<std::string>("new"));
    queue.WaitForWrites();
    EXPECT_EQ(queue.TakeResult(good.target, failure), std::optional<bool>(true));
    EXPECT_EQ(queue.TakeResult(bad.target, failure), std::optional<bool>(false));
    EXPECT_EQ(failure.step, "creating");
    EXPECT_NE(failure.message.find(missing.string()), std::string::npos) << failure.message;
    EXPECT_FALSE(Exists(missing.parent_path()));
    EXPECT_EQ(queue.Finished() - finishedBefore, 2u);

    // Turned off, the queue writes before Submit returns.
    queue.SetBackground(false);
    text = "at once";
    EXPECT_EQ(queue.Submit(good.target, text, failure), FileWriteQueue::Outcome::Written);
    EXPECT_EQ(FileContent(target), "at once");
}

}  // namespace
}  // namespace engine::io::testing
