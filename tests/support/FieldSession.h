#pragma once

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/FieldInstaller.h"
#include "field/core/FieldPhysics.h"
#include "field/gifts/GiftService.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/NeutralFieldServices.h"
#include "field/units/UnitController.h"
#include "field/view/FieldViews.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureController.h"
#include "foundation/gestures/PointerInputManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"
#include "tests/support/GameTestData.h"

namespace game::testing {

// A game scene with the field and the save service, run by hand: the
// clock, the random source and the data folder outlive sessions, so a second
// session over the same folder is the game started again.
struct FieldSessionOptions {
    bool withGestures = true;
    // Put the generated art's pictures on the field.
    bool withViews = false;
    // Binds services of the test's own in the scene before the field's stand-ins.
    std::function<void(engine::di::Container&)> bind;
};

class FieldSession : public SteppedEngine {
public:
    using Options = FieldSessionOptions;

    FieldSession(engine::ManualClock& clock, engine::IRandom& random, Options options = {}) : SteppedEngine(clock) {
        signals = &BindTestProject(engine, clock, random, settings, &input);

        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this, options](engine::Scene& scene) {
                                                                   Build(scene, options);
                                                               }}});
        engine.Scenes().LoadScene(1);
        Frame();
    }

    WorldController& World() const { return *root->GetWorldController(); }
    GridRoomController& Room(int index) const { return *World().RoomControllers().at(static_cast<std::size_t>(index)); }
    // Every room plays, as for a player who has reached the last doll of
    // each room before the last one.
    void OpenEveryRoom() const {
        for (const GridRoomController* room : World().RoomControllers()) {
            if (room->Chain() != nullptr && !room->Chain()->nodes.empty()) progress->OpenUnit(room->Chain()->nodes.back());
        }
        // A room reached is shown: the test starts again from the first.
        World().SetCurrentRoom(Room(0));
    }

    // The main save as the save service writes it now; null when it does not read back.
    engine::json::Json SavedNow() {
        save->OnApplicationQuit();
        auto text = engine::io::ReadAllText(SaveDataService::GetLocalPath(SaveDataService::FileName));
        return engine::json::Parse(text.value_or("")).value_or(engine::json::Json());
    }

    // The screen point of a world point.
    engine::Vec2 ScreenOf(engine::Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY(); }

    engine::SignalBus* signals = nullptr;
    SaveDataService* save = nullptr;
    OrthographicCamera* camera = nullptr;
    PointerInputManager* pointers = nullptr;
    GestureController* gestures = nullptr;
    RootController* root = nullptr;
    MoveManager* moves = nullptr;
    ProgressManager* progress = nullptr;
    GiftService* gifts = nullptr;
    LocalBlessedCells* blessed = nullptr;
    RecordedSpawnTimers* spawnTimers = nullptr;
    LoggedAttributionTracker* attribution = nullptr;
    FieldPhysics* physics = nullptr;

private:
    // The field's neutral stand-in for a contract the test leaves unbound.
    template <class TContract, class TNeutral>
    static void BindNeutral(engine::di::Container& container) {
        if (container.HasBinding<TContract>()) return;
        container.BindInstance<TContract>(std::shared_ptr<TContract>(std::make_shared<TNeutral>()));
    }

    void Build(engine::Scene& scene, const Options& options) {
        engine::di::Container& container = scene.Container();
        auto blessedCells = std::make_shared<LocalBlessedCells>();
        blessed = blessedCells.get();
        container.BindInstance<IBlessedCells>(std::shared_ptr<IBlessedCells>(blessedCells));
        auto timers = std::make_shared<RecordedSpawnTimers>();
        spawnTimers = timers.get();
        container.BindInstance<ISpawnTimers>(std::shared_ptr<ISpawnTimers>(timers));
        auto tracker = std::make_shared<LoggedAttributionTracker>();
        attribution = tracker.get();
        container.BindInstance<IAttributionTracker>(std::shared_ptr<IAttributionTracker>(tracker));
        if (options.bind) options.bind(container);
        if (options.withViews) {
            container.BindInstance<IFieldViews>(
                std::shared_ptr<IFieldViews>(std::make_shared<FieldViews>(TestArt(), &TestGameData().resources)));
        }
        BindNeutral<ITutorialHooks, NoTutorialHooks>(container);
        BindNeutral<IOfflineIncomeWindow, LoggedOfflineIncomeWindow>(container);
        BindNeutral<IIncomeReader, NoIncome>(container);
        BindNeutral<IStartupHooks, NoStartupHooks>(container);
        BindNeutral<IUnitUnlockPanel, LoggedUnitUnlockPanel>(container);
        BindNeutral<IDollShop, ClosedDollShop>(container);
        BindNeutral<IPointerOverUi, NoUiOverField>(container);
        BindNeutral<IInfluenceLostPopup, LoggedInfluenceLostPopup>(container);
        InstallFieldServices(container);
        physics = container.TryResolve<FieldPhysics>();

        save = &scene.Create<SaveDataService>();
        container.BindInstance<SaveDataService>(*save);
        camera = &scene.Create<OrthographicCamera>();
        container.BindInstance<OrthographicCamera>(*camera);
        if (options.withGestures) {
            pointers = &scene.Create<PointerInputManager>();
            pointers->SetDevices(true, true, true);
            container.BindInstance<PointerInputManager>(*pointers);
            gestures = &scene.Create<GestureController>(pointers->GetHandle<PointerInputManager>());
            container.BindInstance<GestureController>(*gestures);
        }
        const FieldObjects objects = BuildField(scene);
        root = objects.root;
        moves = objects.moves;
        progress = objects.progress;
        gifts = objects.gifts;
    }

};

}  // namespace game::testing
