#pragma once

#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteValueErrors.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/windows/WindowManager.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace game::testing {

// The shipped game as the binary starts it headless, with its front end
// (the generated art and the canvases) and the player's window input: a tap
// is a mouse press and release at a point of the 1080x1920 screen, which
// reaches the interface through the game's input system and the canvas
// raycast as a finger would. Only the clock is the test's.
class TappingGame {
public:
    TappingGame(const std::filesystem::path& dataFolder, std::shared_ptr<engine::ManualClock> clock,
                std::uint64_t seed = 11)
        : clock_(std::move(clock)) {
        ForgetRemoteValueErrors();
        SetAssetsPath(std::filesystem::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = seed;
        app::BindPlatform(engine, options, clock_);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        app::StartupServices& startup = app::WireStartup(engine, options);
        if (frontEnd) input = std::make_unique<app::PlayerInput>(startup.input, *clock_);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~TappingGame() {
        ForgetRemoteValueErrors();
        SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }
    TappingGame(const TappingGame&) = delete;
    TappingGame& operator=(const TappingGame&) = delete;

    void Frame(double seconds = 1.0 / 60.0) {
        clock_->Advance(seconds);
        engine.Step(seconds);
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // Runs frames until the game scene's field is built, then lets the
    // dolls land; false when it never came.
    bool ReachField(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (engine.Scenes().ActiveSceneIndex() != app::kGameSceneIndex) continue;
            root = Find<RootController>();
            if (root == nullptr || root->GetWorldController() == nullptr ||
                root->GetWorldController()->CurrentRoom() == nullptr) {
                continue;
            }
            wallet = Find<WalletService>();
            windows = Find<WindowManager>();
            Frames(60);
            return true;
        }
        return false;
    }

    engine::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    template <class T>
    T* Find() {
        return Scene().FindObjectOfType<T>();
    }
    // The shown object of type T with the name under `under` (anywhere when null).
    template <class T>
    T* Shown(std::string_view name, const engine::Object* under = nullptr) {
        for (T* found : Scene().FindObjectsOfType<T>()) {
            if (found->Name() != name || !found->ActiveInHierarchy()) continue;
            if (under == nullptr || IsUnder(*found, *under)) return found;
        }
        return nullptr;
    }
    GridRoomController& CurrentRoom() const { return *root->GetWorldController()->CurrentRoom(); }
    DebugLogManager& Console() { return engine.ProjectContainer().Resolve<DebugLogManager>(); }

    // A finger's tap at a point of the screen, with a frame to lay the
    // interface out before and a frame after.
    void TapAt(int x, int y) {
        Frame();
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }
    // A tap on the middle of an element as it is laid out on the screen.
    void Tap(const engine::ui::RectTransform& element) {
        Frame();
        const engine::render::RectF rect = element.Rect();
        TapAt(static_cast<int>(rect.x + rect.w * 0.5f), static_cast<int>(rect.y + rect.h * 0.5f));
    }
    // Taps the shown element of the name under `under`; false when none is shown.
    template <class T = engine::ui::RectTransform>
    bool TapShown(std::string_view name, const engine::Object* under = nullptr) {
        T* element = Shown<T>(name, under);
        if (element == nullptr) return false;
        Tap(*element);
        return true;
    }

    static bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
        for (const engine::Object* at = &object; at != nullptr; at = at->Parent()) {
            if (at == &ancestor) return true;
        }
        return false;
    }

    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;
    std::unique_ptr<app::PlayerInput> input;
    RootController* root = nullptr;
    WalletService* wallet = nullptr;
    WindowManager* windows = nullptr;

private:
    void Mouse(Uint32 type, int x, int y) {
        if (!input) return;
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        input->Handle(event);
    }

    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace game::testing
