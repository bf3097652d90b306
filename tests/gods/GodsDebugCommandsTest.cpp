/*
 * Runs the gods' console commands against a freshly loaded new game and checks the resulting gods
 * and whether anything was logged as a warning or error. Each case lists command lines, which go
 * through a fake registry to the handlers registered for the service, followed by a check on the
 * fixture. Commands count gods from 1, while the checks use service indices from 0.
 */
#include "gods/GodsDebugCommands.h"
#include "tests/gods/GodsTestSupport.h"

#include <map>

namespace game::testing {
namespace {

// The console's list: the last handler registered under each name.
class FakeRegistry final : public IDebugCommandRegistry {
public:
    void Add(const std::string& name, const std::string& help, Handler handler) override {
        helps[name] = help;
        handlers[name] = std::move(handler);
    }
    // A name that was never registered makes at() throw, so a misspelled command fails the test
    // instead of passing silently.
    void Run(const std::string& name, const std::vector<std::string>& parameters) { handlers.at(name)(parameters); }

    std::map<std::string, std::string> helps;
    std::map<std::string, Handler> handlers;
};

TEST_F(GodsTest, TheGodCommandsNameGodsFromOneAndRefuseWhatTheyCannotTake) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<std::string>>> lines;
        std::function<void(GodsTest&)> check;
        // True when at least one line of the case must log a warning or an error. Adjusting a
        // number below one and ignoring a lower level are expected to stay silent.
        bool warnedOrRefused;
    };
    // With two gods, "2" is index 1, "0" is raised to the first god and "3" is the first number
    // that names nobody.
    const std::vector<Case> cases = {
        {"a god opened by its number", {{"character.open", {"2"}}},
         [](GodsTest& t) { EXPECT_TRUE(t.gods->CharacterIsOpened(1)); }, false},
        {"a number below one names the first god", {{"character.open", {"0"}}},
         [](GodsTest& t) { EXPECT_TRUE(t.gods->CharacterIsOpened(0)); }, false},
        {"a number past the list names no god",
         {{"character.open", {"9"}}, {"character.setLevel", {"9", "7"}}, {"character.setSkillPoints", {"3", "4"}},
          {"character.reset", {"9"}}, {"character.upgradeSkill", {"9", "Influence"}}},
         [](GodsTest& t) {
             // Going through all gods shows that an invalid number did not fall back to some other
             // god: each is still closed, at level 1 and without points.
             for (int index = 0; index < t.gods->CharacterCount(); ++index) {
                 EXPECT_FALSE(t.gods->CharacterIsOpened(index)) << index;
                 EXPECT_EQ(t.gods->GetCharacterByIndex(index)->level, 1) << index;
                 EXPECT_EQ(t.gods->GetCharacterByIndex(index)->skillPoints, 0) << index;
             }
         },
         true},
        {"a level never goes down", {{"character.setLevel", {"1", "6"}}, {"character.setLevel", {"1", "2"}}},
         [](GodsTest& t) { EXPECT_EQ(t.gods->GetCharacterByIndex(0)->level, 6); }, false},
        {"negative points are refused", {{"character.setSkillPoints", {"1", "-4"}}},
         [](GodsTest& t) { EXPECT_EQ(t.gods->GetCharacterByIndex(0)->skillPoints, 0); }, true},
        {"an unreadable number changes nothing", {{"character.setLevel", {"1", "ten"}}},
         [](GodsTest& t) { EXPECT_EQ(t.gods->GetCharacterByIndex(0)->level, 1); }, true},
        {"a skill raised with the god's points",
         {{"character.open", {"1"}}, {"character.setSkillPoints", {"1", "3"}}, {"character.upgradeSkill", {"1", "Influence"}}},
         [](GodsTest& t) {
             // The first Influence level costs 1 of the 3 points and blesses one grid cell.
             EXPECT_EQ(t.Skill(0, EMetaSkillType::Influence)->level, 1);
             EXPECT_EQ(t.gods->GetCharacterByIndex(0)->skillPoints, 2);
             EXPECT_EQ(t.cells->CellCount("Aurora"), 1);
         },
         false},
        {"an unknown skill is refused", {{"character.upgradeSkill", {"1", "Juggling"}}},
         [](GodsTest& t) { EXPECT_EQ(t.gods->PointsSpentQuantityForCurrentGod(), 0); }, true},
        {"a skill without the points is not raised",
         {{"character.open", {"2"}}, {"character.upgradeSkill", {"2", "Destruction"}}},
         [](GodsTest& t) {
             // Boreas has 0 points against a first cost of 5. The refusal still leaves the god
             // named in the commands as the current one.
             EXPECT_EQ(t.Skill(1, EMetaSkillType::Destruction)->level, 0);
             EXPECT_EQ(t.gods->CurrentIndex(), 1);
         },
         true},
        {"the reset gives the points back",
         {{"character.open", {"1"}}, {"character.setSkillPoints", {"1", "3"}}, {"character.upgradeSkill", {"1", "Influence"}},
          {"character.reset", {"1"}}},
         [](GodsTest& t) {
             EXPECT_EQ(t.Skill(0, EMetaSkillType::Influence)->level, 0);
             // 2 points were left after the upgrade and the reset returns the 1 spent, so the god
             // is back at 3.
             EXPECT_EQ(t.gods->GetCharacterByIndex(0)->skillPoints, 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildGods();
        LoadGods();
        FakeRegistry registry;
        // The handlers get a plain pointer, which stays valid because the registry ends with this
        // case, before BuildGods replaces the service.
        MetaGameService* service = gods.get();
        RegisterGodsDebugCommands(registry, [service] { return service; });
        EXPECT_EQ(registry.helps.at("character.setLevel"), "Set level Y for character with index X");
        // Capturing starts after loading and registration, so their messages cannot count as a
        // refusal.
        engine::log::Capture log;
        for (const auto& [name, parameters] : c.lines) registry.Run(name, parameters);
        c.check(*this);
        EXPECT_EQ(log.Errors().size() + log.Warnings().size() > 0, c.warnedOrRefused);
    }
}

}  // namespace
}  // namespace game::testing
