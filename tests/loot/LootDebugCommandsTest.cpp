/*
 * Runs the loot and artifact debug commands as typed text through a registry, then checks the
 * outcome, the log and the resulting state. The fixture loads the services first and registers the
 * commands on top of them. A refused value still counts as Ran, with the refusal found in the log,
 * whereas BadArguments is returned for a count such as -3.
 */
#include "tests/loot/LootTestSupport.h"

#include "engine/log/Log.h"
#include "loot/LootDebugCommands.h"
#include "shell/debug/DebugCommandRegistry.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::log::Level;

class LootCommandsTest : public LootTest {
protected:
    void SetUp() override {
        LootTest::SetUp();
        service->Load();
        LoadArtifacts();
        // The lambdas read the fixture's pointers when called, so a service replaced later is the
        // one they return.
        names = RegisterLootDebugCommands(
            registry, [this] { return artifacts.get(); }, [this] { return service.get(); });
    }

    DebugCommandRegistry registry;
    std::vector<std::string> names;
};

// Each command's log line or warning, and what it changed.
TEST_F(LootCommandsTest, CommandsLogTheirLines) {
    struct Case {
        const char* line;
        Level level;
        const char* logged;
    };
    // The rows share one fixture and their order matters: loot.show lists 4 candles because an
    // earlier row added them.
    const Case cases[] = {
        {"artefact.showTypes", Level::Info, "ItemType - MaxLevel;\nDemonicBook - 2;"},
        {"artefact.showTypes", Level::Info, "MagicBall - 2;"},
        {"artefact.set MagicBall 2", Level::Info, "MagicBall now is 2 level!"},
        {"artefact.set NullObject 1", Level::Warning, "Table item type is not valid"},
        {"artefact.set DemonicBook 3", Level::Warning, "Table item level is not valid"},
        {"artefact.set DemonicBook -1", Level::Warning, "Table item level is not valid"},
        {"loot.add candle 4", Level::Info, ""},
        {"loot.add dragon 4", Level::Error, "Id: \"dragon\" is not exist!"},
        {"loot.show", Level::Info, "Loot inventory:\ncandle: 4"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps a message of an earlier command from satisfying a
        // later check.
        engine::log::Capture capture;
        EXPECT_EQ(registry.Execute(c.line), DebugCommandOutcome::Ran) << c.line;
        if (*c.logged != '\0') {
            EXPECT_TRUE(capture.Contains(c.level, c.logged)) << c.line;
        }
    }
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::MagicBall), 2);
    // Still 0, as both attempts on this artifact, 3 and -1, were refused.
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), 0);
    EXPECT_EQ(inventory->GetLootNum("candle"), 4u);
}

// "loot.add.all" adds 100 or the given count of every id; "loot.spend.all"
// empties the inventory, which "loot.show" then lists as nothing.
TEST_F(LootCommandsTest, AddAllAndSpendAll) {
    EXPECT_EQ(registry.Execute("loot.add.all"), DebugCommandOutcome::Ran);
    EXPECT_EQ(registry.Execute("loot.add.all 5"), DebugCommandOutcome::Ran);
    // The two calls add up: 100 by default plus the given 5.
    for (const LootItem& item : list->Items()) EXPECT_EQ(inventory->GetLootNum(item.id), 105u) << item.id;
    EXPECT_EQ(registry.Execute("loot.spend.all"), DebugCommandOutcome::Ran);
    // Opened after the spending, so that command's own messages stay out of the capture.
    engine::log::Capture capture;
    registry.Execute("loot.show");
    EXPECT_EQ(capture.Messages(Level::Info).back(), "Loot inventory:\n");
    EXPECT_EQ(registry.Execute("loot.add candle -3"), DebugCommandOutcome::BadArguments);
}

}  // namespace
}  // namespace game::testing
