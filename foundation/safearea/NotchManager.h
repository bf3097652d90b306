#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/di/Injectable.h"
#include "foundation/safearea/DeviceScreen.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// Turns the device's safe area into anchor fractions and edge offsets in the
// units of the UI canvas, for the notch clients of the scene. One per scene,
// reachable as Instance().
class NotchManager : public engine::Object {
public:
    POPPET_INJECTABLE()

    using Anchors = std::pair<engine::Vec2, engine::Vec2>;

    explicit NotchManager(std::string name = "NotchManager") : Object(std::move(name)) {}

    // Takes the device screen whose safe area is laid out.
    void Construct(const DeviceScreen& screen);

    // The scene's notch manager, or null when there is none.
    static NotchManager* Instance();

    // The size of the main UI canvas, as its scaler lays it out.
    std::function<engine::Vec2()> canvasScaler = [] { return engine::Vec2{1080.0f, 1920.0f}; };
    // Factor on the top anchor on API levels 26 and 27.
    float sizeMultiply = 0.95f;

    // The anchor minimum and maximum of the safe area, computed on first use.
    Anchors GetAnchors();
    // The insets of the four edges, in canvas units.
    float GetUpOffset() const;
    float GetDownOffset() const;
    float GetLeftOffset() const;
    float GetRightOffset() const;

    // Maps a value from one range onto another, clamped to the target range.
    static float MapValue(float value, float inMin, float inMax, float outMin, float outMax);
    // The API level in an operating-system description: the three characters
    // after its first "-", as a whole number; nothing when they are not one.
    static std::optional<int> ApiLevel(std::string_view operatingSystem);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The screen, or null (with a logged error) when it has no size.
    const DeviceScreen* UsableScreen() const;

    Anchors anchors{};
    const DeviceScreen* screen_ = nullptr;
};

}  // namespace game
