/*
 * Checks the path of a command from text to handler: the registry splits a line, picks an overload
 * by its argument count, converts the words and reports an outcome. The script tests parse timed
 * lines and play them by ticking a runner, and the last test feeds lines through a pipe. Handlers
 * write what they received into local variables, so the tests see both whether a handler ran and
 * with what.
 */
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "shell/debug/CommandScript.h"
#include "shell/debug/DebugCommandRegistry.h"
#include "shell/debug/StandardInputCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

namespace debugtest {
// The gap makes Pine's value 2 while its position is 1, so mixing up the two would show.
enum class EWood { Oak = 0, Pine = 2 };
POPPET_ENUM(EWood, Oak, Pine)
}  // namespace debugtest

namespace {

using game::DebugCommandOutcome;
using game::DebugCommandRegistry;

TEST(DebugConsole, TypedArgumentsAreReadStrictly) {
    DebugCommandRegistry registry;
    std::string got;
    registry.AddCommand<int>("i", "", std::function<void(int)>([&](int v) { got = std::to_string(v); }));
    registry.AddCommand<unsigned int>("u", "", std::function<void(unsigned)>([&](unsigned v) { got = std::to_string(v); }));
    registry.AddCommand<std::int64_t>("l", "", std::function<void(std::int64_t)>([&](std::int64_t v) { got = std::to_string(v); }));
    registry.AddCommand<float>("f", "", std::function<void(float)>([&](float v) { got = std::to_string(v); }));
    registry.AddCommand<bool>("b", "", std::function<void(bool)>([&](bool v) { got = v ? "true" : "false"; }));
    registry.AddCommand<std::string>("s", "", std::function<void(std::string)>([&](std::string v) { got = v; }));
    registry.AddCommand<debugtest::EWood>("e", "", std::function<void(debugtest::EWood)>([&](debugtest::EWood v) {
        got = std::to_string(static_cast<int>(v));
    }));
    struct Case {
        const char* line;
        const char* value;  // null: refused
    };
    // The numbers sit at the edges of their types: 2147483647 is the largest int, so 2147483648 is
    // refused, and 1e999 is beyond a float. An unsigned value takes no minus even for -0, while an
    // int takes a plus. Booleans ignore case, but enum names do not, and the number 2 is refused
    // although it is Pine's value.
    const Case cases[] = {
        {"i 42", "42"},
        {"i -7", "-7"},
        {"i +5", "5"},
        {"i 3.5", nullptr},
        {"i 2147483648", nullptr},
        {"i 12abc", nullptr},
        {"i --1", nullptr},
        {"u 4294967295", "4294967295"},
        {"u -1", nullptr},
        {"u -0", nullptr},
        {"u 4294967296", nullptr},
        {"l -9223372036854775808", "-9223372036854775808"},
        {"l 9223372036854775808", nullptr},
        {"f 1.5", "1.500000"},
        {"f -2e3", "-2000.000000"},
        {"f 1e999", nullptr},
        {"f nan", nullptr},
        {"f 1,5", nullptr},
        {"b TRUE", "true"},
        {"b 0", "false"},
        {"b yes", nullptr},
        {"s \"two words\"", "two words"},
        {"s \"say \\\"hi\\\"\"", "say \"hi\""},
        {"e Pine", "2"},
        {"e pine", nullptr},
        {"e 2", nullptr},
    };
    for (const Case& c : cases) {
        // Reset for each line, so a value left by the line before cannot pass for a result, and a
        // refused line proves that its handler was not called.
        got = "<not run>";
        // A fresh capture for each line lets the check below ask for exactly one error.
        engine::log::Capture capture;
        const DebugCommandOutcome outcome = registry.Execute(c.line);
        if (c.value != nullptr) {
            EXPECT_EQ(outcome, DebugCommandOutcome::Ran) << c.line;
            EXPECT_EQ(got, c.value) << c.line;
        } else {
            EXPECT_EQ(outcome, DebugCommandOutcome::BadArguments) << c.line;
            EXPECT_EQ(got, "<not run>") << c.line;
            EXPECT_EQ(capture.Errors().size(), 1u) << c.line;
        }
    }
}

TEST(DebugConsole, OverloadsArePickedByArgumentCount) {
    DebugCommandRegistry registry;
    std::vector<std::string> ran;
    registry.AddCommand<>("grid.upgrade", "Upgrade grid.", std::function<void()>([&] { ran.push_back("once"); }));
    registry.AddCommand<int>("grid.upgrade", "Upgrade grid x times",
                             std::function<void(int)>([&](int x) { ran.push_back("x" + std::to_string(x)); }));
    // Unlike the typed commands, this form takes any number of words: below it runs with two and
    // with none.
    registry.Add("echo", "Echo the words.", [&](const std::vector<std::string>& words) {
        std::string joined;
        for (const auto& w : words) joined += "[" + w + "]";
        ran.push_back(joined);
    });
    // The exception must not leave Execute; it comes back as the outcome Failed.
    registry.AddCommand<int>("thrower", "", std::function<void(int)>([](int) { throw std::runtime_error("boom"); }));

    engine::log::Capture capture;
    struct Case {
        const char* line;
        DebugCommandOutcome outcome;
    };
    // Spaces around and between words do not count, a quoted part is one word, and a quote left
    // open is refused before echo runs.
    const Case cases[] = {
        {"grid.upgrade", DebugCommandOutcome::Ran},
        {"  grid.upgrade   3 ", DebugCommandOutcome::Ran},
        {"grid.upgrade 1 2", DebugCommandOutcome::BadArguments},
        {"echo a \"b c\"", DebugCommandOutcome::Ran},
        {"echo", DebugCommandOutcome::Ran},
        {"unknown.command", DebugCommandOutcome::Unknown},
        {"   ", DebugCommandOutcome::Empty},
        {"echo \"open", DebugCommandOutcome::BadArguments},
        {"thrower 1", DebugCommandOutcome::Failed},
    };
    for (const Case& c : cases) EXPECT_EQ(registry.Execute(c.line), c.outcome) << c.line;
    // The refused lines leave no entry. The empty string at the end is echo called without words.
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "x3", "[a][b c]", ""}));
    // The error for the call with two arguments lists the forms that exist.
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "grid.upgrade, grid.upgrade <int>"));

    // The same name with the same count again is refused; the first stays.
    registry.AddCommand<int>("grid.upgrade", "again", std::function<void(int)>([&](int) { ran.push_back("again"); }));
    registry.Execute("grid.upgrade 1");
    // An entry of x1 shows that the first handler for one int still answers.
    EXPECT_EQ(ran.back(), "x1");
    EXPECT_EQ(registry.Overloads("grid.upgrade").size(), 2u);
    EXPECT_NE(registry.HelpText().find("grid.upgrade <int>: Upgrade grid x times"), std::string::npos);
    EXPECT_TRUE(registry.Remove("grid.upgrade"));
    // Unknown, and not BadArguments, shows that both overloads went; with the int one left, the
    // name would still be found.
    EXPECT_EQ(registry.Execute("grid.upgrade"), DebugCommandOutcome::Unknown);
}

TEST(CommandScript, LinesRunAtTheirFramesAndActionsGoToTheirHandlers) {
    engine::log::Capture capture;
    // Three lines are errors: one starts with no number, one has frame 0 where frames begin at 1,
    // and one has no command. The comment and the empty line are skipped without an error.
    auto lines = game::ParseCommandScript(
        "# a comment\n\n3 gold.add 10\n1 tap 540 960\nx broken\n3 rc.ignore true\n0 too.early\n2\n", "test.script");
    EXPECT_EQ(capture.Errors().size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    // The lines come back sorted by frame, and the two for frame 3 keep their order in the script.
    EXPECT_EQ(lines[0].frame, 1);
    EXPECT_EQ(lines[2].command, "rc.ignore true");

    std::vector<std::string> ran;
    game::CommandScriptRunner runner(lines, [&](std::string_view line) { ran.emplace_back(line); });
    runner.AddAction("tap", [&](const std::vector<std::string>& args) { ran.push_back("tap@" + args.at(0)); });
    engine::FrameTime time;
    for (time.frameCount = 1; time.frameCount <= 2; ++time.frameCount) runner.Tick(time);
    EXPECT_EQ(ran, (std::vector<std::string>{"tap@540"}));
    // Jumping from frame 2 to 5 passes over frame 3; its lines run late instead of being lost.
    time.frameCount = 5;
    runner.Tick(time);
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(ran, (std::vector<std::string>{"tap@540", "gold.add 10", "rc.ignore true"}));
}

TEST(StandardInputCommands, CompleteLinesAreRunAndTheEndOfInputStopsReading) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<std::string> ran;
    game::StandardInputCommands input([&](std::string_view line) { ran.emplace_back(line); }, fds[0]);
    // The writing end is still open and the pipe is empty, so a read that blocked would hang the
    // test here.
    input.Tick({});  // nothing has arrived: it does not wait
    EXPECT_TRUE(ran.empty());
    // This covers both line endings and a last piece with no ending. That piece must be kept until
    // the rest arrives, so that "level." and "up" make one command.
    const std::string text = "help\r\ngold.add 5\nlevel.";
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    input.Tick({});
    EXPECT_EQ(ran, (std::vector<std::string>{"help", "gold.add 5"}));
    ASSERT_EQ(::write(fds[1], "up\n", 3), 3);
    ::close(fds[1]);
    // With the writing end closed, the first tick can take the bytes that remain and the second
    // can meet the end of input.
    input.Tick({});
    input.Tick({});
    EXPECT_TRUE(input.Closed());
    EXPECT_EQ(ran.back(), "level.up");
    ::close(fds[0]);
}

}  // namespace
