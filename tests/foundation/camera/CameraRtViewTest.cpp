/*
 * Builds a one-scene engine in which a view listens on a signal bus for room changes, retargets a
 * follow rig, and the rig moves an orthographic camera. The tests fire signals and check the rig's
 * target straight away, but read the camera's position or convert points only after an engine
 * step, because the camera catches up during a frame.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "foundation/camera/CameraRtView.h"
#include "foundation/camera/FollowCamera.h"
#include "foundation/camera/OrthographicCamera.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Object;
using engine::Vec3;

// Stands in for the world's room-changed signal: it names the new room.
struct RoomChanged {
    Object* Controller = nullptr;
};

// The object pointers stay null until LoadScene runs the scene callback, which creates the objects
// through the scene; tests only borrow them.
struct CameraFixture : ::testing::Test {
    engine::Engine engine;
    engine::SignalBus bus;
    OrthographicCamera* camera = nullptr;
    FollowCamera* rig = nullptr;
    Object* firstRoom = nullptr;
    Object* secondRoom = nullptr;
    CameraRtView* view = nullptr;

    void SetUp() override {
        bus.Declare<RoomChanged>();
        engine.ProjectContainer().BindInstance<engine::SignalBus>(bus);
        engine.Scenes().Register(
            0, engine::SceneDefinition{
                   "Field", nullptr, {[this](engine::Scene& scene) {
                       camera = &scene.Create<OrthographicCamera>();
                       // At z -10, a point 10 units deep lies on the z = 0 plane, which the screen
                       // conversion test relies on.
                       camera->SetPosition({0, 0, -10});
                       rig = &scene.Create<FollowCamera>();
                       rig->SetCamera(camera->GetHandle<OrthographicCamera>());
                       firstRoom = &scene.Create<Object>("Room 1");
                       firstRoom->SetPosition({0, 0});
                       secondRoom = &scene.Create<Object>("Room 2");
                       secondRoom->SetPosition({12, 0});
                       view = &scene.Create<CameraRtView>(rig->GetHandle<FollowCamera>(), firstRoom->GetHandle(),
                                                          camera->GetHandle<OrthographicCamera>());
                       view->FollowRoomsOf<RoomChanged>([](const RoomChanged& signal) { return signal.Controller; });
                   }}});
        // A fatal failure in SetUp also skips the test body, so no test runs with the pointers
        // still null.
        ASSERT_TRUE(engine.Scenes().LoadScene(0));
        engine.Step(1.0 / 60);
    }
};

TEST_F(CameraFixture, TheRigFollowsTheNewRoomAfterARoomChange) {
    EXPECT_EQ(rig->Follow(), firstRoom);
    EXPECT_EQ(rig->LookAt(), firstRoom);

    bus.Fire(RoomChanged{secondRoom});
    EXPECT_EQ(view->CameraFollow(), secondRoom);
    EXPECT_EQ(rig->Follow(), secondRoom);
    EXPECT_EQ(rig->LookAt(), secondRoom);
    engine.Step(1.0 / 60);
    // The rooms differ only in x, and the camera must keep its own z of -10 instead of taking the
    // room's.
    EXPECT_EQ(camera->Position(), Vec3(12, 0, -10));
}

TEST_F(CameraFixture, ADisabledViewIgnoresRoomChanges) {
    view->SetActive(false);
    bus.Fire(RoomChanged{secondRoom});
    EXPECT_EQ(rig->Follow(), firstRoom);

    // Reactivating does not replay the signal missed while inactive: the rig stays on the first
    // room until a new room is fired.
    view->SetActive(true);
    bus.Fire(RoomChanged{nullptr});  // a signal without a room changes nothing
    EXPECT_EQ(rig->Follow(), firstRoom);
    bus.Fire(RoomChanged{secondRoom});
    EXPECT_EQ(rig->Follow(), secondRoom);
}

TEST_F(CameraFixture, ADampedRigClosesTheGapGradually) {
    rig->damping = 0.5f;
    bus.Fire(RoomChanged{secondRoom});
    engine.Step(0.25);
    const float x = camera->Position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 12.0f);
    // Forty steps of 0.25 add 10 seconds, twenty times the damping value, which leaves less than
    // the tolerance of the 12-unit gap.
    for (int i = 0; i < 40; ++i) engine.Step(0.25);
    EXPECT_NEAR(camera->Position().x, 12.0f, 1e-3);
}

TEST_F(CameraFixture, ScreenPointsBecomeWorldPointsAroundTheCamera) {
    camera->orthographicSize = 9.6f;  // 19.2 units over 1920 px: 0.01 units a pixel
    bus.Fire(RoomChanged{secondRoom});
    engine.Step(1.0 / 60);
    const Vec3 centre = view->ScreenToWorld({540, 960, 10});
    EXPECT_NEAR(centre.x, 12.0f, 1e-4);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4);
    // The corner lies 540 px left of and 960 px above the centre, so at 0.01 units a pixel it is
    // 5.4 and 9.6 units away.
    const Vec3 corner = view->ScreenToWorld({0, 0, 0});
    EXPECT_NEAR(corner.x, 12.0f - 5.4f, 1e-4);
    EXPECT_NEAR(corner.y, 9.6f, 1e-4) << "screen y counts downwards from the top-left corner";
    const Vec3 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0.0f, 1e-2);
    EXPECT_NEAR(back.y, 0.0f, 1e-2);
}

}  // namespace
}  // namespace game
