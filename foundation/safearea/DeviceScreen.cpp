/*
 * Keeps the screen size and four edge insets, and derives the safe area rectangle from them on
 * demand. A change of size or insets refits each pair of opposite insets to the screen.
 * SetSafeArea reaches the same state from a rectangle by clamping its edges, while ParseInsets
 * only reads text and stores nothing.
 */
#include "foundation/safearea/DeviceScreen.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace game {
namespace {

float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// Scales a pair of opposite insets down so that together they fit the extent;
// false when they had to be cut.
bool FitPair(float& first, float& second, float extent) {
    const float total = first + second;
    if (total <= extent) return true;
    if (total <= 0.0f) return true;
    // Both insets shrink by one factor, which keeps their proportion: 1500 and 900 on an extent of
    // 1920 scale by 0.8 to 1200 and 720.
    const float scale = extent / total;
    first *= scale;
    second *= scale;
    return false;
}

}  // namespace

DeviceScreen::DeviceScreen(float width, float height, std::string operatingSystem)
    : width_(NonNegative(width)), height_(NonNegative(height)), operatingSystem_(std::move(operatingSystem)) {}

SafeAreaRect DeviceScreen::SafeArea() const {
    return {insets_.left, insets_.bottom, std::max(0.0f, width_ - insets_.left - insets_.right),
            std::max(0.0f, height_ - insets_.top - insets_.bottom)};
}

void DeviceScreen::SetScreenSize(float width, float height) {
    width_ = NonNegative(width);
    height_ = NonNegative(height);
    // Refits the stored insets to the new size; insets cut here stay cut if the screen grows
    // again.
    SetInsets(insets_);
}

void DeviceScreen::SetInsets(const SafeAreaInsets& insets) {
    SafeAreaInsets fitted{NonNegative(insets.top), NonNegative(insets.bottom), NonNegative(insets.left),
                          NonNegative(insets.right)};
    const bool vertical = FitPair(fitted.top, fitted.bottom, height_);
    const bool horizontal = FitPair(fitted.left, fitted.right, width_);
    if (!vertical || !horizontal) {
        // The log names the insets as they were asked for, so insets_ is assigned only afterwards:
        // SetScreenSize passes insets_ itself by reference.
        engine::log::Error("Safe area: insets " + std::to_string(insets.top) + "," + std::to_string(insets.bottom) +
                           "," + std::to_string(insets.left) + "," + std::to_string(insets.right) +
                           " do not fit a screen of " + std::to_string(width_) + "x" + std::to_string(height_));
    }
    insets_ = fitted;
}

void DeviceScreen::SetSafeArea(const SafeAreaRect& area) {
    const float left = std::clamp(NonNegative(area.x), 0.0f, width_);
    const float bottom = std::clamp(NonNegative(area.y), 0.0f, height_);
    // Left is the lower bound, so a negative width gives an empty area and not an inverted one. A
    // sum that is not finite counts as the screen's edge.
    const float right = std::clamp(std::isfinite(area.x + area.width) ? area.x + area.width : width_, left, width_);
    const float top = std::clamp(std::isfinite(area.y + area.height) ? area.y + area.height : height_, bottom, height_);
    insets_ = {height_ - top, bottom, left, width_ - right};
}

std::optional<SafeAreaInsets> DeviceScreen::ParseInsets(std::string_view text) {
    std::vector<float> values;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // from_chars may stop early, so the end check refuses trailing characters as in "12px"; an
        // empty item, as after the comma in "10,", is refused too.
        if (item.empty() || error != std::errc{} || end != item.data() + item.size() || !std::isfinite(value) ||
            value < 0.0f) {
            engine::log::Error("Safe area: cannot read the insets \"" + std::string(text) + "\"");
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (values.size() != 2 && values.size() != 4) {
        engine::log::Error("Safe area: cannot read the insets \"" + std::string(text) + "\"");
        return std::nullopt;
    }
    // Two values leave the sides at 0: "44,34" means top 44 and bottom 34.
    SafeAreaInsets insets{values[0], values[1], 0.0f, 0.0f};
    if (values.size() == 4) {
        insets.left = values[2];
        insets.right = values[3];
    }
    return insets;
}

}  // namespace game
