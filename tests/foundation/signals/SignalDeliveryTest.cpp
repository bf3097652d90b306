/*
 * Tests who hears a fired signal and in what order. The first part filters by owner: a listener
 * passes a collection of handles and hears only signals whose owner is in it when the signal
 * fires. The second part runs a table of cases in which the first listener acts on the bus in the
 * middle of a delivery, by firing, subscribing or disconnecting. Each case writes a journal of
 * calls that is compared as a whole, so both order and repetition count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "foundation/signals/DataChangedSignals.h"
#include "app/GameSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/signals/SignalBase.h"
#include "foundation/signals/WindowSignals.h"

namespace game {
namespace {

// A doll stand-in and a signal it owns, built on the same base as the game's
// owner signals.
class TestUnit : public engine::Object {};

struct TestMerge {
    int level = 0;
};

class TestMergedSignal : public SignalBase<TestMerge, TestUnit> {
public:
    using SignalBase::SignalBase;
};

using UnitHandle = engine::Handle<TestUnit>;

class OwnerFilterTest : public ::testing::Test {
protected:
    // The signal type is declared before any test subscribes to it or fires it.
    OwnerFilterTest() { bus.Declare<TestMergedSignal>(); }

    // The units vector owns the objects, and the handle returned only refers to one. Position in
    // the vector is creation order, which a later test uses to find its unit.
    UnitHandle MakeUnit() {
        units.push_back(std::make_shared<TestUnit>());
        return units.back()->GetHandle<TestUnit>();
    }
    void Fire(const UnitHandle& owner, int level) { bus.Fire(TestMergedSignal(TestMerge{level}, owner)); }

    engine::SignalBus bus;
    std::vector<std::shared_ptr<TestUnit>> units;
};

TEST_F(OwnerFilterTest, DictionaryFormHearsOnlyTheOwnersHeldAtFiringTime) {
    // A room subscribes while it holds no dolls, then gains one.
    std::map<UnitHandle, int, HandleOwnerLess> roomUnits;
    std::vector<int> roomHeard;
    std::vector<int> everyoneHeard;
    engine::ConnectionGroup connections;
    // The map is still empty here and is consulted again at each firing, so it has to outlive the
    // connection. It is declared before the connection group and is therefore destroyed after it.
    connections += SubscribeForOwners<TestMergedSignal>(bus, roomUnits, [&](const TestMerge& m) { roomHeard.push_back(m.level); });
    connections += bus.Subscribe<TestMergedSignal>([&](const TestMergedSignal& s) { everyoneHeard.push_back(s.Value().level); });

    const UnitHandle mine = MakeUnit();
    const UnitHandle other = MakeUnit();
    // From here level 1 passes the filter and level 2, from the other owner, does not. Once the
    // key is erased, level 3 is dropped too, although the subscription itself is unchanged.
    roomUnits[mine] = 1;

    Fire(mine, 1);
    Fire(other, 2);
    roomUnits.erase(mine);
    Fire(mine, 3);

    EXPECT_EQ(roomHeard, std::vector<int>{1});
    EXPECT_EQ(everyoneHeard, (std::vector<int>{1, 2, 3}));

    connections.DisconnectAll();
    // The owner is put back so that the silence afterwards can only come from the disconnection,
    // not from the filter.
    roomUnits[mine] = 1;
    Fire(mine, 4);
    EXPECT_EQ(roomHeard, std::vector<int>{1});
}

TEST_F(OwnerFilterTest, ListFormAndFactoryHandlerSubscribedDirectly) {
    std::vector<UnitHandle> held;
    std::vector<int> heard;
    // The list is empty when the handler is built; the handle pushed later is still matched, so
    // the list is read at firing time.
    engine::Connection connection = bus.Subscribe<TestMergedSignal>(
        TestMergedSignal::CreateRunDelegate(held, [&](const TestMerge& m) { heard.push_back(m.level); }));

    const UnitHandle a = MakeUnit();
    const UnitHandle b = MakeUnit();
    held.push_back(b);
    Fire(a, 1);
    Fire(b, 2);
    // A destroyed doll still matches the handle the listener holds.
    units[1]->Destroy();
    // The unit at index 1 is b, the second one made. The vector still holds it after Destroy, and
    // its signal is delivered as before.
    Fire(b, 3);

    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

// Delivery on the game bus: synchronous, to a snapshot of the subscribers,
// with nested firings delivered inside the outer one.
struct DeliveryCase {
    const char* name;
    // What the first listener of the outer signal does while it runs.
    std::function<void(engine::SignalBus&, engine::ConnectionGroup& later, std::vector<std::string>& journal,
                        std::vector<engine::Connection>& extra)>
        duringFirst;
    std::vector<std::string> expected;  // the journal after one outer firing
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the parameter.
void PrintTo(const DeliveryCase& c, std::ostream* os) { *os << c.name; }

class SignalDeliveryTest : public ::testing::TestWithParam<DeliveryCase> {};

TEST_P(SignalDeliveryTest, JournalsTheExpectedCalls) {
    const DeliveryCase& c = GetParam();
    // The bus is declared before the connections, so they are destroyed first.
    engine::SignalBus bus;
    DeclareGameSignals(bus);
    std::vector<std::string> journal;
    engine::ConnectionGroup later;
    std::vector<engine::Connection> extra;

    // Subscribed first and so called first. The plus sign marks a signal carrying true, which
    // separates the outer firing from a nested one carrying false.
    engine::Connection first = bus.Subscribe<RoomDataChangedSignal>([&](const RoomDataChangedSignal& s) {
        journal.push_back(s.IncomeChanged() ? "first+" : "first");
        // The action runs after the entry is written, so whatever it triggers appears behind
        // "first+" in the journal.
        c.duringFirst(bus, later, journal, extra);
    });
    // This connection sits in a group of its own so that a case can drop it without touching the
    // first listener.
    later += bus.Subscribe<RoomDataChangedSignal>([&](const RoomDataChangedSignal&) { journal.push_back("second"); });
    engine::Connection nested = bus.Subscribe<AllClosedSignal>([&] { journal.push_back("nested"); });

    bus.Fire(RoomDataChangedSignal(true));
    // Written after Fire, so its place at the end shows that delivery finished before the call
    // returned.
    journal.push_back("returned");

    EXPECT_EQ(journal, c.expected);
}

// The function at the end names each test after its case, so case names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignalDeliveryTest,
    ::testing::Values(
        DeliveryCase{"Plain", [](auto&, auto&, auto&, auto&) {}, {"first+", "second", "returned"}},
        DeliveryCase{"NestedFiringIsDeliveredBeforeTheOuterGoesOn",
                     [](engine::SignalBus& bus, auto&, auto&, auto&) { bus.Fire(AllClosedSignal{}); },
                     {"first+", "nested", "second", "returned"}},
        DeliveryCase{"UnsubscribedDuringDeliveryIsSkippedAtOnce",
                     [](auto&, engine::ConnectionGroup& later, auto&, auto&) { later.DisconnectAll(); },
                     {"first+", "returned"}},
        DeliveryCase{"SubscribedDuringDeliveryWaitsForTheNextFiring",
                     [](engine::SignalBus& bus, auto&, std::vector<std::string>& journal,
                        std::vector<engine::Connection>& extra) {
                         // The new listener is connected while the signal is being delivered, yet
                         // "added" is missing from the journal. The connection goes into a vector
                         // of the test body, which outlives the callback.
                         extra.push_back(bus.Subscribe<RoomDataChangedSignal>(
                             [&journal](const RoomDataChangedSignal&) { journal.push_back("added"); }));
                     },
                     {"first+", "second", "returned"}},
        DeliveryCase{"NestedListenerUnsubscribesTheOuterOnesRest",
                     [](engine::SignalBus& bus, engine::ConnectionGroup& later, std::vector<std::string>& journal,
                        std::vector<engine::Connection>& extra) {
                         // The second listener is disconnected two levels deep, from a different
                         // signal's handler, while the outer delivery is still running. It is
                         // skipped all the same, so "second" never appears.
                         extra.push_back(bus.Subscribe<LevelBonusAcceptedSignal>([&later, &journal] {
                             journal.push_back("inner");
                             later.DisconnectAll();
                         }));
                         bus.Fire(LevelBonusAcceptedSignal{});
                     },
                     {"first+", "inner", "returned"}},
        DeliveryCase{"ReentrantFiringOfTheSameSignal",
                     [](engine::SignalBus& bus, auto&, auto&, auto&) {
                         // The counter lets only the outer call fire; without it the listener
                         // would fire itself endlessly. The outer call sees 0 and fires, the
                         // nested one sees 1 and does not. The nested delivery then runs "first"
                         // and "second" to the end before the outer "second" gets its turn.
                         static int depth = 0;
                         if (depth++ == 0) bus.Fire(RoomDataChangedSignal(false));
                         // A static variable keeps its value between runs, so it is reset for a
                         // repeated run of the test.
                         depth = 0;
                     },
                     {"first+", "first", "second", "second", "returned"}}),
    [](const ::testing::TestParamInfo<DeliveryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
