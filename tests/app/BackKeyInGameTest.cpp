#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kQuitWindow = "QuitConfirmationPopup";
constexpr std::string_view kSettingsWindow = "SettingsPopup";
// The settings button's centre at the HUD's top right.
constexpr int kSettingsX = 995;
constexpr int kSettingsY = 95;

// The shipped game with the window's input, its windows found by name.
class WindowedGame : public game::testing::ShippedGame {
public:
    explicit WindowedGame(const fs::path& dataFolder)
        : ShippedGame(dataFolder, game::testing::ShippedGameClock(), 9) {}

    // Runs frames until the game scene is up, past the tutorials; false when it never came.
    bool ReachGame() { return ReachField(900); }
    bool IsOpen(std::string_view window) { return Windows().WindowIsOpen(window); }
    // The phone's back key, then time for the windows to answer.
    void PressBack() {
        ShippedGame::PressBack();
        Frames(10);
    }
    // A left click of the window at a point of its logical canvas.
    void Click(int x, int y) {
        Tap({static_cast<float>(x), static_cast<float>(y)});
        Frames(10);
    }
    // The shown button of that name under the window, or null.
    engine::ui::Button* FindButton(std::string_view window, std::string_view name) {
        return Shown<engine::ui::Button>(name, Shown<engine::Object>(window));
    }
    // A click at the centre of the button of that name under the window.
    bool ClickButton(std::string_view window, std::string_view name) {
        const engine::ui::Button* button = FindButton(window, name);
        if (button == nullptr) return false;
        const engine::render::RectF rect = button->Rect();
        Click(static_cast<int>(rect.x + rect.w * 0.5f), static_cast<int>(rect.y + rect.h * 0.5f));
        return true;
    }
};

// On the main screen the back key asks whether to leave: the key again, the
// stay button and the close button keep the game running; the leave button
// asks the application to quit.
TEST(BackKeyInGameTest, OnTheMainScreenTheBackKeyAsksWhetherToLeave) {
    struct Case {
        const char* how;
        const char* button;  // none: the back key again
        bool quits;
    };
    for (const Case c : {Case{"the back key again", nullptr, false}, Case{"stay", "Stay", false},
                         Case{"the close button", "Close", false}, Case{"leave", "Leave", true}}) {
        SCOPED_TRACE(c.how);
        engine::io::testing::TempFolder folder("poppet-back-key");
        WindowedGame game(folder.Path());
        ASSERT_NE(game.frontEnd, nullptr);
        ASSERT_TRUE(game.ReachGame());
        ASSERT_TRUE(game.Windows().OpenedWindows().empty()) << "the main screen shows no window";

        game.PressBack();
        ASSERT_TRUE(game.IsOpen(kQuitWindow)) << "the back key asks";
        if (c.button == nullptr) {
            game.PressBack();
        } else {
            ASSERT_TRUE(game.ClickButton(kQuitWindow, c.button));
        }
        EXPECT_FALSE(game.IsOpen(kQuitWindow));
        EXPECT_EQ(game.startup->QuitRequested(), c.quits);
    }
}

// Over a window the back key presses that window's close button and asks
// nothing; while the button takes no taps (a tutorial step, a spin) the
// window stays.
TEST(BackKeyInGameTest, OverAWindowTheBackKeyPressesItsCloseButton) {
    for (const bool closeTakesTaps : {true, false}) {
        SCOPED_TRACE(closeTakesTaps ? "the close button takes taps" : "the close button takes no taps");
        engine::io::testing::TempFolder folder("poppet-back-key");
        WindowedGame game(folder.Path());
        ASSERT_TRUE(game.ReachGame());
        game.Click(kSettingsX, kSettingsY);
        ASSERT_TRUE(game.IsOpen(kSettingsWindow)) << "the settings button opens its window";
        engine::ui::Button* close = game.FindButton(kSettingsWindow, "Close");
        ASSERT_NE(close, nullptr);
        close->SetInteractable(closeTakesTaps);

        game.PressBack();
        EXPECT_EQ(game.IsOpen(kSettingsWindow), !closeTakesTaps);
        EXPECT_FALSE(game.IsOpen(kQuitWindow));
        EXPECT_FALSE(game.startup->QuitRequested());
    }
}

}  // namespace
