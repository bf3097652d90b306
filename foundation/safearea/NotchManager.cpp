/*
 * Divides the safe area by the screen size to get fractions, and multiplies those by the canvas
 * size to get edge insets. GetAnchors stores its result, while the insets are worked out again on
 * each call. Both go through UsableScreen and fall back to a full-screen layout without insets
 * when it returns null, so Construct has to come before the first useful query. Awake and
 * OnDestroy keep the shared instance handle up to date.
 */
#include "foundation/safearea/NotchManager.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace game {
namespace {

engine::Handle<NotchManager>& InstanceHandle() {
    static engine::Handle<NotchManager> instance;
    return instance;
}

}  // namespace

// Only the address is kept, so the screen must outlive this manager.
void NotchManager::Construct(const DeviceScreen& screen) { screen_ = &screen; }

NotchManager* NotchManager::Instance() { return InstanceHandle().Get(); }

void NotchManager::Awake() {
    // The manager that wakes last wins.
    if (Instance() != nullptr && Instance() != this) {
        engine::log::Warning("Notch manager: a second notch manager \"" + Name() + "\" replaces \"" +
                             Instance()->Name() + "\"");
    }
    InstanceHandle() = GetHandle<NotchManager>();
}

void NotchManager::OnDestroy() {
    // A replaced manager that is destroyed later must not unregister its successor, hence the
    // comparison.
    if (Instance() == this) InstanceHandle().Reset();
}

const DeviceScreen* NotchManager::UsableScreen() const {
    if (screen_ == nullptr) {
        engine::log::Error("Notch manager: no device screen");
        return nullptr;
    }
    // The getters divide by both sizes, so zero has to be ruled out here.
    if (screen_->Width() <= 0.0f || screen_->Height() <= 0.0f) {
        engine::log::Error("Notch manager: the screen has no size (" + std::to_string(screen_->Width()) + "x" +
                           std::to_string(screen_->Height()) + ")");
        return nullptr;
    }
    return screen_;
}

NotchManager::Anchors NotchManager::GetAnchors() {
    constexpr float epsilon = 0.0000000001f;
    // Anchors that are both near zero mean "not computed yet". Once stored, they no longer follow
    // changes of the safe area or of sizeMultiply.
    if (anchors.first.SqrLength() >= epsilon || anchors.second.SqrLength() >= epsilon) return anchors;

    const DeviceScreen* screen = UsableScreen();
    // The full-screen fallback is not stored, so a later call tries again.
    if (screen == nullptr) return {{0.0f, 0.0f}, {1.0f, 1.0f}};
    const SafeAreaRect area = screen->SafeArea();
    const float width = screen->Width();
    const float height = screen->Height();
    const std::optional<int> level = ApiLevel(screen->OperatingSystem());
    // An unknown level equals neither number and leaves the factor at 1.
    const float multiplier = (level == 26 || level == 27) ? sizeMultiply : 1.0f;

    // A 1000x2000 screen with a 1000x1800 area at (0, 100) gives (0, 0.05) and (1, 0.95). On level
    // 26 the default factor lowers the top to 0.9025.
    anchors = {{area.x / width, area.y / height},
               {(area.x + area.width) / width, multiplier * (area.y + area.height) / height}};
    return anchors;
}

float NotchManager::GetUpOffset() const {
    const DeviceScreen* screen = UsableScreen();
    if (screen == nullptr) return 0.0f;
    const SafeAreaRect area = screen->SafeArea();
    // The top inset is what remains above the area: with a height of 2000, an area ending at 1900
    // and a canvas height of 1920, it is 100 / 2000 * 1920 = 96.
    return (screen->Height() - (area.y + area.height)) / screen->Height() * canvasScaler().y;
}

float NotchManager::GetDownOffset() const {
    const DeviceScreen* screen = UsableScreen();
    if (screen == nullptr) return 0.0f;
    return screen->SafeArea().y / screen->Height() * canvasScaler().y;
}

float NotchManager::GetLeftOffset() const {
    const DeviceScreen* screen = UsableScreen();
    if (screen == nullptr) return 0.0f;
    return screen->SafeArea().x / screen->Width() * canvasScaler().x;
}

float NotchManager::GetRightOffset() const {
    const DeviceScreen* screen = UsableScreen();
    if (screen == nullptr) return 0.0f;
    const SafeAreaRect area = screen->SafeArea();
    return (screen->Width() - (area.x + area.width)) / screen->Width() * canvasScaler().x;
}

float NotchManager::MapValue(float value, float inMin, float inMax, float outMin, float outMax) {
    // An empty input range would divide by zero, so it maps to outMin. From 0..10 onto 100..200, 5
    // gives 150 and 12 gives 200.
    const float t = inMin == inMax ? 0.0f : std::clamp((value - inMin) / (inMax - inMin), 0.0f, 1.0f);
    return outMin + (outMax - outMin) * t;
}

std::optional<int> NotchManager::ApiLevel(std::string_view operatingSystem) {
    const std::size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    // For "API-26 (x" this takes "26 ", which trims to "26".
    std::string_view digits = operatingSystem.substr(dash + 1, 3);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The number must use up all the characters: "9 x" stops after the 9 and yields nothing.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return level;
}

}  // namespace game
