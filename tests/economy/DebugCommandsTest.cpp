/*
 * Registers the economy debug commands against real wallet, skulls, booster and energy services
 * and checks what each command changes. RecordingRegistry stands in for the game's command
 * registry: it keeps the handlers it is given, and Run calls one by name with text parameters.
 * Input that a command refuses must leave the service as it was. Warnings and messages are read
 * back through a log capture.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/boosters/BoosterService.h"
#include "economy/debug/EconomyDebugCommands.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"

namespace game::testing {
namespace {

class RecordingRegistry final : public IDebugCommandRegistry {
public:
    struct Command {
        std::string name;
        std::string help;
        Handler handler;
    };
    // Appends, so the list keeps the order of registration that the first test compares.
    void Add(const std::string& name, const std::string& help, Handler handler) override {
        commands.push_back({name, help, std::move(handler)});
    }
    void Run(const std::string& name, const std::vector<std::string>& parameters) {
        for (const Command& command : commands) {
            if (command.name == name) return command.handler(parameters);
        }
        // Reached only when no name matched, so a mistyped command fails the test instead of doing
        // nothing.
        FAIL() << "no command " << name;
    }
    std::vector<Command> commands;
};

// Builds the services without save services and loads them directly, so a test starts from their
// default amounts.
class DebugCommandsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        wallet = std::make_shared<WalletService>();
        wallet->Construct(nullptr, nullptr, &remote);
        wallet->Load();
        skulls = std::make_shared<SkullsService>();
        skulls->Construct(nullptr);
        skulls->Load();
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        energy = std::make_shared<PlayerEnergy>();
        // Energy takes the booster service by reference, so that service has to exist first.
        energy->Construct(bus, *boosters, &remote);
        energy->SetSaveData(&energyRecord);
        energy->Initialize(EnergyServiceSettings{}, true);
        // The commands receive plain pointers while the fixture keeps ownership. The fourth
        // service is left null, which is the case "level.up" meets at the end of the last test.
        RegisterEconomyDebugCommands(registry, {wallet.get(), skulls.get(), boosters.get(), nullptr, energy.get()});
    }

    RecordingRegistry registry;
    std::shared_ptr<WalletService> wallet;
    std::shared_ptr<SkullsService> skulls;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<PlayerEnergy> energy;
    energy::data::PlayerEnergy energyRecord;
};

TEST_F(DebugCommandsTest, TheCommandsAreRegisteredInOrderWithTheirHelp) {
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& command : registry.commands) listed.emplace_back(command.name, command.help);
    // Names, help texts and order are all compared, so a reworded help text has to be changed here
    // too.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::string>>{
                          {"crystal.add", "Add x crystals to wallet"},
                          {"crystal.set", "Set the crystal amount."},
                          {"gold.add", "Add x gold to wallet"},
                          {"booster.add", "Add x type booster with y value and z time"},
                          {"booster.remove", "Remove booster with x Id"},
                          {"level.up", "Call the \"level up\" for player."},
                          {"level.set", "Set level for player."},
                          {"energy.spendAll", "Spend all energy."},
                          {"skulls.add", "Add x skulls to wallet"},
                      }));
}

TEST_F(DebugCommandsTest, CommandsActOnTheirServices) {
    engine::log::Capture capture;
    // The wallet starts with 20 crystals, so adding 5 gives 25.
    registry.Run("crystal.add", {"5"});
    EXPECT_EQ(wallet->Crystal(), 25);
    registry.Run("crystal.set", {"0"});
    EXPECT_EQ(wallet->Crystal(), 0);
    registry.Run("crystal.set", {"7"});
    registry.Run("crystal.set", {"-3"});
    EXPECT_EQ(wallet->Crystal(), 7) << "a negative amount is refused before the crystals are taken";
    registry.Run("gold.add", {"1.5"});
    EXPECT_EQ(wallet->Gold(), engine::LargeNumber(1.5));
    // Neither "nan" nor a second parameter is accepted, so the gold stays at 1.5.
    registry.Run("gold.add", {"nan"});
    registry.Run("gold.add", {"1", "2"});
    EXPECT_EQ(wallet->Gold(), engine::LargeNumber(1.5));

    // The parameters are kind, value and seconds, so value and time stand the other way round than
    // in BoosterInitParams.
    registry.Run("booster.add", {"ClickBooster", "2", "30"});
    ASSERT_EQ(boosters->GetBoostersBy(EBoosterType::ClickBooster, false).size(), 1u);
    const Booster* click = boosters->GetBoostersBy(EBoosterType::ClickBooster, false)[0];
    EXPECT_FLOAT_EQ(click->Value(), 2.0f);
    EXPECT_FLOAT_EQ(click->TargetTime(), 30.0f);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "ClickBooster booster created with id " + click->Id()));
    registry.Run("booster.add", {"NoSuchKind", "2", "30"});
    // The id is copied into the parameter list before the handler runs, so the removal does not
    // depend on the booster's own string.
    registry.Run("booster.remove", {click->Id()});
    EXPECT_TRUE(boosters->IsBoosterTypeFree(EBoosterType::ClickBooster));

    registry.Run("energy.spendAll", {});
    EXPECT_EQ(energy->Energy(), 0);
    // 60 skulls end up as 50, the most the service holds here.
    registry.Run("skulls.add", {"60"});
    EXPECT_EQ(skulls->GetSkullsNumber(), 50);
    // A negative amount is refused rather than subtracted.
    registry.Run("skulls.add", {"-1"});
    EXPECT_EQ(skulls->GetSkullsNumber(), 50);

    registry.Run("level.up", {});
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "\"level.up\" has no service"));
    // Only a lower bound: it covers refused input such as "-3", "nan" and "NoSuchKind" together
    // with the missing level service.
    EXPECT_GE(capture.Warnings().size(), 4u);
}

}  // namespace
}  // namespace game::testing
