/*
 * Covers a bus that routes signals by their C++ type. A type has to be declared once before it can
 * be fired or subscribed to, and breaking that order throws std::logic_error. Fire calls the
 * subscribers before it returns, in the order they subscribed, and a handler may fire or change
 * subscriptions itself. The small structs below are the signals, with payloads that the handlers
 * write into the recorded calls. Subscriptions are held by the same Connection type that events
 * use.
 */
#include "engine/signal/SignalBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
namespace {

struct DollMerged {
    int level = 0;
};
struct ExperienceGained {
    int amount = 0;
};
struct LanguageChanged {
    std::string language;
};
// Its name is searched for in the error text, so renaming it means changing the string in the
// refusal test too.
struct NeverDeclared {};

// Derives from a declared signal to show that inheritance plays no part in routing.
struct DollMergedChild : DollMerged {};

TEST(SignalBus, DeliversToSubscribersInOrderBeforeFireReturns) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    std::vector<std::string> calls;
    Connection a = bus.Subscribe<DollMerged>([&](const DollMerged& s) { calls.push_back("a" + std::to_string(s.level)); });
    // A handler may leave out the signal parameter and is still called in its turn between the
    // other two.
    Connection b = bus.Subscribe<DollMerged>([&] { calls.push_back("b"); });
    Connection c = bus.Subscribe<DollMerged>([&](const DollMerged& s) { calls.push_back("c" + std::to_string(s.level)); });

    bus.Fire(DollMerged{4});

    EXPECT_EQ(calls, (std::vector<std::string>{"a4", "b", "c4"}));
    EXPECT_EQ(bus.SubscriberCount<DollMerged>(), 3u);
}

TEST(SignalBus, UndeclaredSignalIsRefusedNamingTheType) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    // Covers firing and both handler shapes, with and without a parameter, since each must make
    // the check for itself.
    const std::function<void()> misuses[] = {
        [&] { bus.Fire(NeverDeclared{}); },
        [&] { Connection c = bus.Subscribe<NeverDeclared>([](const NeverDeclared&) {}); },
        [&] { Connection c = bus.Subscribe<NeverDeclared>([] {}); },
    };
    for (const std::function<void()>& misuse : misuses) {
        try {
            misuse();
            // Records a failure without leaving the test, so the remaining misuses are still
            // tried.
            ADD_FAILURE() << "an undeclared signal was accepted";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("NeverDeclared"), std::string::npos) << error.what();
        }
    }
    // The refused calls must leave nothing behind: neither a declaration nor a subscriber, and
    // asking for either does not throw.
    EXPECT_FALSE(bus.IsDeclared<NeverDeclared>());
    EXPECT_EQ(bus.SubscriberCount<NeverDeclared>(), 0u);
}

TEST(SignalBus, DeclaringTwiceIsRefused) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    EXPECT_THROW(bus.Declare<DollMerged>(), std::logic_error);
    // The refused second declaration is not counted, and the first one stays in force.
    EXPECT_EQ(bus.DeclaredCount(), 1u);
}

TEST(SignalBus, RecordsTheDeclarationOrder) {
    SignalBus bus;
    bus.Declare<LanguageChanged>();
    bus.Declare<DollMerged>();
    bus.Declare<ExperienceGained>();

    EXPECT_EQ(bus.DeclaredCount(), 3u);
    // The order is that of the Declare calls, not of the struct definitions above, where
    // DollMerged comes first.
    EXPECT_EQ(bus.DeclaredTypes(), (std::vector<std::type_index>{typeid(LanguageChanged), typeid(DollMerged),
                                                                  typeid(ExperienceGained)}));
    const std::vector<std::string> names = bus.DeclaredNames();
    ASSERT_EQ(names.size(), 3u);
    // The readable name includes the enclosing namespaces, so moving the struct changes this
    // string.
    EXPECT_EQ(names[0], "engine::(anonymous namespace)::LanguageChanged");
    EXPECT_TRUE(bus.IsDeclared<ExperienceGained>());
}

TEST(SignalBus, SignalFiredFromAHandlerIsDeliveredAtOnceInsideTheOuterFiring) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    bus.Declare<ExperienceGained>();
    std::vector<std::string> calls;
    Connection mergedFirst = bus.Subscribe<DollMerged>([&](const DollMerged& s) {
        calls.push_back("merged1");
        // Runs the other signal's handler to its end before returning, so "gained2" lands between
        // the two merged handlers, with 2 carried over from the level.
        bus.Fire(ExperienceGained{s.level});
    });
    Connection mergedSecond = bus.Subscribe<DollMerged>([&] { calls.push_back("merged2"); });
    Connection gained = bus.Subscribe<ExperienceGained>(
        [&](const ExperienceGained& s) { calls.push_back("gained" + std::to_string(s.amount)); });

    bus.Fire(DollMerged{2});

    EXPECT_EQ(calls, (std::vector<std::string>{"merged1", "gained2", "merged2"}));
}

TEST(SignalBus, SubscribersChangedDuringFiringTakeEffectAsForEvents) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    std::vector<char> calls;
    Connection later;
    Connection added;
    Connection first = bus.Subscribe<DollMerged>([&] {
        calls.push_back('1');
        // Takes '2' out before its turn in the first firing, so it is not called at all.
        later.Disconnect();
        // Keeps the second firing from subscribing again. The first firing gives only '1', as 'n'
        // joined too late for it, and the second gives '1' and 'n'.
        if (!added.Connected()) {
            added = bus.Subscribe<DollMerged>([&] { calls.push_back('n'); });
        }
    });
    later = bus.Subscribe<DollMerged>([&] { calls.push_back('2'); });

    bus.Fire(DollMerged{});
    bus.Fire(DollMerged{});

    EXPECT_EQ(calls, (std::vector<char>{'1', '1', 'n'}));
}

TEST(SignalBus, SubscriptionIsPerExactType) {
    SignalBus bus;
    bus.Declare<DollMerged>();
    bus.Declare<DollMergedChild>();
    int base = 0;
    int child = 0;
    Connection a = bus.Subscribe<DollMerged>([&] { ++base; });
    Connection b = bus.Subscribe<DollMergedChild>([&] { ++child; });

    bus.Fire(DollMergedChild{});
    // The explicit template argument chooses the route: the child object is delivered as a
    // DollMerged. With the type deduced, as in the line above, it reaches only the child's
    // subscriber.
    bus.Fire<DollMerged>(DollMergedChild{});

    EXPECT_EQ(base, 1);
    EXPECT_EQ(child, 1);
}

TEST(SignalBus, ConnectionOutlivingTheBusIsSafe) {
    // Declared before the bus so that it is still there, and has to report itself disconnected,
    // after the bus is destroyed.
    Connection connection;
    {
        SignalBus bus;
        bus.Declare<DollMerged>();
        connection = bus.Subscribe<DollMerged>([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

}  // namespace
}  // namespace engine
