#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameSceneCommands.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr double kStep = 1.0 / 60.0;
constexpr std::string_view kQuitWindow = "QuitConfirmationPopup";
constexpr std::string_view kSettingsWindow = "SettingsPopup";
// The settings button's centre at the HUD's top right.
constexpr int kSettingsX = 995;
constexpr int kSettingsY = 95;

// The shipped game as the binary starts it in its window: the headless
// front end (art and canvases), the window's input and app/'s wiring.
class WindowedGame {
public:
    explicit WindowedGame(const fs::path& dataFolder)
        : clock_(std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)) {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath(fs::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 9;
        app::BindPlatform(engine, options, clock_);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        startup = &app::WireStartup(engine, options);
        input = std::make_unique<app::PlayerInput>(startup->input, *clock_);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~WindowedGame() {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_->Advance(kStep);
            engine.Step(kStep);
        }
    }
    // Runs frames until the game scene is up; false when it never came.
    bool ReachGame(int limit = 900) {
        for (int frame = 0; frame < limit; ++frame) {
            Frames(1);
            const auto* commands = engine.FindObjectOfType<app::GameSceneCommands>();
            if (commands != nullptr && commands->Registered()) {
                Frames(60);
                return true;
            }
        }
        return false;
    }
    game::WindowManager& Windows() { return *engine.FindObjectOfType<game::WindowManager>(); }
    bool IsOpen(std::string_view window) { return Windows().WindowIsOpen(window); }

    // The phone's back key: Escape pressed and let go in the window.
    void PressBack() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            input->Handle(event);
        }
        Frames(10);
    }
    // A left click of the window at a point of its logical canvas.
    void Click(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            input->Handle(event);
            Frames(1);
        }
        Frames(10);
    }
    // The shown button of that name under the window, or null.
    engine::ui::Button* FindButton(std::string_view window, std::string_view name) {
        for (engine::ui::Button* button : engine.Scenes().ActiveScene()->FindObjectsOfType<engine::ui::Button>()) {
            if (button->Name() != name || !button->ActiveInHierarchy()) continue;
            for (const engine::Object* at = button; at != nullptr; at = at->Parent()) {
                if (at->Name() == window) return button;
            }
        }
        return nullptr;
    }
    // A click at the centre of the button of that name under the window.
    bool ClickButton(std::string_view window, std::string_view name) {
        const engine::ui::Button* button = FindButton(window, name);
        if (button == nullptr) return false;
        const engine::render::RectF rect = button->Rect();
        Click(static_cast<int>(rect.x + rect.w * 0.5f), static_cast<int>(rect.y + rect.h * 0.5f));
        return true;
    }

    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;
    app::StartupServices* startup = nullptr;
    std::unique_ptr<app::PlayerInput> input;

private:
    std::shared_ptr<engine::ManualClock> clock_;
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
