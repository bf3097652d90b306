/*
 * Pins down how long a subscription lives and who is called while an event is raised. Subscribe
 * hands back a Connection that owns the listener's place, so the tests hold it in a local or a
 * group and end it by scope, assignment or Disconnect. Invoke runs the listeners before it
 * returns, which lets a test append to a local vector and compare the exact order afterwards. The
 * harder cases remove listeners, raise again or destroy the event from inside a running raise.
 */
#include "engine/signal/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/signal/ConnectionGroup.h"

namespace engine {
namespace {

// What a listener records of a call: its own letter, then the arguments.
std::string Call(char listener, int number, const std::string& text = {}) {
    // Parentheses matter here: they pick the count-and-character constructor and give "a". Braces
    // would build a two-character string from the values 1 and 'a'.
    std::string call(1, listener);
    call.append(std::to_string(number)).append(text);
    return call;
}

TEST(Event, CallsListenersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    Connection first = event.Subscribe([&](int n, const std::string& s) { calls.push_back(Call('a', n, s)); });
    Connection second = event.Subscribe([&](int n, const std::string& s) { calls.push_back(Call('b', n, s)); });
    Connection third = event.Subscribe([&](int n, const std::string& s) { calls.push_back(Call('c', n, s)); });

    event.Invoke(7, "x");

    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(Event, ConnectionScopesTheSubscription) {
    Event<> event;
    int calls = 0;
    {
        // The connection must be kept in a named variable, since dropping it ends the
        // subscription. Leaving this block does just that, so the raise after it adds nothing to
        // the count.
        Connection connection = event.Subscribe([&] { ++calls; });
        EXPECT_TRUE(connection.Connected());
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.ListenerCount(), 0u);

    Connection explicitly = event.Subscribe([&] { ++calls; });
    explicitly.Disconnect();
    // A second Disconnect has to be a harmless no-op, because the destructor will also run on this
    // already disconnected object.
    explicitly.Disconnect();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(explicitly.Connected());
}

TEST(Event, MovedConnectionKeepsTheListenerAndAssignmentDropsTheOldOne) {
    Event<> event;
    std::vector<char> calls;
    Connection a = event.Subscribe([&] { calls.push_back('a'); });
    Connection moved = std::move(a);
    EXPECT_FALSE(a.Connected());  // NOLINT(bugprone-use-after-move): a moved-from connection is empty
    EXPECT_TRUE(moved.Connected());

    // The right-hand side subscribes 'b' first, and the assignment then releases the connection to
    // 'a'. For a moment both are subscribed, but only 'b' is left when the event is raised.
    moved = event.Subscribe([&] { calls.push_back('b'); });
    event.Invoke();

    EXPECT_EQ(calls, std::vector<char>{'b'});
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, EmptyListenerSubscribesNothing) {
    Event<int> event;
    // A null callable gives back an empty connection instead of storing something that Invoke
    // would later have to call.
    Connection connection = event.Subscribe(nullptr);
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(event.ListenerCount(), 0u);
    event.Invoke(1);
}

// What the second of three listeners does to the listeners while the event is
// being raised, and who is called in that raise and the next.
struct DuringRaiseCase {
    const char* name;
    bool removeFirst;
    bool removeSelf;
    bool removeThird;
    bool addOne;
    std::vector<char> thisRaise;
    std::vector<char> nextRaise;
};

TEST(Event, RaiseGoesToASnapshotOfItsListeners) {
    const DuringRaiseCase cases[] = {
        {"nothing", false, false, false, false, {'1', '2', '3'}, {'1', '2', '3'}},
        {"adds a listener", false, false, false, true, {'1', '2', '3'}, {'1', '2', '3', 'n'}},
        {"removes a later listener", false, false, true, false, {'1', '2'}, {'1', '2'}},
        {"removes itself", false, true, false, false, {'1', '2', '3'}, {'1', '3'}},
        {"removes an earlier listener", true, false, false, false, {'1', '2', '3'}, {'2', '3'}},
        {"adds one and removes a later one", false, false, true, true, {'1', '2'}, {'1', '2', 'n'}},
    };
    for (const DuringRaiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> event;
        std::vector<char> calls;
        Connection first;
        Connection second;
        Connection third;
        Connection added;
        // Limits the changes to the first raise. Without it, the second raise would assign a new
        // connection to added, dropping the old 'n' before its turn while the new one missed the
        // snapshot, and "123n" would become "123".
        bool acted = false;
        first = event.Subscribe([&] { calls.push_back('1'); });
        second = event.Subscribe([&] {
            calls.push_back('2');
            if (acted) {
                return;
            }
            acted = true;
            if (c.removeFirst) first.Disconnect();
            // The lambda goes on reading its captures after this line, so the event must keep the
            // callable alive until it returns, even though its connection is gone.
            if (c.removeSelf) second.Disconnect();
            // Removal acts on the running raise while addition waits for the next: with both set,
            // this raise gives "12" and the next "12n".
            if (c.removeThird) third.Disconnect();
            if (c.addOne) added = event.Subscribe([&] { calls.push_back('n'); });
        });
        third = event.Subscribe([&] { calls.push_back('3'); });

        event.Invoke();
        EXPECT_EQ(calls, c.thisRaise);
        calls.clear();
        event.Invoke();
        EXPECT_EQ(calls, c.nextRaise);
    }
}

TEST(Event, RemovedListenerWhoseOwnerIsGoneIsNeverCalled) {
    struct Owner {
        std::vector<int> seen;
        // Declared after seen, so it is destroyed first and the listener is disconnected before
        // the vector it writes to goes away.
        Connection connection;
    };
    Event<int> event;
    auto owner = std::make_unique<Owner>();
    // Subscribed first so that it runs first: resetting the owner destroys its connection while
    // the second listener is still waiting in the same raise.
    Connection killer = event.Subscribe([&](int) { owner.reset(); });
    // Captures a raw pointer on purpose of the case: the listener does not keep its owner alive,
    // so only the disconnection prevents a call through a dangling pointer.
    owner->connection = event.Subscribe([o = owner.get()](int n) { o->seen.push_back(n); });

    event.Invoke(1);  // under ASan, calling the dead owner's listener would be caught

    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, ReentrantRaiseDeliversTheNestedRaiseInFull) {
    Event<int> event;
    std::vector<std::string> calls;
    Connection a = event.Subscribe([&](int depth) {
        calls.push_back(Call('a', depth));
        // Stops the recursion after one nested raise. That raise runs to its end, including b,
        // before the outer one goes on, so b sees 1 before 0.
        if (depth == 0) {
            event.Invoke(1);
        }
    });
    Connection b = event.Subscribe([&](int depth) { calls.push_back(Call('b', depth)); });

    event.Invoke(0);

    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
}

TEST(Event, ConnectionOutlivingTheEventIsSafe) {
    // Both holders are declared outside the block so that they outlive the event and must notice
    // that it is gone.
    Connection connection;
    ConnectionGroup group;
    {
        Event<> event;
        connection = event.Subscribe([] {});
        group += event.Subscribe([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
    group.DisconnectAll();
    EXPECT_TRUE(group.Empty());
}

TEST(Event, EventDestroyedDuringItsOwnRaiseStopsTheRaise) {
    auto event = std::make_unique<Event<>>();
    std::vector<char> calls;
    Connection first = event->Subscribe([&] {
        calls.push_back('1');
        // Destroys the event while its Invoke is still on the stack. Invoke may not touch the
        // event's members after this listener returns, and the second listener must be skipped.
        event.reset();
    });
    Connection second = event->Subscribe([&] { calls.push_back('2'); });

    event->Invoke();

    EXPECT_EQ(calls, std::vector<char>{'1'});
    EXPECT_FALSE(first.Connected());
    EXPECT_FALSE(second.Connected());
}

TEST(Event, MovedEventKeepsItsListeners) {
    Event<int> source;
    int sum = 0;
    Connection connection = source.Subscribe([&](int n) { sum += n; });
    // The connection was made through source, yet it has to follow the listeners to target and
    // stay usable.
    Event<int> target = std::move(source);

    target.Invoke(5);

    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(connection.Connected());
}

TEST(ConnectionGroup, DisconnectsEveryConnectionTogether) {
    Event<> event;
    int calls = 0;
    {
        // The group ends with this block and takes both subscriptions with it, so the two calls
        // counted come from the single raise inside.
        ConnectionGroup group;
        group.Add(event.Subscribe([&] { ++calls; }));
        group += event.Subscribe([&] { ++calls; });
        EXPECT_EQ(group.Size(), 2u);
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
}  // namespace engine
