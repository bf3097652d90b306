#pragma once

namespace game {

// The band of the 1080x1920 screen that the rooms' grids fill, in canvas
// points from the top: below the altar strip of the top HUD and above the
// artifact strip, which sits just over the spawn button. A grid of any size
// stays inside it, so a tap on a cell never lands on either strip.
struct FieldScreenBand {
    static constexpr float kScreenHeight = 1920.0f;
    // The altar strip ends at 450.
    static constexpr float kTop = 462.0f;
    static constexpr float kBottom = 1420.0f;
    // The artifact strip: its top and height; it ends above the spawn
    // button, whose top is at 1598.
    static constexpr float kArtifactStripTop = 1432.0f;
    static constexpr float kArtifactStripHeight = 156.0f;
};

}  // namespace game
