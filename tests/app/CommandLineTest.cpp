/*
 * Checks that ParseCommandLine turns an argument list into either filled options or an error text,
 * and that UsageText names the default data folder. No game is started: the cases call the two
 * functions directly and read the result. Options the arguments leave out keep their defaults.
 */
#include "app/CommandLine.h"
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--step", "0.05", "--data-dir", "/tmp/x",
                                            "--script", "s.txt", "--screenshot", "shot.png", "--seed", "42",
                                            "--assets", "/opt/poppet/assets"});
    // A refusal ends the test here, as the checks below read through the options.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_DOUBLE_EQ(r.options->step, 0.05);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->script, "s.txt");
    EXPECT_EQ(r.options->screenshot, "shot.png");
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->assets, "/opt/poppet/assets");
}

TEST(CommandLine, DefaultsToSixtyFramesASecondWithAWindow) {
    const ParseResult r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    // The frame limit stays unset, not zero, when none is given.
    EXPECT_FALSE(r.options->frames);
    EXPECT_DOUBLE_EQ(r.options->step, 1.0 / 60.0);
}

TEST(CommandLine, AsksForTheVersionOnlyWhenTold) {
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options->version);
    const ParseResult r = ParseCommandLine({"--version"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->version);
    // The version option does not cut parsing short: an unknown option after it still refuses the
    // line.
    EXPECT_FALSE(ParseCommandLine({"--version", "--wat"}).options);
}

TEST(CommandLine, RefusesBadValues) {
    // A number must parse to its end, so 5x is refused though it starts with 5; an option left
    // without its value is refused too.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},         {"--frames", "-3"}, {"--frames", "ten"}, {"--step", "0"},  {"--step", "nan"},
        {"--step", "1e9"},    {"--seed", "-1"},   {"--data-dir"},      {"--wat"},        {"--frames", "5x"},
        {"--assets"},         {"--assets", ""},
    };
    for (const auto& args : bad) {
        const ParseResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

// The help says where the saves go when no folder is given.
TEST(CommandLine, TheHelpNamesTheDefaultDataFolder) {
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("$XDG_DATA_HOME/poppet"), std::string::npos) << usage;
    EXPECT_NE(usage.find(engine::io::DefaultPersistentDataPath().string()), std::string::npos) << usage;
}

}  // namespace
}  // namespace app
