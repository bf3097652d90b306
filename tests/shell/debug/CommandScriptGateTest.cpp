/*
 * Plays a small command script against gates that hold lines back until the game can take them.
 * Each test changes what is known or ready between frames and compares the list of lines that ran,
 * so order and timing are checked together. A held line also blocks those after it, and once it is
 * released the lines already due run in the same tick.
 */
#include "engine/log/Log.h"
#include "shell/debug/CommandScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A script whose first command is registered only later (as the game's
// commands are once the game scene is up), played frame by frame.
class CommandScriptGateTest : public testing::Test {
protected:
    void SetUp() override {
        runner = std::make_unique<game::CommandScriptRunner>(
            game::ParseCommandScript("1 unit.spawn 3 1\n1 tap 10 20\n2 help\n40 help\n", "gate.script"),
            [this](std::string_view line) { ran.emplace_back(line); });
        runner->AddAction("tap", [this](const std::vector<std::string>& args) { ran.push_back("tap " + args.at(0)); });
        runner->SetCommandGate([this](std::string_view name) { return known.contains(std::string(name)); }, 2.0);
    }

    // Plays frames of 1/10 s up to the given frame.
    void PlayTo(std::int64_t frame) {
        while (time.frameCount < frame) {
            ++time.frameCount;
            // The longest wait is measured in time, not in frames, so both have to advance
            // together.
            time.unscaledTime += 0.1;
            runner->Tick(time);
        }
    }

    // Since help is known from the start, only the order of the script can hold its line back.
    std::set<std::string> known{"help"};
    std::vector<std::string> ran;
    engine::FrameTime time;
    std::unique_ptr<game::CommandScriptRunner> runner;
};

TEST_F(CommandScriptGateTest, ALineWaitsForItsCommandAndTheLinesAfterItWaitWithIt) {
    engine::log::Capture capture;
    PlayTo(10);
    EXPECT_TRUE(ran.empty()) << "nothing overtakes the waiting line";
    EXPECT_TRUE(runner->Waiting());

    known.insert("unit.spawn");
    PlayTo(11);
    EXPECT_EQ(ran, (std::vector<std::string>{"unit.spawn 3 1", "tap 10", "help"}));
    EXPECT_FALSE(runner->Waiting());
    PlayTo(40);
    EXPECT_TRUE(runner->Finished());
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(CommandScriptGateTest, ACommandThatNeverComesRunsAfterTheLongestWaitWithAnError) {
    engine::log::Capture capture;
    // Frame 1 comes at 0.1 s, so 1.9 s have passed at frame 20 and 2.1 s at frame 22. Frame 21
    // falls on the limit itself, where summed tenths may land on either side, and is not checked.
    PlayTo(20);
    EXPECT_TRUE(ran.empty());
    PlayTo(22);  // two seconds of frames have passed since frame 1
    EXPECT_EQ(ran, (std::vector<std::string>{"unit.spawn 3 1", "tap 10", "help"}));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors().front().find("\"unit.spawn\""), std::string::npos);
    EXPECT_NE(capture.Errors().front().find("line 1"), std::string::npos);
}

TEST_F(CommandScriptGateTest, AnActionWaitsForTheActionGateAsACommandWaitsForItsCommand) {
    bool gameUp = false;
    runner->SetActionGate([&gameUp] { return gameUp; });
    // The command gate from SetUp still applies, so unit.spawn must be known for the script to
    // reach the tap.
    known.insert("unit.spawn");
    engine::log::Capture capture;
    PlayTo(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"unit.spawn 3 1"})) << "the tap and the line after it wait";
    EXPECT_TRUE(runner->Waiting());

    gameUp = true;
    PlayTo(6);
    EXPECT_EQ(ran, (std::vector<std::string>{"unit.spawn 3 1", "tap 10", "help"}));
    EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace
