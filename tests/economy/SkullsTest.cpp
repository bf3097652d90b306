/*
 * Checks the skull counter: grants up to a cap of 50, spending, refusals and its own save file.
 * Most tests write that file first and load the service directly, while the first-start test lets
 * a save run do the loading. A successful grant raises the save event and then the change event,
 * which the fixture records in one shared journal so that their order can be compared. Refused
 * operations return or log an error and leave both count and journal untouched.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/skulls/SkullsService.h"

#include <climits>

namespace game::testing {
namespace {

class SkullsTest : public EconomyTest {
protected:
    // Skulls loaded from a file holding `count`, their events written to `journal`.
    std::shared_ptr<SkullsService> SkullsHolding(std::int32_t count) {
        // The file must exist before Load, which reads the starting count from it. This also
        // allows a start above the cap.
        WriteJson("Skulls saved data", Json{{"number", count}});
        auto skulls = std::make_shared<SkullsService>();
        skulls->Construct(nullptr);
        connections += skulls->OnSaveData.Subscribe([this](ISavedData<SkullsData>&) { journal.push_back("save"); });
        connections += skulls->OnDataChanged.Subscribe([this] { journal.push_back("changed"); });
        skulls->Load();
        return skulls;
    }

    std::vector<std::string> journal;
};

TEST_F(SkullsTest, GrantsFillUpToTheCapUnlessTheyGoOverIt) {
    struct Case {
        std::int32_t start;
        std::int32_t added;
        bool isOverLimit;
        std::int32_t expected;
    };
    // 45 + 10 stops at 50 unless the limit may be passed, which gives 55. A count already at 55 is
    // not cut back to 50 by an ordinary grant, and grants that change nothing still raise both
    // events.
    const Case cases[] = {
        {45, 10, false, 50}, {45, 10, true, 55}, {55, 10, false, 55}, {0, 0, false, 0}, {50, 5, false, 50},
    };
    for (const Case& c : cases) {
        // Cleared before loading and not after it, so the comparison below also proves that
        // loading raises neither event.
        journal.clear();
        auto skulls = SkullsHolding(c.start);
        skulls->AddSkulls(c.added, c.isOverLimit);
        EXPECT_EQ(skulls->GetSkullsNumber(), c.expected) << c.start << " + " << c.added;
        EXPECT_EQ(journal, (std::vector<std::string>{"save", "changed"})) << "every grant rewrites the file, saved first";
    }
}

TEST_F(SkullsTest, SpendsAndRefusalsLogTheirMessages) {
    auto skulls = SkullsHolding(30);
    engine::log::Capture capture;

    // One more than the balance is refused as a whole; nothing is spent in part.
    EXPECT_FALSE(skulls->TrySpendSkulls(31));
    EXPECT_EQ(skulls->GetSkullsNumber(), 30);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Not enough skulls"));
    EXPECT_FALSE(skulls->TrySpendSkulls(-1));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "The number of spended skulls cannot be less than 0"));
    skulls->AddSkulls(-1, true);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "The number of added skulls cannot be less than 0"));
    // 30 + INT_MAX does not fit in 32 bits. Permission to pass the cap does not lift this bound.
    skulls->AddSkulls(INT_MAX, true);
    EXPECT_EQ(skulls->GetSkullsNumber(), 30) << "an over-limit grant the count cannot hold is refused";
    EXPECT_TRUE(journal.empty());

    // Spending the whole balance is allowed, and so is spending 0 from an empty one.
    EXPECT_TRUE(skulls->TrySpendSkulls(30));
    EXPECT_TRUE(skulls->TrySpendSkulls(0));
    EXPECT_EQ(skulls->GetSkullsNumber(), 0);
    EXPECT_TRUE(skulls->HasSkulls(0));
}

TEST_F(SkullsTest, FirstStartHoldsNoSkullsAndTheFileKeepsOneKey) {
    auto run = NewRun();
    auto skulls = std::make_shared<SkullsService>();
    skulls->Construct(run->save);
    int loaded = 0;
    connections += skulls->OnLoadingFinished.Subscribe([&] { ++loaded; });
    run->Step();

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(skulls->GetSkullsNumber(), 0);
    EXPECT_EQ(skulls->GetMaxSkullNumber(), 50);
    // Loading defaults creates no file. The first grant writes it at once, without another step of
    // the run.
    EXPECT_FALSE(FileExists("Skulls saved data"));
    skulls->AddSkulls(12, false);
    EXPECT_EQ(ReadJson("Skulls saved data"), (Json{{"number", 12}}));
}

}  // namespace
}  // namespace game::testing
