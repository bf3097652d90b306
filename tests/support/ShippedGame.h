#pragma once

#include <filesystem>
#include <memory>

#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigService.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/Clock.h"
#include "field/input/MoveManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/settings/SettingsService.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/PastTutorials.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <string_view>
#include <vector>
#include <string>

namespace game::testing {

namespace detail {

// True when the object is named by the path's last part and each earlier
// part names one of its ancestors, nearest last ("Crystals/Plus").
inline bool MatchesPath(const engine::Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    std::string_view rest = path.substr(0, slash);
    for (const engine::Object* up = object.Parent(); up != nullptr && !rest.empty(); up = up->Parent()) {
        const std::size_t cut = rest.rfind('/');
        const std::string_view part = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
        if (up->Name() == part) rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(0, cut);
    }
    return rest.empty();
}

// Depth first, in hierarchy order: the shown elements the path names.
inline void FindShown(engine::Object& object, std::string_view path, std::vector<engine::ui::RectTransform*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (MatchesPath(object, path)) {
        if (auto* element = dynamic_cast<engine::ui::RectTransform*>(&object)) found.push_back(element);
    }
    for (const std::shared_ptr<engine::Object>& child : object.Children()) FindShown(*child, path, found);
}

inline bool IsAtOrBelow(const engine::Object* object, const engine::Object* ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

}  // namespace detail

// The game as a player gets it: app/'s own wiring over the shipped assets
// and settings, with the headless front end (the generated art, the canvases
// and every window's view), through the loading screen into the game scene.
// Only the clock is the test's: every frame moves it by the frame's step, so
// minutes of play and hours away pass in moments. The clock outlives runs,
// so a second run over the same folder is the game started again later.
// The player's finger reaches the game as the window's does: through the
// game's one input system and the canvases' raycast (Tap, TapControl).
class ShippedGame {
public:
    ShippedGame(const std::filesystem::path& dataFolder, std::shared_ptr<engine::ManualClock> clock,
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
        if (!frontEnd) throw std::runtime_error("the headless front end does not open: " + error);
        startup = &app::WireStartup(engine, options);
        input = std::make_unique<app::PlayerInput>(startup->input, *clock_);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~ShippedGame() {
        ForgetRemoteValueErrors();
        SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // One frame of the given seconds; the clock moves with it.
    void Frame(double seconds = 1.0 / 60.0) {
        clock_->Advance(seconds);
        engine.Step(seconds);
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // A new game starts with the tutorials. Tests of the field, the shop and
    // the rest need a game past them: unless a test asks to play them
    // (PlayTutorials), ReachField ends them with the console's
    // "tutor.all.end" on the game scene's first frame, before the first
    // tick of the launcher can start one.
    void PlayTutorials() { skipTutorials_ = false; }
    void SkipTutorials() { skipTutorials_ = true; }

    // Runs frames until the game scene is active and its field is built,
    // then lets the camera settle; false when it never came.
    bool ReachField(int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (engine.Scenes().ActiveSceneIndex() != app::kGameSceneIndex) continue;
            if (skipTutorials_) EndTutorialsOnceTheGameIsUp(engine, tutorialsSkipped_);
            engine::Scene& scene = *engine.Scenes().ActiveScene();
            root = scene.FindObjectOfType<RootController>();
            if (root == nullptr || root->GetWorldController() == nullptr ||
                root->GetWorldController()->CurrentRoom() == nullptr) {
                continue;
            }
            camera = scene.FindObjectOfType<OrthographicCamera>();
            moves = scene.FindObjectOfType<MoveManager>();
            spawn = scene.FindObjectOfType<SpawnService>();
            spawnButton = scene.FindObjectOfType<SpawnButton>();
            boosters = scene.FindObjectOfType<BoosterService>();
            wallet = scene.FindObjectOfType<WalletService>();
            skulls = scene.FindObjectOfType<SkullsService>();
            energy = scene.FindObjectOfType<PlayerEnergy>();
            level = scene.FindObjectOfType<PlayerLevelService>();
            save = scene.FindObjectOfType<SaveDataService>();
            Frames(60);
            return true;
        }
        return false;
    }

    // The first object of type T in the active scene, or null.
    template <class T>
    T* Find() {
        return engine.Scenes().ActiveScene()->FindObjectOfType<T>();
    }
    WorldController& World() const { return *root->GetWorldController(); }
    GridRoomController& CurrentRoom() const { return *World().CurrentRoom(); }
    DebugLogManager& Console() { return engine.ProjectContainer().Resolve<DebugLogManager>(); }
    // Closes the windows open now (the new-doll panel of a new game, say), for
    // tests of the field that are not about them, and lets them go for that
    // many frames.
    void CloseWindows(int frames = 30) {
        Windows().CloseAll();
        Frames(frames);
        // A window the queue held back opens as the others close: it goes too.
        for (int round = 0; round < 8 && Windows().IsAnyWindowOpened(); ++round) {
            Windows().CloseAll();
            Frames(5);
        }
    }
    // Taps the dialogue box away, page after page, as a player reads on
    // (a message such as the first level-up's stands over the windows).
    void DismissDialogue() {
        for (int tap = 0; tap < 20; ++tap) {
            engine::ui::RectTransform* box = FindControl("DialogueBox");
            if (box == nullptr) return;
            Tap(*box);
            Frames(10);
        }
    }
    WindowManager& Windows() { return engine.Scenes().ActiveScene()->Container().Resolve<WindowManager>(); }
    // A press and release of the finger at a point of the 1080x1920 canvas,
    // then one frame.
    void Tap(engine::Vec2 point) {
        Touch(point, true);
        Touch(point, false);
        Frame();
    }
    // A press, a drag in a few steps and a release, a frame for each.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        Touch(from, true);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Touch({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
            Frame();
        }
        Touch(to, false);
        Frame();
    }
    // The phone's back key (Escape pressed and let go in the window), then one frame.
    void PressBack() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            input->Handle(event);
        }
        Frame();
    }
    // A tap at the middle of a control as it is laid out on the screen; the
    // test fails when a tap there does not reach the control.
    void Tap(const engine::ui::RectTransform& control);
    // The first shown object of type T of that name under `under` (anywhere
    // when null), or null.
    template <class T = engine::ui::RectTransform>
    T* Shown(std::string_view name, const engine::Object* under = nullptr) {
        for (T* found : Scene().FindObjectsOfType<T>()) {
            if (found->Name() != name || !found->ActiveInHierarchy()) continue;
            if (under == nullptr || detail::IsAtOrBelow(found, under)) return found;
        }
        return nullptr;
    }
    // Taps the shown control of that name under `under`; false when none is shown.
    template <class T = engine::ui::RectTransform>
    bool TapShown(std::string_view name, const engine::Object* under = nullptr) {
        T* control = Shown<T>(name, under);
        if (control == nullptr) return false;
        Tap(*control);
        return true;
    }
    // A line of the debug console that must run, then a few frames.
    void Command(const std::string& line) {
        ASSERT_EQ(Console().Execute(line), DebugCommandOutcome::Ran) << line;
        Frames(12);
    }
    // Switches the game's language as the settings window does.
    void SetLanguage(const std::string& code) {
        auto* settings = Find<SettingsService>();
        ASSERT_NE(settings, nullptr);
        SettingsData data = settings->GetSectionData();
        data.language = code;
        settings->ChangeSettings(data, true);
        Frames(2);
    }
    engine::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    // The index-th shown UI element of that name (hierarchy order), or null;
    // "Parent/Name" narrows it to those under an element named Parent.
    engine::ui::RectTransform* FindControl(std::string_view name, int index = 0);
    // Taps the centre of the shown control of that name as a player would:
    // fails, saying why, when no such control is shown or something else
    // lies over its centre.
    ::testing::AssertionResult TapControl(std::string_view name, int index = 0);
    // Writes every save as the game does when it quits.
    void Quit() { save->OnApplicationQuit(); }
    // Every doll of every room.
    int DollCount() const {
        int count = 0;
        for (const GridRoomController* room : World().RoomControllers()) {
            count += static_cast<int>(room->UnitsOnFiled().size());
        }
        return count;
    }

    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;
    // The start-up services (whether something asked the game to quit).
    app::StartupServices* startup = nullptr;
    // The window's input: mouse and key events become the game's pointer and keys.
    std::unique_ptr<app::PlayerInput> input;
    RootController* root = nullptr;
    OrthographicCamera* camera = nullptr;
    MoveManager* moves = nullptr;
    SpawnService* spawn = nullptr;
    SpawnButton* spawnButton = nullptr;
    BoosterService* boosters = nullptr;
    WalletService* wallet = nullptr;
    SkullsService* skulls = nullptr;
    PlayerEnergy* energy = nullptr;
    PlayerLevelService* level = nullptr;
    SaveDataService* save = nullptr;

private:
    // The finger as the window's mouse: a press, a drag while held, a release.
    void Touch(engine::Vec2 point, bool contact) {
        SDL_Event event{};
        const int x = static_cast<int>(std::lround(point.x));
        const int y = static_cast<int>(std::lround(point.y));
        if (contact && fingerDown_) {
            event.type = SDL_MOUSEMOTION;
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.type = contact ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        fingerDown_ = contact;
        input->Handle(event);
    }

    std::shared_ptr<engine::ManualClock> clock_;
    bool fingerDown_ = false;
    bool skipTutorials_ = true;
    bool tutorialsSkipped_ = false;
};


inline engine::ui::RectTransform* ShippedGame::FindControl(std::string_view name, int index) {
    frontEnd->Canvases().Refresh();
    std::vector<engine::ui::RectTransform*> found;
    for (engine::Scene* scene : {&engine.PersistentScene(), engine.Scenes().ActiveScene()}) {
        if (scene == nullptr) continue;
        for (const std::shared_ptr<engine::Object>& root : scene->Roots()) detail::FindShown(*root, name, found);
    }
    return index >= 0 && index < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(index)] : nullptr;
}

inline ::testing::AssertionResult ShippedGame::TapControl(std::string_view name, int index) {
    engine::ui::RectTransform* control = FindControl(name, index);
    if (control == nullptr) {
        return ::testing::AssertionFailure() << "no control \"" << name << "\" (#" << index << ") is shown";
    }
    const engine::render::RectF rect = control->Rect();
    const engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const engine::ui::Hit hit = frontEnd->Canvases().RaycastUi(centre);
    // The press lands on the control, on something inside it, or on
    // something whose pointer handler is the control.
    const bool reached = hit.Valid() && (detail::IsAtOrBelow(hit.element.Get(), control) ||
                                         (hit.handler.Alive() && hit.handler.Get() == control));
    if (!reached) {
        return ::testing::AssertionFailure()
               << "\"" << name << "\" at (" << centre.x << ", " << centre.y << ") is not what a tap there reaches: "
               << (hit.Valid() ? "\"" + hit.element.Get()->Name() + "\" lies over it" : std::string("nothing does"));
    }
    Tap(centre);
    return ::testing::AssertionSuccess();
}

inline void ShippedGame::Tap(const engine::ui::RectTransform& control) {
    frontEnd->Canvases().Refresh();
    const engine::render::RectF rect = control.Rect();
    const engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const engine::ui::Hit hit = frontEnd->Canvases().RaycastUi(centre);
    const bool reached = hit.Valid() && (detail::IsAtOrBelow(hit.element.Get(), &control) ||
                                         (hit.handler.Alive() && hit.handler.Get() == &control));
    EXPECT_TRUE(reached) << control.Name() << " is not what a tap at its middle reaches"
                         << (hit.Valid() ? ": \"" + hit.element.Get()->Name() + "\" lies over it" : std::string());
    Tap(centre);
}

// A clock for shipped-game runs: a plain moment, shared across runs.
inline std::shared_ptr<engine::ManualClock> ShippedGameClock() {
    return std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0);
}

}  // namespace game::testing
