/*
 * Feeds hand-built SDL events to a translator and checks what the input system it is bound to
 * sends on. The builder functions zero an event and fill in the fields a test needs; the fixture
 * subscribes to the pointer, key and back signals and keeps what arrives in three lists. A test
 * passes events with explicit times to Translate, whose result tells whether a pointer event was
 * used, then compares the lists and the counts of what is still held. The mapping test at the end
 * needs no events and checks the window-to-canvas arithmetic alone.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::input {
namespace {

// The defaults describe the left button of a real mouse; a test passes another button or source id
// to get an event that must be dropped.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The left button is marked as held by default, so a motion continues a press; a test of a missed
// release has to clear the state itself.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, not as pixels, so x and y run from 0 to
// 1.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1.0f;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

struct TranslatorFixture : ::testing::Test {
    InputSystem input;
    SdlInputTranslator translator{input};
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<double> backs;
    // Members are initialised in the order they are declared, so the input system and the lists
    // must stay above the subscriptions that use them.
    Connection a = input.PointerChanged.Subscribe([this](const PointerEvent& e) { pointers.push_back(e); });
    Connection b = input.KeyChanged.Subscribe([this](const KeyEvent& e) { keys.push_back(e); });
    Connection c = input.BackPressed.Subscribe([this](double t) { backs.push_back(t); });

    // Identity leaves mouse points as they are and scales finger fractions by the size: (0.5,
    // 0.25) becomes (540, 480).
    void SetUp() override { translator.SetScreenMapping(ScreenMapping::Identity({1080, 1920})); }
};

TEST_F(TranslatorFixture, LeftMouseButtonIsAPointerAtTheWindowsOwnPoint) {
    EXPECT_FALSE(translator.Translate(MouseMotion(10, 10), 0.5));  // hover: a phone has none
    EXPECT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), 1.0));
    EXPECT_TRUE(translator.Translate(MouseMotion(110, 40), 1.1));
    EXPECT_TRUE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 120, 1920), 1.2));

    // Three events for four calls, as the hover sent none. ASSERT ends the test here on a wrong
    // count, before the list is indexed.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].device, PointerDevice::Mouse);
    EXPECT_TRUE(pointers[0].contact);
    EXPECT_EQ(pointers[0].position, Vec2(100, 20));
    EXPECT_DOUBLE_EQ(pointers[0].time, 1.0);
    EXPECT_TRUE(pointers[1].contact);
    EXPECT_EQ(pointers[1].position, Vec2(110, 40));
    EXPECT_FALSE(pointers[2].contact);
    EXPECT_EQ(pointers[2].position, Vec2(120, 1920));
    EXPECT_DOUBLE_EQ(pointers[2].time, 1.2);
}

TEST_F(TranslatorFixture, AMoveWithoutTheButtonEndsAPressWhoseReleaseWasMissed) {
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), 0.0);
    SDL_Event motion = MouseMotion(30, 10);
    // No button is held in this motion, which is the only sign that the release happened unseen.
    motion.motion.state = 0;
    EXPECT_TRUE(translator.Translate(motion, 0.1));
    // The motion claims the left button again, but the press has ended and only a new button-down
    // starts another.
    EXPECT_FALSE(translator.Translate(MouseMotion(40, 10), 0.2));
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_FALSE(pointers[1].contact);
    // The press ends where the motion was seen, at x 30, not where it began, at x 10.
    EXPECT_EQ(pointers[1].position, Vec2(30, 10));
    EXPECT_FALSE(translator.MouseDown());
}

TEST_F(TranslatorFixture, DropsOtherButtonsAndMouseEventsMadeFromTouches) {
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), 0.0));
    // SDL can make a mouse event out of a touch and marks it with this id. Taking it would report
    // one finger twice, as touch and as mouse.
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 0.0));
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 1, 1), 0.0));  // no press seen
    // The same the other way round: a touch that SDL made out of the mouse.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), 0.0));
    EXPECT_TRUE(pointers.empty());
}

TEST_F(TranslatorFixture, FingersGetFreshTouchIdsAndTheLowestFreeSlot) {
    translator.Translate(Finger(SDL_FINGERDOWN, 70, 0.5f, 0.25f), 1.0);
    translator.Translate(Finger(SDL_FINGERDOWN, 71, 0.0f, 1.0f), 1.1);
    translator.Translate(Finger(SDL_FINGERUP, 70, 0.5f, 0.25f), 1.2);
    // Finger 70 is up, so slot 0 is free again and finger 72 takes it while 71 keeps slot 1. The
    // touch id is not reused: it goes on to 3.
    translator.Translate(Finger(SDL_FINGERDOWN, 72, 1.0f, 0.0f), 1.3);
    translator.Translate(Finger(SDL_FINGERMOTION, 71, 0.1f, 1.0f), 1.4);

    ASSERT_EQ(pointers.size(), 5u);
    EXPECT_EQ(pointers[0].device, PointerDevice::Touch);
    EXPECT_EQ(pointers[0].position, Vec2(540, 480));
    EXPECT_EQ(pointers[1].position, Vec2(0, 1920));
    // One column for each event above: 70 down, 71 down, 70 up, 72 down, 71 moved. SDL's own
    // finger numbers do not show in the ids.
    const int ids[] = {1, 2, 1, 3, 2};
    const int slots[] = {0, 1, 0, 0, 1};
    const bool contact[] = {true, true, false, true, true};
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        EXPECT_EQ(pointers[i].touchId, ids[i]) << i;
        EXPECT_EQ(pointers[i].touchIndex, slots[i]) << i;
        EXPECT_EQ(pointers[i].contact, contact[i]) << i;
    }
    EXPECT_EQ(translator.TouchesDown(), 2);
}

TEST_F(TranslatorFixture, ASixthFingerIsIgnoredForItsWholeLife) {
    // Five fingers go down and stay down, which uses up the slots.
    for (SDL_FingerID finger = 1; finger <= 5; ++finger)
        translator.Translate(Finger(SDL_FINGERDOWN, finger, 0.1f, 0.1f), 0.0);
    // The refused finger leaves no trace, so its later motion and release match no touch and are
    // refused as well.
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f), 0.0));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 6, 0.2f, 0.2f), 0.0));
    EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERUP, 6, 0.2f, 0.2f), 0.0));
    EXPECT_EQ(pointers.size(), 5u);
}

TEST_F(TranslatorFixture, EscapeIsTheBackKey) {
    translator.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE), 2.0);
    translator.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, true), 2.1);
    translator.Translate(Key(SDL_KEYUP, SDLK_ESCAPE), 2.2);
    translator.Translate(Key(SDL_KEYDOWN, SDLK_a), 2.3);
    // Only the first press at 2.0 goes back; the repeat at 2.1 and the release at 2.2 must not.
    EXPECT_EQ(backs, (std::vector<double>{2.0}));
    // All four are still reported as key events, the repeat and the release included.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, Key::Back);
    EXPECT_EQ(keys[3].key, Key::Unknown);
    // A key without a name of its own keeps its SDL code, so a listener can still tell it apart.
    EXPECT_EQ(keys[3].keyCode, SDLK_a);
}

TEST_F(TranslatorFixture, LosingFocusLetsGoOfEveryPointer) {
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), 0.0);
    translator.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), 0.0);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translator.Translate(focus, 3.0);
    // Two presses, then one release for each, made by the loss of focus alone.
    ASSERT_EQ(pointers.size(), 4u);
    EXPECT_FALSE(pointers[2].contact);
    EXPECT_FALSE(pointers[3].contact);
    // The releases carry the time of the focus event, not that of the press.
    EXPECT_DOUBLE_EQ(pointers[3].time, 3.0);
    EXPECT_FALSE(translator.MouseDown());
    EXPECT_EQ(translator.TouchesDown(), 0);
    // The later release of the button is not reported a second time.
    EXPECT_FALSE(translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 10), 3.1));
}

TEST(ScreenMappingTest, FitLetterboxesTheCanvasInTheWindow) {
    // A 1000x1000 window shows a 1080x1920 canvas at 0.52 scale, centred.
    const ScreenMapping mapping = ScreenMapping::Fit({1000, 1000}, {1080, 1920});
    // The smaller ratio wins: 1000/1920 is about 0.5208 against 1000/1080. The width is then 1080
    // * 1000/1920 = 562.5, and half of the remaining 437.5 is the bar of 218.75 on each side.
    EXPECT_FLOAT_EQ(mapping.viewSize.x, 562.5f);
    EXPECT_FLOAT_EQ(mapping.viewOrigin.x, 218.75f);
    const Vec2 topLeft = mapping.FromWindow({218.75f, 0});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3) << "the window's origin is the canvas's";
    // The fractions are of the window, bars included: 500 - 218.75 = 281.25 window units, divided
    // by 0.5208 gives 540.
    const Vec2 centre = mapping.FromNormalized({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 540.0f, 1e-3);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3);
    // A window without size has no scale to divide by, so the point comes out as a default Vec2.
    EXPECT_EQ(ScreenMapping::Fit({0, 0}, {1080, 1920}).FromWindow({5, 5}), Vec2());
}

}  // namespace
}  // namespace engine::input
