#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A rectangle in screen pixels with the origin at the bottom-left corner.
struct SafeAreaRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const SafeAreaRect&) const = default;
};

// Insets of the safe area from each edge of the screen, in pixels.
struct SafeAreaInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    bool operator==(const SafeAreaInsets&) const = default;
};

// What the game knows of the device's screen: its size, the safe area clear
// of notches and rounded corners, and the operating-system description. The
// desktop has no safe-area query, so the safe area is a setting: insets that
// simulate a notch. Insets are kept inside the screen.
class DeviceScreen {
public:
    explicit DeviceScreen(float width = 1080.0f, float height = 1920.0f, std::string operatingSystem = "Linux");

    float Width() const { return width_; }
    float Height() const { return height_; }
    const std::string& OperatingSystem() const { return operatingSystem_; }
    const SafeAreaInsets& Insets() const { return insets_; }
    // The safe area, inside the screen.
    SafeAreaRect SafeArea() const;

    // Changes the screen size, keeping the insets (shrunk to fit when needed).
    void SetScreenSize(float width, float height);
    // Sets the insets; negative or non-finite insets count as 0, and insets
    // that would leave no screen are cut down, with a logged error.
    void SetInsets(const SafeAreaInsets& insets);
    // Sets the safe area directly; the part outside the screen is cut off.
    void SetSafeArea(const SafeAreaRect& area);
    void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }

    // Reads insets written "top,bottom" or "top,bottom,left,right" in pixels;
    // nothing (with a logged error) for any other text.
    static std::optional<SafeAreaInsets> ParseInsets(std::string_view text);

private:
    float width_;
    float height_;
    std::string operatingSystem_;
    SafeAreaInsets insets_;
};

}  // namespace game
