/*
 * Tests how the safe area of a screen becomes anchors and offsets for UI rectangles. A screen
 * holds pixel insets, a manager turns them into fractions of the screen or into canvas units, and
 * a client applies the results to one rectangle. The early tests build a manager by hand, while
 * the client tests run all three inside an engine scene. Anchors are kept after the first request
 * but offsets are not, so the order of changing the screen and asking matters.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/safearea/DeviceScreen.h"
#include "foundation/safearea/NotchClient.h"
#include "foundation/safearea/NotchManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using engine::Vec2;

// A UI rectangle that only remembers what was set on it.
struct RectValues final : INotchRect {
    // The starting values differ from anything the client tests expect to be written, so an
    // untouched rectangle can be recognised.
    Vec2 anchorMin{0.2f, 0.2f};
    Vec2 anchorMax{0.8f, 0.8f};
    Vec2 sizeDelta{10.0f, 20.0f};
    void SetAnchors(Vec2 min, Vec2 max) override {
        anchorMin = min;
        anchorMax = max;
    }
    Vec2 SizeDelta() const override { return sizeDelta; }
    void SetSizeDelta(Vec2 size) override { sizeDelta = size; }
};

// The manager goes on reading this screen after construction, so the screen must outlive it. The
// canvas size is copied into the callback, which stands in for a real canvas.
std::shared_ptr<NotchManager> Manager(const DeviceScreen& screen, Vec2 canvas = {1080, 1920}) {
    auto manager = std::make_shared<NotchManager>();
    manager->Construct(screen);
    manager->canvasScaler = [canvas] { return canvas; };
    return manager;
}

TEST(NotchManagerTest, AnchorsFollowTheSafeAreaAndTheApiLevel) {
    struct Case {
        const char* os;
        SafeAreaInsets insets;
        Vec2 min;
        Vec2 max;
    };
    // Insets are given as top, bottom, left, right. On 1080 x 1920 the last case gives min
    // (54/1080, 48/1920) = (0.05, 0.025) and max (1 - 108/1080, 1 - 96/1920) = (0.9, 0.95). API
    // levels 26 and 27 lower the top to 0.95 even without insets, while 28 does not. The "-13-" in
    // a Linux version must not be taken for an Android level.
    const Case cases[] = {
        {"Linux", {}, {0, 0}, {1, 1}},
        {"Android OS 8.1.0 / API-27 (OPM1)", {}, {0, 0}, {1, 0.95f}},
        {"Android OS 8.0.0 / API-26 (OPR6)", {}, {0, 0}, {1, 0.95f}},
        {"Android OS 9 / API-28 (PPR1)", {}, {0, 0}, {1, 1}},
        {"Linux 6.1.0-13-amd64", {}, {0, 0}, {1, 1}},
        {"Linux", {96, 48, 54, 108}, {0.05f, 0.025f}, {0.9f, 0.95f}},
    };
    for (const Case& c : cases) {
        DeviceScreen screen(1080, 1920, c.os);
        screen.SetInsets(c.insets);
        // Each case needs its own manager, because one that has answered keeps its anchors.
        const NotchManager::Anchors anchors = Manager(screen)->GetAnchors();
        EXPECT_NEAR(anchors.first.x, c.min.x, 1e-6) << c.os;
        EXPECT_NEAR(anchors.first.y, c.min.y, 1e-6) << c.os;
        EXPECT_NEAR(anchors.second.x, c.max.x, 1e-6) << c.os;
        EXPECT_NEAR(anchors.second.y, c.max.y, 1e-6) << c.os;
    }
}

TEST(NotchManagerTest, AnchorsAreComputedOnceAndKept) {
    DeviceScreen screen;
    auto manager = Manager(screen);
    // This first request fixes the anchors. Computed after the change, the top would be 1 -
    // 192/1920 = 0.9 instead of 1.
    manager->GetAnchors();
    screen.SetInsets({192, 0, 0, 0});
    EXPECT_FLOAT_EQ(manager->GetAnchors().second.y, 1.0f);
    EXPECT_NEAR(manager->GetUpOffset(), 192.0f, 1e-4);  // offsets read the screen each time
}

TEST(NotchManagerTest, OffsetsAreInCanvasUnits) {
    DeviceScreen phone(1200, 2400);
    // The rectangle is x, y, width, height with y counted from the bottom, so the 100 pixels left
    // over are at the top. In canvas units they are 100 * 1920 / 2400 = 80.
    phone.SetSafeArea({0, 0, 1200, 2300});
    auto manager = Manager(phone, {1080, 1920});
    EXPECT_NEAR(manager->GetUpOffset(), 80.0f, 1e-4);
    EXPECT_NEAR(manager->GetDownOffset(), 0.0f, 1e-6);

    DeviceScreen plain;
    auto none = Manager(plain);
    EXPECT_EQ(none->GetUpOffset(), 0.0f);
    EXPECT_EQ(none->GetDownOffset(), 0.0f);
    EXPECT_EQ(none->GetLeftOffset(), 0.0f);
    EXPECT_EQ(none->GetRightOffset(), 0.0f);

    DeviceScreen sides(1000, 2000);
    // Vertical insets scale by the canvas height and horizontal ones by its width: 100 * 1920 /
    // 2000 = 96, 50 * 1080 / 1000 = 54 and 25 * 1080 / 1000 = 27.
    sides.SetInsets({0, 100, 50, 25});
    auto side = Manager(sides, {1080, 1920});
    EXPECT_NEAR(side->GetDownOffset(), 96.0f, 1e-4);
    EXPECT_NEAR(side->GetLeftOffset(), 54.0f, 1e-4);
    EXPECT_NEAR(side->GetRightOffset(), 27.0f, 1e-4);
}

TEST(NotchManagerTest, AScreenWithoutSizeGivesTheWholeScreenAndLogs) {
    // The capture starts before the screen is made, so an error logged at any later step is seen.
    engine::log::Capture capture;
    DeviceScreen screen(0, 0);
    auto manager = Manager(screen);
    const NotchManager::Anchors anchors = manager->GetAnchors();
    EXPECT_EQ(anchors.first, Vec2(0, 0));
    EXPECT_EQ(anchors.second, Vec2(1, 1));
    EXPECT_EQ(manager->GetUpOffset(), 0.0f);
    EXPECT_FALSE(capture.Errors().empty());
}

TEST(NotchManagerTest, MapValueClampsAndSurvivesAnEmptyRange) {
    EXPECT_FLOAT_EQ(NotchManager::MapValue(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(NotchManager::MapValue(-5, 0, 10, 100, 200), 100.0f);
    EXPECT_FLOAT_EQ(NotchManager::MapValue(50, 0, 10, 100, 200), 200.0f);
    // An input range of zero length would divide by zero; the lower output bound is returned
    // instead.
    EXPECT_FLOAT_EQ(NotchManager::MapValue(3, 2, 2, 100, 200), 100.0f);
}

TEST(NotchManagerTest, ApiLevelIsTheNumberAfterTheFirstDash) {
    EXPECT_EQ(NotchManager::ApiLevel("Android OS 10 / API-29 (QKQ1)"), 29);
    // Blanks between the dash and the digits are skipped, but a letter there, as in "a-b27", means
    // no level.
    EXPECT_EQ(NotchManager::ApiLevel("x- 26"), 26);
    EXPECT_EQ(NotchManager::ApiLevel("x-27"), 27);
    EXPECT_EQ(NotchManager::ApiLevel("Windows 11"), std::nullopt);
    EXPECT_EQ(NotchManager::ApiLevel("a-b27"), std::nullopt);
    EXPECT_EQ(NotchManager::ApiLevel("end-"), std::nullopt);
}

TEST(DeviceScreenTest, InsetsStayInsideTheScreen) {
    // Two numbers set top and bottom and leave the sides at zero; one number alone is refused.
    EXPECT_EQ(DeviceScreen::ParseInsets("96,48"), (SafeAreaInsets{96, 48, 0, 0}));
    EXPECT_EQ(DeviceScreen::ParseInsets(" 10, 20 ,30,40"), (SafeAreaInsets{10, 20, 30, 40}));
    engine::log::Capture capture;
    EXPECT_EQ(DeviceScreen::ParseInsets("96"), std::nullopt);
    EXPECT_EQ(DeviceScreen::ParseInsets("a,b"), std::nullopt);
    EXPECT_EQ(DeviceScreen::ParseInsets("-5,0"), std::nullopt);
    // Each refused text logs exactly one error.
    EXPECT_EQ(capture.Errors().size(), 3u);

    DeviceScreen screen(100, 200);
    // The top inset exceeds the height of 200, so the height ends at 0 rather than negative, and
    // the left inset of -5 does not widen the area. The whole call logs one error, raising the
    // count from 3 to 4.
    screen.SetInsets({300, 100, -5, 0});
    EXPECT_EQ(capture.Errors().size(), 4u);
    EXPECT_EQ(screen.SafeArea().height, 0.0f);
    EXPECT_EQ(screen.SafeArea().width, 100.0f);
    screen.SetSafeArea({-10, 20, 500, 100});
    // The left edge moves from -10 to 0 and the width is cut from 500 to 100; y and height already
    // fit.
    EXPECT_EQ(screen.SafeArea(), (SafeAreaRect{0, 20, 100, 100}));
}

// The screen is declared before the engine and is therefore destroyed after it.
struct NotchClientFixture : ::testing::Test {
    DeviceScreen screen{1080, 1920};
    engine::Engine engine;
    std::shared_ptr<RectValues> rect = std::make_shared<RectValues>();

    void SetUp() override {
        screen.SetInsets({96, 0, 0, 0});
        // The screen is bound before the manager is created in the scene, so that it is there to
        // be resolved.
        engine.ProjectContainer().BindInstance<DeviceScreen>(screen);
        engine.Scenes().Register(0, engine::SceneDefinition{"Field", nullptr, {}});
        ASSERT_TRUE(engine.Scenes().LoadScene(0));
        engine.Scenes().ActiveScene()->Create<NotchManager>();
    }

    // The settings are assigned after creation and take effect in the single step that follows, so
    // they must be set before it.
    void Start(bool anchors, bool offset, NotchClient::EnOffsetType type) {
        NotchClient& client = engine.Scenes().ActiveScene()->Create<NotchClient>(rect);
        client.isSetAnchors = anchors;
        client.addOffsetToSize = offset;
        client.offsetType = type;
        engine.Step(1.0 / 60);
    }
};

TEST_F(NotchClientFixture, StretchesAnchorsToTheSafeArea) {
    Start(true, false, NotchClient::EnOffsetType::UP);
    EXPECT_EQ(rect->anchorMin, Vec2(0, 0));
    EXPECT_NEAR(rect->anchorMax.y, 0.95f, 1e-6);
    EXPECT_EQ(rect->sizeDelta, Vec2(10, 20));
}

TEST_F(NotchClientFixture, GrowsByTheInsetOfItsEdge) {
    Start(false, true, NotchClient::EnOffsetType::UP);
    EXPECT_EQ(rect->anchorMin, Vec2(0.2f, 0.2f));
    // UP adds the top inset of 96 to the height only; the width stays as it was.
    EXPECT_NEAR(rect->sizeDelta.y, 20.0f + 96.0f, 1e-4);
    EXPECT_EQ(rect->sizeDelta.x, 10.0f);
}

TEST_F(NotchClientFixture, WithBothSettingsOffChangesNothing) {
    Start(false, false, NotchClient::EnOffsetType::UP);
    EXPECT_EQ(rect->anchorMin, Vec2(0.2f, 0.2f));
    EXPECT_EQ(rect->anchorMax, Vec2(0.8f, 0.8f));
    EXPECT_EQ(rect->sizeDelta, Vec2(10, 20));
}

}  // namespace
}  // namespace game
