/*
 * Checks how an action set read from JSON turns pointer events into action calls. Events submitted
 * to the input system reach the bindings whose parts read that device and touch slot, and
 * subscribers get a context from which they read the parts by name. The fixture writes each call
 * down as a short text, so the order of performed and canceled calls can be compared. Further
 * tests cover faulty descriptions and the parsing of single control paths.
 */
#include "engine/input/InputActionSet.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine::input {
namespace {

// Only the touch binding has an id part, and only that part carries the Extra group, written after
// a semicolon; the mask test uses this to let a single part through.
constexpr const char* kDescription = R"({
  "name": "Test",
  "maps": [{"name": "pointer", "actions": [{"name": "point", "type": "Value"}],
    "bindings": [
      {"name": "Mouse", "action": "point", "composite": "Pair", "parts": [
        {"part": "down", "path": "<Mouse>/leftButton", "groups": "Mouse"},
        {"part": "at", "path": "<Mouse>/position", "groups": "Mouse"}]},
      {"name": "Touch1", "action": "point", "composite": "Pair", "parts": [
        {"part": "down", "path": "<Touchscreen>/touch1/press", "groups": "Touch"},
        {"part": "at", "path": "<Touchscreen>/touch1/position", "groups": "Touch"},
        {"part": "id", "path": "<Touchscreen>/touch1/touchId", "groups": "Touch;Extra"}]}]}],
  "controlSchemes": [{"name": "Mouse", "devices": ["<Mouse>"]}, {"name": "Touch", "devices": ["<Touchscreen>"]}]
})";

// Slot -1 stands for a device without touches and gives touch id 0; slot 1 gives 30 + 1 = 31, so
// an id cannot be mistaken for its slot.
PointerEvent Pointer(PointerDevice device, int slot, bool contact, Vec2 position = {}) {
    PointerEvent event;
    event.device = device;
    event.touchIndex = slot;
    event.touchId = slot >= 0 ? 30 + slot : 0;
    event.contact = contact;
    event.position = position;
    return event;
}

struct ActionSetFixture : ::testing::Test {
    InputSystem input;
    std::unique_ptr<InputActionSet> set;
    std::vector<std::string> seen;  // binding name, then "+" or "-" for contact, "x" when canceled
    std::vector<Connection> connections;

    void SetUp() override {
        // Must come before the description is read, because a binding with an unknown composite is
        // logged and skipped.
        input.RegisterComposite("Pair", {"down", "at", "id"});
        set = InputActionSet::FromJson(kDescription, input);
        InputAction* point = set->FindAction("pointer/point");
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // action without checking it.
        ASSERT_NE(point, nullptr);
        // One function serves both signals, which keeps their calls in a single ordered list.
        auto note = [this](const InputActionContext& c) {
            seen.push_back(c.Binding().name + (c.ReadButton("down") ? "+" : "-") + (c.IsCanceled() ? "x" : ""));
        };
        connections.push_back(point->Performed.Subscribe(note));
        connections.push_back(point->Canceled.Subscribe(note));
        set->Enable(input);
    }
};

TEST_F(ActionSetFixture, EachPointerReachesTheBindingThatReadsIt) {
    std::optional<Vec2> at;
    int id = -1;
    // The action is also found without the name of its map.
    connections.push_back(set->FindAction("point")->Performed.Subscribe([&](const InputActionContext& c) {
        at = c.ReadVec2("at");
        id = c.ReadInt("id");
    }));
    input.Submit(Pointer(PointerDevice::Mouse, -1, true, {3, 4}));
    EXPECT_EQ(at, Vec2(3, 4));
    // The mouse binding has no id part, so the read gives 0; the start value of -1 shows that the
    // call took place.
    EXPECT_EQ(id, 0);
    input.Submit(Pointer(PointerDevice::Touch, 1, true, {5, 6}));
    EXPECT_EQ(id, 31);
    input.Submit(Pointer(PointerDevice::Touch, 0, true));  // no binding reads touch 0
    input.Submit(Pointer(PointerDevice::Pen, -1, true));   // nor the pen
    EXPECT_EQ(seen, (std::vector<std::string>{"Mouse+", "Touch1+"}));
}

TEST_F(ActionSetFixture, MaskLetsOnlyItsGroupsThroughAndLetsGoOfMaskedPointers) {
    input.Submit(Pointer(PointerDevice::Touch, 1, true));
    // The touch is still held, so setting the mask cancels it at once, and its button reads as
    // released: "Touch1-x". The next touch event is then filtered out.
    set->SetBindingMask(std::vector<std::string>{"Mouse"});
    input.Submit(Pointer(PointerDevice::Touch, 1, true));
    input.Submit(Pointer(PointerDevice::Mouse, -1, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"Touch1+", "Touch1-x", "Mouse+"}));

    // A group on one part is enough for the binding to react, with that part only.
    seen.clear();
    set->SetBindingMask(std::vector<std::string>{"Extra"});
    input.Submit(Pointer(PointerDevice::Touch, 1, true));
    // The mouse held from before is canceled first. The touch then gets through with its id part
    // only, so "down" reads false although the event has contact.
    EXPECT_EQ(seen, (std::vector<std::string>{"Mouse-x", "Touch1-"}));

    // An empty mask lets nothing through.
    seen.clear();
    // Not the same as having no mask, with which the fixture starts and every group passes. The
    // touch is canceled even though its button part was masked.
    set->SetBindingMask(std::vector<std::string>{});
    input.Submit(Pointer(PointerDevice::Mouse, -1, true));
    EXPECT_EQ(seen, (std::vector<std::string>{"Touch1-x"}));
}

TEST_F(ActionSetFixture, DisablingCancelsHeldPointersAndStopsListening) {
    input.Submit(Pointer(PointerDevice::Mouse, -1, true));
    input.Submit(Pointer(PointerDevice::Touch, 1, true));
    input.Submit(Pointer(PointerDevice::Touch, 1, false));
    set->Disable();
    input.Submit(Pointer(PointerDevice::Mouse, -1, true));
    // The touch was released before Disable and gets no cancel; the mouse was still held and gets
    // one. The event sent afterwards leaves no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"Mouse+", "Touch1+", "Touch1-", "Mouse-x"}));
}

TEST(InputActionSetTest, FaultyDescriptionsAreLoggedAndSkipped) {
    InputSystem input;
    input.RegisterComposite("Pair", {"down", "at"});
    {
        // Lives in its own block, so it is gone before the second capture starts and the two
        // counts stay apart.
        log::Capture capture;
        const auto set = InputActionSet::FromJson("{not json", input);
        // Text that cannot be parsed still yields a set, only one without actions, so callers need
        // no null check for this case.
        EXPECT_EQ(set->FindAction("point"), nullptr);
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
    log::Capture capture;
    const auto set = InputActionSet::FromJson(R"({"maps": [{"name": "m", "actions": [{"name": "a"}], "bindings": [
        {"name": "b1", "action": "missing", "composite": "Pair"},
        {"name": "b2", "action": "a", "composite": "Unknown"},
        {"name": "b3", "action": "a", "composite": "Pair", "parts": [
          {"part": "down", "path": "<Mouse>/rightButton"},
          {"part": "nope", "path": "<Mouse>/position"},
          {"part": "at", "path": "<Touchscreen>/touch9/position"},
          {"part": "at", "path": "<Mouse>/position"}]}]}]})",
                                              input);
    // One error each for the unknown action of b1 and the unknown composite of b2, and three
    // inside b3: the rightButton control, the part "nope" and the slot touch9.
    EXPECT_EQ(capture.Errors().size(), 5u);
    const InputAction* action = set->FindAction("m/a");
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->Bindings().size(), 1u);
    // A faulty part does not take its binding down: b3 stays with its last part, the mouse
    // position.
    EXPECT_EQ(action->Bindings()[0].parts.size(), 1u);
}

TEST(ControlPathTest, ReadsDevicesSlotsAndControls) {
    struct Case {
        const char* text;
        bool valid;
        PointerDevice device;
        // -1 where the path names no slot. Slots go up to 4: touch4 is read and touch5 refused.
        int slot;
        PointerControl control;
    };
    const Case cases[] = {
        {"<Mouse>/leftButton", true, PointerDevice::Mouse, -1, PointerControl::Contact},
        {"<Pen>/tilt", true, PointerDevice::Pen, -1, PointerControl::Tilt},
        {"<Touchscreen>/touch4/touchId", true, PointerDevice::Touch, 4, PointerControl::TouchId},
        {"<Touchscreen>", true, PointerDevice::Touch, -1, PointerControl::Device},
        {"<Touchscreen>/touch5/press", false, {}, 0, {}},
        {"<Touchscreen>/touchx/press", false, {}, 0, {}},
        {"<Keyboard>/a", false, {}, 0, {}},
        {"Mouse/position", false, {}, 0, {}},
        {"<Mouse>/tilt", false, {}, 0, {}},
    };
    for (const Case& c : cases) {
        const std::optional<ControlPath> path = ParseControlPath(c.text);
        ASSERT_EQ(path.has_value(), c.valid) << c.text;
        // Refused paths have nothing to compare, so the remaining columns of their rows are mere
        // fillers.
        if (!path) continue;
        EXPECT_EQ(path->device, c.device) << c.text;
        EXPECT_EQ(path->touchIndex, c.slot) << c.text;
        EXPECT_EQ(path->control, c.control) << c.text;
    }
}

}  // namespace
}  // namespace engine::input
