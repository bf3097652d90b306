/*
 * Checks what the spawn button shows and what a tap on it does to windows, the energy store and
 * the countdown. A real session runs with an extra test window and a store that only counts
 * requests. Manual and automatic taps go through the same Tap call and differ only in its flag.
 * The fill of the first room's countdown tells whether a tap was accepted.
 */
#include <gtest/gtest.h>

#include "field/spawning/IEnergyStoreWindow.h"
#include "economy/shop/ShopPopup.h"
#include "shell/windows/Window.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

// Has no behaviour of its own; the name is what ShowCreatedWindow is given to open it.
class TestWindowPopup final : public Window<TestWindowPopup> {
public:
    static constexpr std::string_view ClassName = "TestWindowPopup";
};

class CountingEnergyStore final : public IEnergyStoreWindow {
public:
    bool IsActive() const override { return active; }
    // Counting a request does not make the store active, so a test that needs an open store sets
    // active itself.
    void EnqueueShow() override { ++shown; }
    bool active = false;
    int shown = 0;
};

class SpawnButtonTest : public GameSessionTest {
protected:
    GameSession& StartWithWindows() {
        GameSession& game = Start([this](engine::Scene& scene) {
            popup = &scene.Create<TestWindowPopup>();
            scene.Container().Override<IEnergyStoreWindow>(store);
        });
        // The popup is created in the callback during Start, so it can be registered only after
        // Start has returned.
        game.windows->RegisterCreatedWindow(*popup);
        // The game's own shop window, a full-screen one.
        shop = game.windows->GetScene()->FindObjectOfType<ShopPopup>();
        return game;
    }
    float Fill(const GameSession& game) const { return game.spawn->Timers().front()->timer.TimerFillAmount(); }

    TestWindowPopup* popup = nullptr;
    ShopPopup* shop = nullptr;
    CountingEnergyStore store;
};

// The ring shows 0.5 + fill / 2, so 0.34 gives 0.67. The counter shows the points left of ten,
// rounded up: 6.6 left gives 7. The last row relies on the one before it, since a fill of 1 keeps
// the earlier display.
TEST_F(SpawnButtonTest, TheRingRunsFromHalfToFullAndTheCounterShowsTheTapsLeft) {
    GameSession& game = StartWithWindows();
    SpawnButton& button = *game.spawnButton;
    button.SetMaxPoints(10.0f);
    struct Case {
        float fill;
        int counter;
        float ring;
    };
    const Case cases[] = {{0.34f, 7, 0.67f}, {0.95f, 1, 0.975f}, {1.0f, 1, 0.975f}};
    for (const Case& c : cases) {
        button.SetFillAmount(c.fill);
        EXPECT_EQ(button.Counter(), c.counter) << c.fill;
        EXPECT_EQ(button.CounterText(), std::to_string(c.counter)) << c.fill;
        EXPECT_NEAR(button.FillAmount(), c.ring, 1e-5) << c.fill << ": a full countdown leaves the display as it was";
    }
    button.SetIsRoomFull(true);
    EXPECT_FLOAT_EQ(button.FillAmount(), 1.0f);
    EXPECT_FALSE(button.IsCounterShown());
    EXPECT_TRUE(button.IsRoomFullTextShown());
    // Taken while the room is already marked full, so any change afterwards could come only from
    // the tap.
    const float fill = Fill(game);
    button.Tap(false);
    EXPECT_FLOAT_EQ(Fill(game), fill) << "a full room takes no taps";
}

TEST_F(SpawnButtonTest, AManualTapWithoutEnergyOpensTheStoreUnlessAWindowWasOpen) {
    GameSession& game = StartWithWindows();
    // With no energy left, a manual tap has a reason to offer the store.
    game.energy->SpendEnergy(game.energy->Energy());
    game.windows->ShowCreatedWindow("TestWindowPopup", false, false);
    game.spawnButton->Tap(false);
    EXPECT_FALSE(game.windows->IsAnyWindowOpened()) << "a manual tap closes every window";
    EXPECT_EQ(store.shown, 0) << "and opens no store when one was open";

    game.spawnButton->Tap(true);
    EXPECT_EQ(store.shown, 0) << "an automatic tap never opens the store";
    // The first manual tap closed the window, so this one finds none open and asks for the store.
    game.spawnButton->Tap(false);
    EXPECT_EQ(store.shown, 1);
    store.active = true;
    game.spawnButton->Tap(false);
    EXPECT_EQ(store.shown, 1) << "an open store is not queued again";

    // With energy back, an automatic tap both leaves the window open and moves the countdown on.
    game.energy->AddEnergy(5);
    game.windows->ShowCreatedWindow("TestWindowPopup", false, false);
    const float fill = Fill(game);
    game.spawnButton->Tap(true);
    EXPECT_TRUE(game.windows->IsAnyWindowOpened()) << "an automatic tap closes nothing";
    EXPECT_GT(Fill(game), fill);
}

TEST_F(SpawnButtonTest, TheEnergyStatusHidesBehindFullScreenWindows) {
    GameSession& game = StartWithWindows();
    SpawnButton& button = *game.spawnButton;
    EXPECT_TRUE(button.IsEnergyMechanicEnabled());
    EXPECT_TRUE(button.IsEnergyStatusShown());
    game.windows->ShowCreatedWindow("ShopPopup", false, false);
    EXPECT_FALSE(button.IsEnergyStatusShown());
    // Closing the only full-screen window brings the status back, without any other call on the
    // button.
    shop->Close(false);
    EXPECT_TRUE(button.IsEnergyStatusShown());
    // Switching the mechanic off hides the status even though no window covers it.
    button.SetIsEnergyMechanicEnabled(false);
    EXPECT_FALSE(button.IsEnergyStatusShown());
}

}  // namespace
}  // namespace game::testing
