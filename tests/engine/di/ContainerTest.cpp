/*
 * Checks how the container binds types, finds them and owns what it is given. Objects are told
 * apart by address, so a test can see whether Resolve hands out the bound object itself or a copy,
 * and counters in the maker functions show when and how often something is made. Lookups go
 * through a parent container where there is one, and refused bindings are recognized by the text
 * of the std::logic_error they raise.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Installer.h"

namespace engine::di {
namespace {

struct Console {
    int copies = 0;
};

struct IAdsRewarded {
    virtual ~IAdsRewarded() = default;
    virtual int Shown() const = 0;
};
struct IAdsStatus {
    virtual ~IAdsStatus() = default;
    virtual bool Ready() const = 0;
};
// Two bases, so the interfaces do not sit at the object's own address.
struct RewardedAds : IAdsStatus, IAdsRewarded {
    int Shown() const override { return 3; }
    bool Ready() const override { return true; }
};

struct MetaSettings {
    int startLevel = 1;
};
struct GameSettings {
    int version = 2;
    MetaSettings metaSettings;
};

struct Unbound {};

// Gives the message of a std::logic_error, or an empty string if nothing was thrown. A search for
// a type name in the empty string finds nothing, so a missing error fails the expectation too.
// Exceptions of other kinds pass through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(Container, SingleIsMadeOnceOnFirstResolve) {
    Container container;
    int made = 0;
    container.BindSingle<Console>([&] {
        ++made;
        return std::make_shared<Console>();
    });
    // Binding alone must not run the maker.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(container.HasBinding<Console>());

    Console& first = container.Resolve<Console>();
    Console* second = container.TryResolve<Console>();

    EXPECT_EQ(&first, second);
    EXPECT_EQ(made, 1);
}

TEST(Container, ContractResolvesToTheVerySameObject) {
    RewardedAds ads;
    Container byInstance;
    byInstance.BindInstanceAs<IAdsRewarded, IAdsStatus>(ads);
    // The cast matters: as a second base, IAdsRewarded sits at another address than the object, so
    // the container has to hand out the adjusted pointer.
    EXPECT_EQ(&byInstance.Resolve<IAdsRewarded>(), static_cast<IAdsRewarded*>(&ads));
    EXPECT_EQ(&byInstance.Resolve<IAdsStatus>(), static_cast<IAdsStatus*>(&ads));
    // Only the listed contracts are bound, not the concrete type behind them.
    EXPECT_FALSE(byInstance.HasBinding<RewardedAds>());

    Container byAlias;
    int made = 0;
    byAlias.BindSingle<RewardedAds>([&] {
        ++made;
        return std::make_shared<RewardedAds>();
    });
    // The target has to be bound beforehand; BindAs refuses an unknown one, as the missing-binding
    // test shows.
    byAlias.BindAs<IAdsRewarded, RewardedAds>();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(&byAlias.Resolve<IAdsRewarded>(), static_cast<IAdsRewarded*>(&byAlias.Resolve<RewardedAds>()));
    EXPECT_EQ(byAlias.Resolve<IAdsRewarded>().Shown(), 3);
    // Resolving by contract and by concrete type shares one object, so the maker ran once.
    EXPECT_EQ(made, 1);
}

TEST(Container, MemberBoundAsInstanceIsTheMemberItself) {
    GameSettings settings;
    Container container;
    container.BindInstance(settings);
    container.BindInstance(settings.metaSettings);

    // A copy made while binding either object would have an address of its own and fail here.
    EXPECT_EQ(&container.Resolve<MetaSettings>(), &container.Resolve<GameSettings>().metaSettings);
}

TEST(Container, LookupFallsBackToTheParentAndAChildMayShadowIt) {
    Console projectConsole;
    Console sceneConsole;
    GameSettings settings;
    Container project;
    project.BindInstance(projectConsole);
    project.BindInstance(settings);
    Container scene(&project);
    scene.BindInstance(sceneConsole);

    EXPECT_EQ(&scene.Resolve<GameSettings>(), &settings);
    EXPECT_EQ(&scene.Resolve<Console>(), &sceneConsole);
    // Shadowing works in one direction only: the scene's binding leaves the project's lookup as it
    // was.
    EXPECT_EQ(&project.Resolve<Console>(), &projectConsole);
    EXPECT_FALSE(project.HasBinding<Unbound>());
    EXPECT_EQ(scene.TryResolve<Unbound>(), nullptr);
}

TEST(Container, MissingBindingErrorNamesTheType) {
    Container parent;
    Container container(&parent);
    EXPECT_NE(ErrorOf([&] { container.Resolve<Unbound>(); }).find("Unbound"), std::string::npos);
    // The alias fails at once, not at its first use, and the message names the missing target.
    EXPECT_NE(ErrorOf([&] { container.BindAs<IAdsRewarded, RewardedAds>(); }).find("RewardedAds"), std::string::npos);
}

// A test's own object stands in for the game's binding of the type, whichever
// way the game binds it; the override itself is still bound only once.
TEST(Container, AnOverrideStandsInForTheGamesLaterBinding) {
    Console mine;
    Console theGames;
    // The three ways to bind a type: an object owned elsewhere, a shared one, and a maker that
    // runs on demand.
    const std::function<void(Container&)> bindings[] = {
        [&](Container& c) { c.BindInstance(theGames); },
        [](Container& c) { c.BindInstance(std::make_shared<Console>()); },
        [](Container& c) { c.BindSingle<Console>([] { return std::make_shared<Console>(); }); },
    };
    for (const auto& bind : bindings) {
        Container container;
        container.Override(mine);
        // Accepted without an error, although a second ordinary binding of the same type would be
        // refused.
        bind(container);
        EXPECT_EQ(&container.Resolve<Console>(), &mine);
    }
    Container container;
    container.Override(mine);
    EXPECT_NE(ErrorOf([&] { container.Override(theGames); }).find("Console"), std::string::npos);
}

TEST(Container, BindingATypeTwiceInOneContainerIsRefused) {
    Console console;
    const std::function<void(Container&)> bindings[] = {
        [&](Container& c) { c.BindInstance(console); },
        [](Container& c) { c.BindInstance(std::make_shared<Console>()); },
        [](Container& c) { c.BindSingle<Console>([] { return std::make_shared<Console>(); }); },
    };
    // Tries all nine pairs, each in a fresh container, since the first binding would otherwise
    // still be there for the next pair.
    for (const auto& first : bindings) {
        for (const auto& second : bindings) {
            Container container;
            first(container);
            EXPECT_NE(ErrorOf([&] { second(container); }).find("Console"), std::string::npos);
        }
    }
}

TEST(Container, RefusesBindingsThatCannotGiveAnObject) {
    Container container;
    container.BindSingle<Console>([] { return std::shared_ptr<Console>(); });
    // The maker asks for the very type it is making. The container has to notice this on the inner
    // Resolve; otherwise the calls would nest without end.
    container.BindSingle<GameSettings>([&] {
        container.Resolve<GameSettings>();
        return std::make_shared<GameSettings>();
    });

    // A null instance is refused while binding, whereas a maker that returns null shows up only
    // when its type is resolved.
    EXPECT_THROW(container.BindInstance(std::shared_ptr<Unbound>()), std::logic_error);
    EXPECT_NE(ErrorOf([&] { container.Resolve<Console>(); }).find("made nothing"), std::string::npos);
    EXPECT_NE(ErrorOf([&] { container.Resolve<GameSettings>(); }).find("depends on itself"), std::string::npos);
}

TEST(Container, DestroysWhatItOwnsNewestFirst) {
    struct Tracked {
        Tracked(std::vector<int>& log, int id) : log_(log), id_(id) {}
        ~Tracked() { log_.push_back(id_); }
        std::vector<int>& log_;
        int id_;
    };
    // A type of its own, because one container takes just one binding per type; the inherited
    // destructor still logs the id.
    struct Other : Tracked {
        using Tracked::Tracked;
    };
    std::vector<int> destroyed;
    {
        Container container;
        container.BindInstance(std::make_shared<Tracked>(destroyed, 1));
        container.BindSingle<Other>([&] { return std::make_shared<Other>(destroyed, 2); });
        // Makes the second object; unresolved, it would not exist and the log would hold only 1.
        // The closing brace then destroys the container, so the log can be read.
        container.Resolve<Other>();
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 1}));
}

TEST(Container, InstallRunsTheInstallerOnTheContainer) {
    // Binds its own members by reference, so the installer must outlive the container; it is
    // declared first and thus destroyed last.
    struct SettingsInstaller : Installer {
        GameSettings settings;
        void InstallBindings(Container& container) override {
            container.BindInstance(settings);
            container.BindInstance(settings.metaSettings);
        }
    } installer;
    Container container;
    container.Install(installer);
    EXPECT_EQ(&container.Resolve<MetaSettings>(), &installer.settings.metaSettings);
}

}  // namespace
}  // namespace engine::di
