/*
 * Checks the wallet's gold and crystals: starting balance, grants, spending, refusals, saved data
 * and the floating texts shown for grants. Tests mostly load the wallet directly and record its
 * events in a journal, while the first test goes through save runs to prove what reaches the file.
 * An accepted change raises the update event, then the save event and, for gold, a further event;
 * a refused one raises none. Floating texts are requested only for grants that carry a screen
 * point, and a recording view service keeps those requests.
 */
#include "tests/economy/EconomyTestSupport.h"

#include "economy/wallet/WalletService.h"

#include <climits>

namespace game::testing {
namespace {

class RecordingIncomeViews final : public IIncomeViewService {
public:
    void SpawnIncomeView(const IncomeViewRequest& request) override { requests.push_back(request); }
    std::vector<IncomeViewRequest> requests;
};

class WalletTest : public EconomyTest {
protected:
    // A wallet loaded without a save service, its events written to `journal`.
    std::shared_ptr<WalletService> LoadedWallet(std::int32_t startCrystals = 20) {
        // Set before the wallet is constructed and loaded, because the starting crystals are taken
        // from the remote value when no saved wallet exists.
        remote.longs["start_crystals_amount"] = startCrystals;
        auto wallet = std::make_shared<WalletService>();
        wallet->Construct(&views, nullptr, &remote);
        connections += wallet->OnUpdated.Subscribe([this](const WalletData&) { journal.push_back("updated"); });
        connections += wallet->OnSaveData.Subscribe([this](ISavedData<WalletData>&) { journal.push_back("save"); });
        connections += wallet->GoldChanged.Subscribe([this] { journal.push_back("gold"); });
        wallet->Load();
        // Loading raises events of its own, so the journal is emptied here and holds only what the
        // test does next.
        journal.clear();
        return wallet;
    }

    RecordingIncomeViews views;
    std::vector<std::string> journal;
};

TEST_F(WalletTest, FirstStartHasTheStartingCrystalsAndWritesNothingUntilTheFirstChange) {
    auto run = NewRun();
    auto wallet = std::make_shared<WalletService>();
    wallet->Construct(nullptr, run->save, &remote);
    int updates = 0;
    connections += wallet->OnUpdated.Subscribe([&](const WalletData&) { ++updates; });
    run->Step();

    EXPECT_EQ(wallet->Crystal(), 20);
    EXPECT_TRUE(wallet->Gold().IsZero());
    // The load announces the balance once, so displays can fill in, but it does not create a file.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(FileExists("Wallet data"));

    // The second argument counts powers of one thousand, so 2.5 with magnitude 1 is 2500, the
    // value read back at the end.
    ASSERT_TRUE(wallet->TryAddGold(engine::LargeNumber(2.5, 1)));
    const Json saved = ReadJson("Wallet data");
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"gold", "crystal"}));
    EXPECT_EQ(Keys(saved["gold"]), (std::vector<std::string>{"coefficient", "magnitude"}));
    EXPECT_EQ(saved["gold"]["coefficient"], 2.5);
    EXPECT_EQ(saved["gold"]["magnitude"], 1);
    EXPECT_EQ(saved["crystal"], 20);

    run.reset();
    // Changed between the runs so that the two sources differ: 20 can come only from the file, 99
    // only from the starting amount.
    remote.longs["start_crystals_amount"] = 99;
    auto again = NewRun();
    auto reloaded = std::make_shared<WalletService>();
    reloaded->Construct(nullptr, again->save, &remote);
    again->Step();
    EXPECT_EQ(reloaded->Crystal(), 20) << "a saved wallet does not take the starting crystals again";
    EXPECT_EQ(reloaded->Gold(), engine::LargeNumber(2500));
}

TEST_F(WalletTest, ChangesRaiseTheirEventsInOrderAndRefusalsRaiseNothing) {
    auto wallet = LoadedWallet(5);
    struct Case {
        const char* name;
        std::function<bool(WalletService&)> operation;
        bool succeeds;
        std::vector<std::string> events;
    };
    // The cases share one wallet and depend on their order. Gold goes 0, 10, 6, so taking 7 fails;
    // crystals go 5, 8, 8, 0, so taking 8 empties them and taking 1 more fails. Adding 0 crystals
    // counts as a change and raises its events, while negative amounts are refused in both
    // directions.
    const std::vector<Case> cases = {
        {"add gold", [](WalletService& w) { return w.TryAddGold(10); }, true, {"updated", "save", "gold"}},
        {"subtract gold", [](WalletService& w) { return w.TrySubtractGold(4); }, true, {"updated", "save", "gold"}},
        {"subtract too much gold", [](WalletService& w) { return w.TrySubtractGold(7); }, false, {}},
        {"add negative gold", [](WalletService& w) { return w.TryAddGold(-1); }, false, {}},
        {"add crystals", [](WalletService& w) { return w.TryAddCrystal(3); }, true, {"updated", "save"}},
        {"add no crystals", [](WalletService& w) { return w.TryAddCrystal(0); }, true, {"updated", "save"}},
        {"add negative crystals", [](WalletService& w) { return w.TryAddCrystal(-1); }, false, {}},
        {"subtract all crystals", [](WalletService& w) { return w.TrySubtractCrystal(8); }, true, {"updated", "save"}},
        {"subtract from none", [](WalletService& w) { return w.TrySubtractCrystal(1); }, false, {}},
        {"subtract negative", [](WalletService& w) { return w.TrySubtractCrystal(-3); }, false, {}},
    };
    for (const Case& c : cases) {
        journal.clear();
        EXPECT_EQ(c.operation(*wallet), c.succeeds) << c.name;
        EXPECT_EQ(journal, c.events) << c.name;
    }
    EXPECT_EQ(wallet->Gold(), engine::LargeNumber(6));
    EXPECT_EQ(wallet->Crystal(), 0);
}

TEST_F(WalletTest, SpendsAndTestsFollowTheBalance) {
    auto wallet = LoadedWallet(5);
    EXPECT_FALSE(wallet->TrySubtractCrystal(6));
    EXPECT_EQ(wallet->Crystal(), 5);
    EXPECT_TRUE(wallet->TrySubtractCrystal(5));
    EXPECT_EQ(wallet->Crystal(), 0);
    // An amount of zero is covered even by an empty balance.
    EXPECT_TRUE(wallet->HasCrystalAmount(0));
    EXPECT_FALSE(wallet->HasCrystalAmount(1));
    EXPECT_TRUE(wallet->HasGoldAmount(0));
    EXPECT_FALSE(wallet->HasGoldAmount(engine::LargeNumber(0.5)));
}

TEST_F(WalletTest, RefusesAmountsTheBalanceCannotHoldWithALoggedError) {
    auto wallet = LoadedWallet(10);
    engine::log::Capture capture;

    // 10 + INT_MAX would overflow, so it is refused whole and not cut to fit. INT_MAX - 10 is the
    // largest grant that still fits and lands exactly on the limit.
    EXPECT_FALSE(wallet->TryAddCrystal(INT_MAX));
    EXPECT_EQ(wallet->Crystal(), 10);
    EXPECT_TRUE(wallet->TryAddCrystal(INT_MAX - 10));
    EXPECT_EQ(wallet->Crystal(), INT_MAX);

    EXPECT_FALSE(wallet->TryAddGold(-5));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "amount is less then \"0\"!"));
    EXPECT_FALSE(wallet->TryAddGold(engine::LargeNumber::Max()));
    EXPECT_TRUE(wallet->Gold().IsZero());
    // The two entries are the update and the save of the single crystal grant, as crystals have no
    // third event.
    EXPECT_EQ(journal.size(), 2u) << "only the one accepted grant raised its events";
}

TEST_F(WalletTest, GrantsAtAScreenPointShowAFloatingText) {
    auto wallet = LoadedWallet();
    wallet->TryAddGold(1500, engine::Vec2{3, 4});
    wallet->TryAddCrystal(7, engine::Vec2{5, 6});
    // Has no screen point, so the balance rises but no view is requested, leaving two requests for
    // three grants.
    wallet->TryAddCrystal(1);
    ASSERT_EQ(views.requests.size(), 2u);
    EXPECT_EQ(views.requests[0].text, "<b>1.5<color=yellow>K</color></b>");
    EXPECT_EQ(views.requests[0].kind, EIncomeViewKind::Gold);
    EXPECT_EQ(views.requests[0].position, (engine::Vec2{3, 4}));
    EXPECT_EQ(views.requests[1].text, "<b>7</b>");
    EXPECT_EQ(views.requests[1].kind, EIncomeViewKind::Crystal);
}

TEST_F(WalletTest, FloatingGoldShowsTheAmountEarnedWithItsDecimals) {
    auto wallet = LoadedWallet();
    const struct {
        engine::LargeNumber amount;
        const char* shown;
    } cases[] = {
        {0.3, "<b>0.3</b>"},
        {1.25, "<b>1.25</b>"},
        {0.005, "<b>0.01</b>"},
        {15, "<b>15</b>"},
        {999.5, "<b>999.5</b>"},
        {1500, "<b>1.5<color=yellow>K</color></b>"},
        {engine::LargeNumber(12.345, 2), "<b>12.35<color=yellow>M</color></b>"},
    };
    for (const auto& c : cases) {
        // The wallet keeps its growing balance across cases, while each text must show only the
        // amount just granted.
        views.requests.clear();
        ASSERT_TRUE(wallet->TryAddGold(c.amount, engine::Vec2{1, 2}));
        ASSERT_EQ(views.requests.size(), 1u) << c.amount;
        EXPECT_EQ(views.requests[0].text, c.shown) << c.amount;
    }
}

TEST_F(WalletTest, ASavedNegativeBalanceIsLoggedAndReadAsEmpty) {
    // Stands for -3000 gold and -7 crystals. The capture below starts before the load, because the
    // errors are logged while the data is read.
    WriteJson("Wallet data", Json{{"gold", {{"coefficient", -3.0}, {"magnitude", 1}}}, {"crystal", -7}});
    engine::log::Capture capture;
    auto wallet = std::make_shared<WalletService>();
    wallet->Construct(nullptr, nullptr, &remote);
    wallet->Load();
    EXPECT_TRUE(wallet->Gold().IsZero());
    EXPECT_EQ(wallet->Crystal(), 0);
    // One error for each currency, so a bad gold value does not stop the crystals from being
    // checked.
    EXPECT_EQ(capture.Errors().size(), 2u);
}

}  // namespace
}  // namespace game::testing
