/*
 * Drives the altar service and its orders through their states and checks what each step costs,
 * changes and pays out. An order goes from waiting to running to ready, and a collected special
 * order then cools down, while one left unstarted expires. The tests share the fixture's clock,
 * settings, remote values, platform and session. These are set before NewAltar where the new
 * orders should reflect them, and time is then moved by hand. An altar replaces its orders, so the
 * tests fetch the order again after a replacement instead of keeping the old pointer.
 */
#include "engine/log/Log.h"
#include "tests/gods/altar/AltarTestSupport.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The numeric value appears in the failure trace of the state table: 0 is a start, 1 a skip and 2
// a collection.
enum class Action { Start, Skip, Collect };

// Gives readable names to failure traces. The switch has no default, so a compiler can warn when a
// new state is added without a name; a value outside the enum falls through to "?".
const char* Name(EAltarOrderState state) {
    switch (state) {
        case EAltarOrderState::Waiting: return "waiting";
        case EAltarOrderState::Running: return "running";
        case EAltarOrderState::Ready: return "ready";
        case EAltarOrderState::Cooldown: return "cooldown";
        case EAltarOrderState::Expired: return "expired";
    }
    return "?";
}

// Adds to the shared fixture a way to reach each state of a special order by real steps, so the
// state table below doesn't have to set states by force.
class RitualAltarOrdersTest : public AltarTest {
protected:
    // Brings the special order into the state and returns it.
    RitualAltarService::OrderPtr SpecialIn(EAltarOrderState state) {
        // Starting over each time keeps earlier purchases, time and orders from leaking into the
        // next case.
        Restart();
        NewAltar();
        RitualAltarService::OrderPtr order = altar->SpecialOrder();
        // Expiry is handled first because it needs an order that was never started; the other
        // states lie along one path, and the function returns as soon as it reaches the wanted
        // one. The order is fetched anew after the wait, as the altar may have changed it.
        if (state == EAltarOrderState::Expired) {
            Seconds(settings.SpecialOrderLifeTime(&remote) + 1);
            return altar->SpecialOrder();
        }
        if (state == EAltarOrderState::Waiting) return order;
        Afford(*order);
        // EXPECT is used because gtest's ASSERT macros can't be used in a function that returns a
        // value. The caller asserts the state itself before going on.
        EXPECT_TRUE(altar->StartOrder(order));
        if (state == EAltarOrderState::Running) return order;
        // One second past the full duration makes the ritual end on its own, without a skip and so
        // without spending crystals.
        Seconds(order->GetTimeDurationSec() + 1);
        if (state == EAltarOrderState::Ready) return order;
        EXPECT_TRUE(altar->ReceiveRewards(order));
        return order;
    }
};

// Every action in every state: only the one the state allows changes it.
TEST_F(RitualAltarOrdersTest, EachActionIsTakenOnlyInItsState) {
    // In crystal mode a skip is settled within the call. With ads the order would keep running
    // until the ad paid, and the table could not compare the state straight away.
    remote.longs["altar_ritual_skip_mode"] = 1;
    struct Case {
        EAltarOrderState state;
        Action action;
        bool taken;
        EAltarOrderState after;
    };
    using S = EAltarOrderState;
    // Five states by three actions make 15 rows. Three of them succeed: start when waiting, skip
    // when running, collect when ready.
    const Case cases[] = {
        {S::Waiting, Action::Start, true, S::Running},     {S::Waiting, Action::Skip, false, S::Waiting},
        {S::Waiting, Action::Collect, false, S::Waiting},  {S::Running, Action::Start, false, S::Running},
        {S::Running, Action::Skip, true, S::Ready},        {S::Running, Action::Collect, false, S::Running},
        {S::Ready, Action::Start, false, S::Ready},        {S::Ready, Action::Skip, false, S::Ready},
        {S::Ready, Action::Collect, true, S::Cooldown},    {S::Cooldown, Action::Start, false, S::Cooldown},
        {S::Cooldown, Action::Skip, false, S::Cooldown},   {S::Cooldown, Action::Collect, false, S::Cooldown},
        {S::Expired, Action::Start, false, S::Expired},    {S::Expired, Action::Skip, false, S::Expired},
        {S::Expired, Action::Collect, false, S::Expired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.state)) + " action " + std::to_string(static_cast<int>(c.action)));
        RitualAltarService::OrderPtr order = SpecialIn(c.state);
        ASSERT_EQ(order->State(), c.state);
        // Goods and crystals are supplied in each case, so a refusal can come only from the state
        // and not from a lack of means.
        Afford(*order);
        SetCrystals(100);
        // Read after SpecialIn, because reaching the cooldown state already collects one ritual.
        const int rituals = altar->GetData().numberOfCompletedRituals;
        bool taken = false;
        switch (c.action) {
            case Action::Start: taken = altar->StartOrder(order); break;
            case Action::Skip: taken = altar->SkipRitual(order); break;
            case Action::Collect: taken = altar->ReceiveRewards(order); break;
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(order->State(), c.after);
        // The bool adds 1 for a successful collection and 0 otherwise, so a refused collection or
        // another action must leave the count alone.
        EXPECT_EQ(altar->GetData().numberOfCompletedRituals, rituals + (c.action == Action::Collect && c.taken));
        if (c.action == Action::Skip) {
            // No time has passed since the start, so the skip costs the full 10 and leaves 90 of
            // 100. A refused skip must leave all 100.
            EXPECT_EQ(session->wallet->Crystal(), c.taken ? 100 - 10 : 100);
        }
    }
}

// A start pays the gold, the doll and the skulls together or nothing.
TEST_F(RitualAltarOrdersTest, AStartPaysAllOfThePriceOrNothing) {
    struct Case {
        const char* name;
        bool doll, skulls, gold;
    };
    const Case cases[] = {
        {"everything", true, true, true},
        {"no doll", false, true, true},
        {"no skulls", true, false, true},
        {"no gold", true, true, false},
    };
    // The income is set before the altar makes its orders. The gold and skull prices are asserted
    // to be above zero below, since a free part could not be missing.
    field.income = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        NewAltar();
        RitualAltarService::OrderPtr order = altar->RegularOrder();
        const int level = order->AskedUnitLevel();
        ASSERT_GT(order->AskedSkulls(), 0);
        ASSERT_GT(order->GetCost(), engine::LargeNumber(0));
        session->skulls->TrySpendSkulls(session->skulls->GetSkullsNumber());
        session->wallet->TrySubtractGold(session->wallet->Gold());
        // The order counts doll levels from one and the spawn context from zero, hence level - 1.
        if (c.doll) session->CurrentRoom().SpawnUnit(SpawnUnitContext(level - 1, {}, EBoxType::None, false));
        if (c.skulls) session->skulls->AddSkulls(order->AskedSkulls(), true);
        if (c.gold) session->wallet->TryAddGold(order->GetCost());
        // Holdings are recorded just before the start, so the checks compare differences. In the
        // three refused cases two parts of the price are held, and taking either of them before
        // noticing the missing third would fail below.
        const int dolls = Dolls(level);
        const int skulls = session->skulls->GetSkullsNumber();
        const engine::LargeNumber gold = session->wallet->Gold();
        const bool all = c.doll && c.skulls && c.gold;
        EXPECT_EQ(altar->StartOrder(order), all);
        EXPECT_EQ(order->IsStarted(), all);
        EXPECT_EQ(Dolls(level), all ? dolls - 1 : dolls);
        EXPECT_EQ(session->skulls->GetSkullsNumber(), all ? skulls - order->AskedSkulls() : skulls);
        EXPECT_EQ(session->wallet->Gold(), all ? gold - order->GetCost() : gold);
    }
}

// The skip price falls with the time left and never drops below 1 crystal.
TEST_F(RitualAltarOrdersTest, TheSkipPriceFollowsTheTimeLeft) {
    struct Case {
        int duration;
        int passed;
        int price;
    };
    // The full price is 10, scaled by the share of time left: 150 of 300 s gives 5. With 1 s left
    // the share is worth about 0.03 and the price stays at 1, as it does at or past the end. A
    // ritual of zero length has no share to compute and costs the full 10.
    const Case cases[] = {
        {300, 150, 5}, {300, 0, 10}, {300, 299, 1}, {300, 300, 1}, {300, 400, 1}, {0, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + " s ritual, " + std::to_string(c.passed) + " s passed");
        // The order is built by hand with no cost and no goods, which lets the duration be chosen
        // freely. The altar made below serves only to price it.
        RitualAltarOrder order(clock, 0, {}, {}, Good(), c.duration, 0, EAltarRitualSkipMode::CRYSTAL);
        ASSERT_TRUE(order.Start(true));
        clock.Advance(c.passed);
        NewAltar();
        EXPECT_EQ(altar->GetRitualSkipCrystalPrice(order), c.price);
    }
}

// The skip mode: the remote value when it is a mode, else ads; with 0, crystals once the player bought something.
TEST_F(RitualAltarOrdersTest, TheSkipModeFollowsTheRemoteValueAndPurchases) {
    struct Case {
        int remoteMode;
        int purchases;
        EAltarRitualSkipMode mode;
    };
    // Value 0 leaves the choice to the purchases, 1 forces crystals without any purchase, and 2
    // keeps ads even after 5 purchases. -1 is no mode and falls back to ads.
    const Case cases[] = {
        {0, 0, EAltarRitualSkipMode::REWARDED_VIDEO}, {0, 1, EAltarRitualSkipMode::CRYSTAL},
        {1, 0, EAltarRitualSkipMode::CRYSTAL},        {2, 5, EAltarRitualSkipMode::REWARDED_VIDEO},
        {-1, 0, EAltarRitualSkipMode::REWARDED_VIDEO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remoteMode) + " with " + std::to_string(c.purchases) + " purchases");
        remote.longs["altar_ritual_skip_mode"] = c.remoteMode;
        platform.purchases = c.purchases;
        NewAltar();
        EXPECT_EQ(altar->GetRitualSkipMode(), c.mode);
        // Each order carries its own skip mode, so both are checked besides the altar's.
        EXPECT_EQ(altar->RegularOrder()->SkipMode(), c.mode);
        EXPECT_EQ(altar->SpecialOrder()->SkipMode(), c.mode);
    }
    // A purchase made while playing switches the waiting orders at once.
    remote.longs["altar_ritual_skip_mode"] = 0;
    platform.purchases = 0;
    NewAltar();
    platform.purchases = 1;
    // The count alone tells the altar nothing; the purchased signal makes it look again. The altar
    // was made with 0 purchases, so its orders started out in ad mode.
    platform.purchased.Invoke();
    EXPECT_EQ(altar->RegularOrder()->SkipMode(), EAltarRitualSkipMode::CRYSTAL);
}

// Skips by crystals, by an ad and for free; an ad paying late skips only the
// order it was shown for, while that ritual still runs.
TEST_F(RitualAltarOrdersTest, SkipsChargeByTheirModeAndLateAdsAreIgnored) {
    remote.longs["altar_ritual_skip_mode"] = 1;
    NewAltar();
    RitualAltarService::OrderPtr order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    SetCrystals(3);
    EXPECT_FALSE(altar->SkipRitual(order)) << "10 crystals asked, 3 held";
    EXPECT_EQ(order->State(), EAltarOrderState::Running);
    // A refused skip must not take the 3 crystals as part payment.
    EXPECT_EQ(session->wallet->Crystal(), 3);

    remote.longs["altar_ritual_skip_mode"] = 2;
    NewAltar();
    order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    // True here means that the ad was started, not that the ritual is over. The state changes when
    // the platform pays, and a skip paid by an ad also marks the order as a bonus.
    EXPECT_TRUE(altar->SkipRitual(order));
    ASSERT_EQ(platform.placements, std::vector<std::string>{"SkipRitualInAltar"});
    EXPECT_EQ(order->State(), EAltarOrderState::Running) << "the ad has not paid yet";
    platform.Pay();
    EXPECT_EQ(order->State(), EAltarOrderState::Ready);
    EXPECT_TRUE(order->IsBonus());

    // The ad pays after the ritual ended by itself: nothing changes.
    ASSERT_TRUE(altar->ReceiveRewards(order));
    // The collected order stays in place until the next frame, so a tick is needed before a fresh
    // regular order can be fetched.
    altar->Tick();
    order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    // This ad is left unpaid while the ritual runs out. When Pay comes at last the order is
    // already ready, and it must not gain the bonus flag.
    altar->SkipRitual(order);
    Seconds(order->GetTimeDurationSec() + 1);
    ASSERT_EQ(order->State(), EAltarOrderState::Ready);
    EXPECT_FALSE(order->IsBonus());
    platform.Pay();
    EXPECT_FALSE(order->IsBonus()) << "a late ad gives no bonus to a ritual that ended on its own";

    // Free skip while the tutorial teaches it.
    ASSERT_TRUE(altar->ReceiveRewards(order));
    altar->Tick();
    order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    // With the flag off the skip needs no ad, even though the mode still asks for one: the order
    // is ready at once, without a call to Pay.
    altar->IsShowingAdForRitualSkip = false;
    EXPECT_TRUE(altar->SkipRitual(order));
    EXPECT_EQ(order->State(), EAltarOrderState::Ready);
}

// Buying the premium altar: a waiting order gets the premium time, a running
// one is skipped, a ready one is left; every collection then pays the bonus.
TEST_F(RitualAltarOrdersTest, ThePremiumAltarActsOnEachOrderState) {
    remote.longs["altar_ritual_skip_mode"] = 1;
    struct Case {
        EAltarOrderState state;
        EAltarOrderState after;
        bool bonusFlag;
    };
    using S = EAltarOrderState;
    // The flag tells how the ritual ended: the running order is skipped by the purchase and gets
    // the bonus, while the ready one ended by itself and keeps none.
    const Case cases[] = {{S::Waiting, S::Waiting, false}, {S::Running, S::Ready, true}, {S::Ready, S::Ready, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.state));
        Restart();
        NewAltar();
        RitualAltarService::OrderPtr order = altar->RegularOrder();
        if (c.state != S::Waiting) {
            Afford(*order);
            ASSERT_TRUE(altar->StartOrder(order));
        }
        if (c.state == S::Ready) Seconds(order->GetTimeDurationSec() + 1);
        // The premium altar costs 350. Crystals are set after the start, so nothing spent or
        // gained before can shift the balance checked below.
        SetCrystals(350 + 10);
        ASSERT_TRUE(altar->TryBuyPremium());
        EXPECT_TRUE(altar->IsPremium());
        EXPECT_EQ(order->State(), c.after);
        EXPECT_EQ(order->IsBonus(), c.bonusFlag);
        if (c.state == S::Waiting) {
            // An order that hasn't started takes over the premium duration, so its later ritual
            // runs for that time.
            EXPECT_EQ(order->GetTimeDurationSec(), settings.PremiumRitualTimeSec());
        }
        // At least the 350 must be gone; the bound leaves open whether the remaining 10 were spent
        // too.
        EXPECT_LE(session->wallet->Crystal(), 10);
    }
    // Not enough crystals: nothing changes.
    NewAltar();
    // One crystal below the price of 350, the closest amount that must still be refused.
    SetCrystals(349);
    EXPECT_FALSE(altar->TryBuyPremium());
    EXPECT_FALSE(altar->IsPremium());
    EXPECT_EQ(session->wallet->Crystal(), 349);
}

// The count reward falls due every few rituals; with none asked there is none.
TEST_F(RitualAltarOrdersTest, EveryFifthRitualPaysTheCountReward) {
    std::vector<std::optional<Good>> granted;
    NewAltar();
    // The handler records an entry for each completed ritual, including those without a reward, so
    // the index in the list is the number of the ritual counted from zero.
    engine::Connection watch = altar->OnRitualComplete.Subscribe(
        [&](const RitualAltarService::OrderPtr&, const std::optional<Good>& reward) { granted.push_back(reward); });
    for (int i = 0; i < 5; ++i) {
        // Ticking first replaces the order collected in the previous round; without it the loop
        // would try to start that finished order again.
        altar->Tick();
        RitualAltarService::OrderPtr order = altar->RegularOrder();
        Afford(*order);
        ASSERT_TRUE(altar->StartOrder(order));
        Seconds(order->GetTimeDurationSec() + 1);
        ASSERT_TRUE(altar->ReceiveRewards(order));
    }
    ASSERT_EQ(granted.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(granted[i].has_value()) << i;
    ASSERT_TRUE(granted[4].has_value());
    EXPECT_EQ(granted[4]->id, "Rare");
    // The fifth ritual pays out and sets the progress back, so the counter reads 0 of 5 instead of
    // 5 of 5.
    EXPECT_EQ(altar->GetRitualsNumber(), std::make_pair(0, 5));

    // A needed count of zero turns the count reward off: the ritual still completes and is
    // announced, but with no reward.
    settings.ritualsNumberForReward = 0;
    NewAltar();
    granted.clear();
    // The event belongs to the altar object, so the new altar needs its own subscription.
    watch = altar->OnRitualComplete.Subscribe(
        [&](const RitualAltarService::OrderPtr&, const std::optional<Good>& reward) { granted.push_back(reward); });
    RitualAltarService::OrderPtr order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    Seconds(order->GetTimeDurationSec() + 1);
    ASSERT_TRUE(altar->ReceiveRewards(order));
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_FALSE(granted[0].has_value());
    EXPECT_EQ(altar->GetRitualsNumber().second, 0);
}

// A clock set back neither ends a ritual nor a cooldown; set forward, it ends both.
TEST_F(RitualAltarOrdersTest, AClockSetBackEndsNothingEarly) {
    NewAltar();
    RitualAltarService::OrderPtr order = altar->SpecialOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    const int duration = order->GetTimeDurationSec();
    Seconds(10);
    // The clock now stands 86390 s before the start. Plain subtraction would give a time left of
    // the duration plus 86390 s, so the check below shows that it is capped at the duration.
    Seconds(-3600.0 * 24);
    EXPECT_EQ(order->State(), EAltarOrderState::Running);
    EXPECT_LE(order->GetTimeLeftSec(), duration);
    // This makes up for the day taken away and adds the duration; with the 10 s from before, the
    // ritual is 10 s past its end.
    Seconds(3600.0 * 24 + duration);
    ASSERT_EQ(order->State(), EAltarOrderState::Ready);
    ASSERT_TRUE(altar->ReceiveRewards(order));
    // Two days back puts the clock before the cooldown began, and the altar must go on holding the
    // same order instead of replacing it.
    Seconds(-3600.0 * 48);
    EXPECT_EQ(order->State(), EAltarOrderState::Cooldown);
    EXPECT_EQ(altar->SpecialOrder(), order);
    // The two days are returned first, so the clock ends one second past the cooldown.
    Seconds(3600.0 * 48 + settings.SpecialOrderCooldown(&remote) + 1);
    EXPECT_NE(altar->SpecialOrder(), order) << "a new special order after the cooldown";
    EXPECT_EQ(altar->SpecialOrder()->State(), EAltarOrderState::Waiting);
}

// A special order left unstarted: expired within a cooldown it cools down
// from the frame it is noticed; expired longer ago it is replaced at once.
TEST_F(RitualAltarOrdersTest, AnExpiredSpecialOrderCoolsDownOrIsReplaced) {
    NewAltar();
    RitualAltarService::OrderPtr order = altar->SpecialOrder();
    Seconds(settings.SpecialOrderLifeTime(&remote) + 5);
    EXPECT_EQ(order->State(), EAltarOrderState::Expired);
    // The order expired 5 s ago, yet the full cooldown is still to run: it starts when the expiry
    // is noticed, and the 5 s are not taken off.
    EXPECT_EQ(order->GetCooldownTimeLeftSec(), settings.SpecialOrderCooldown(&remote));

    NewAltar();
    order = altar->SpecialOrder();
    // Here the expiry is older than a whole cooldown, so there is nothing left to wait for and a
    // fresh waiting order must already stand in its place.
    Seconds(settings.SpecialOrderLifeTime(&remote) + settings.SpecialOrderCooldown(&remote) + 5);
    EXPECT_NE(altar->SpecialOrder(), order);
    EXPECT_EQ(altar->SpecialOrder()->State(), EAltarOrderState::Waiting);
}

// A collected regular order is replaced on the next frame and counted for the day.
TEST_F(RitualAltarOrdersTest, ACollectedRegularOrderIsReplacedOnTheNextFrame) {
    NewAltar();
    RitualAltarService::OrderPtr order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    Seconds(order->GetTimeDurationSec() + 1);
    ASSERT_TRUE(altar->ReceiveRewards(order));
    // Collecting doesn't swap the order by itself, so callers can still read the finished one
    // until the next tick.
    EXPECT_EQ(altar->RegularOrder(), order);
    std::vector<int> timers;
    // Subscribed after the collection, so the list holds just what the tick below sends.
    engine::Connection watch = altar->OnRegularOrderTimerChanged.Subscribe([&](int t) { timers.push_back(t); });
    altar->Tick();
    // The braces make a list with the single value 0, not an empty one: the timer is announced
    // exactly once, with no wait left.
    EXPECT_EQ(timers, std::vector<int>{0});
    EXPECT_NE(altar->RegularOrder(), order);
    EXPECT_EQ(altar->GetData().numberOfCompletedRegularOrdersInDay, 1);
}

}  // namespace
}  // namespace game::testing
