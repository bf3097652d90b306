#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteValueErrors.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/io/DataFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"

namespace game::testing {

// The shipped game as a player meets it: app/'s wiring over the shipped
// assets, the headless front end with the game's art and canvases, and a
// finger on the game's one input system. A tap at a screen point goes
// through the canvas raycast to a button, or to the field's gestures when
// no element takes it. The clock moves with the frames only.
class PlayedGame {
public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit PlayedGame(const std::filesystem::path& dataFolder,
                        std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
                            engine::ManualClock::DefaultUtcTicks, 0, 0.0),
                        const std::function<void(engine::Engine&)>& beforeStart = {})
        : clock_(std::move(clock)) {
        ForgetRemoteValueErrors();
        SetAssetsPath(std::filesystem::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 5;
        app::BindPlatform(engine, options, clock_);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        app::WireStartup(engine, options);
        if (beforeStart) beforeStart(engine);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~PlayedGame() {
        ForgetRemoteValueErrors();
        SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_->Advance(kStep);
            engine.Step(kStep);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

    // Runs until the field of the game scene is built, then lets the camera settle.
    bool ReachField(int limit = 900) {
        for (int frame = 0; frame < limit; ++frame) {
            Frames(1);
            if (engine.Scenes().ActiveSceneIndex() != app::kGameSceneIndex) continue;
            if (Root() == nullptr || Root()->GetWorldController() == nullptr || World().CurrentRoom() == nullptr) {
                continue;
            }
            Frames(90);
            return true;
        }
        return false;
    }

    engine::Scene& Scene() { return *engine.Scenes().ActiveScene(); }
    template <class T>
    T* Find() {
        return Scene().FindObjectOfType<T>();
    }
    RootController* Root() { return Find<RootController>(); }
    WorldController& World() { return *Root()->GetWorldController(); }
    GridRoomController& CurrentRoom() { return *World().CurrentRoom(); }
    DebugLogManager& Console() { return engine.ProjectContainer().Resolve<DebugLogManager>(); }
    void Quit() { Find<SaveDataService>()->OnApplicationQuit(); }

    // The finger: a press, a move and a release at points of the 1080x1920 canvas.
    void Pointer(engine::Vec2 at, bool contact) {
        engine::input::PointerEvent event;
        event.device = engine::input::PointerDevice::Mouse;
        event.position = at;
        event.contact = contact;
        event.time = clock_->RealtimeSinceStartup();
        engine.ProjectContainer().Resolve<engine::input::InputSystem>().Submit(event);
    }
    // A press and a release at one point, then a few frames.
    void Tap(engine::Vec2 at) {
        Pointer(at, true);
        Frames(2);
        Pointer(at, false);
        Frames(10);
    }
    // A quick level drag across the field.
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i) {
            Pointer(engine::Vec2::Lerp(from, to, static_cast<float>(i) / kSteps), i < kSteps);
            Frames(1);
        }
        Frames(30);
    }
    // The screen point of a world point of the field.
    engine::Vec2 ScreenOf(engine::Vec3 world) {
        return Find<OrthographicCamera>()->WorldToScreenPoint(world).XY();
    }

    // The first element of the scene with the name that is shown now, or null.
    engine::ui::RectTransform* Control(const std::string& name) {
        for (const auto& root : Scene().Roots()) {
            if (engine::ui::RectTransform* found = FindShown(*root, name)) return found;
        }
        return nullptr;
    }
    // The centre of an element, in canvas points.
    static engine::Vec2 CentreOf(const engine::ui::RectTransform& control) {
        const auto rect = control.Rect();
        return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    }
    // Taps the centre of the shown element of that name; false when none is shown.
    bool TapControl(const std::string& name) {
        engine::ui::RectTransform* control = Control(name);
        if (control == nullptr) return false;
        Tap(CentreOf(*control));
        return true;
    }

    // Taps the main button of each notice that comes up (a new doll's
    // panel and the like) until none is shown; how many were answered.
    int AnswerNotices(int limit = 8) {
        int answered = 0;
        while (answered < limit && TapControl("Main")) {
            ++answered;
            Frames(30);
        }
        return answered;
    }

    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;

private:
    static engine::ui::RectTransform* FindShown(engine::Object& object, const std::string& name) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (object.Name() == name) {
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object)) return rect;
        }
        for (const auto& child : object.Children()) {
            if (engine::ui::RectTransform* found = FindShown(*child, name)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<engine::ManualClock> clock_;
};

}  // namespace game::testing
