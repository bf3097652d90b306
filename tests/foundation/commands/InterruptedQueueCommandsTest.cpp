/*
 * Checks that a command queue runs its commands in the order they were added, stops after the
 * first that reports no success, and keeps them for further runs until it is cleared. The test
 * commands write their names into a journal owned by the test, so comparing the journal shows both
 * which commands ran and in what order.
 */
#include "foundation/commands/InterruptedQueueCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace game {
namespace {

// A command that journals its runs and succeeds as told.
class StepCommand final : public ICommand {
public:
    StepCommand(std::string name, bool succeeds, std::vector<std::string>& journal)
        : name_(std::move(name)), succeeds_(succeeds), journal_(journal) {}
    void Execute() override {
        // The name is written whatever the outcome, so a failing command still appears in the
        // journal as the last one run.
        journal_.push_back(name_);
        succeeded_ = succeeds_;
    }
    bool IsSuccessfully() const override { return succeeded_; }

private:
    std::string name_;
    bool succeeds_;
    bool succeeded_ = false;
    // Held by reference, so the journal has to outlive the command; the tests declare it before
    // the queue.
    std::vector<std::string>& journal_;
};

TEST(InterruptedQueueCommands, StopsAtTheFirstCommandThatDidNotSucceed) {
    struct Case {
        std::vector<bool> outcomes;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{true, true, true}, {"0", "1", "2"}},
        {{false, true}, {"0"}},  // a failing condition never lets the show command run
        {{true, false, true}, {"0", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> journal;
        InterruptedQueueCommands queue;
        for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
            // The name is the position, so {true, false, true} leaves "0" and "1" in the journal
            // and "2" never runs.
            queue.Add(std::make_shared<StepCommand>(std::to_string(i), c.outcomes[i], journal));
        }
        queue.Execute();
        EXPECT_EQ(journal, c.ran);
    }
}

TEST(InterruptedQueueCommands, KeepsItsCommandsUntilCleared) {
    std::vector<std::string> journal;
    InterruptedQueueCommands queue;
    queue.Add(std::make_shared<StepCommand>("check", true, journal))
        .Add(std::make_shared<StepCommand>("show", true, journal))
        .Execute()
        .Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"check", "show", "check", "show"}));

    queue.Clear().Execute();
    EXPECT_EQ(journal.size(), 4u);

    // The capture has to exist before the null command is added, or the one expected error would
    // not be counted.
    engine::log::Capture capture;
    queue.Add(nullptr).Execute();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
}  // namespace game
