/*
 * Converts between pixels and world units around the camera's position, using one scale for both
 * axes, taken from the screen height.
 */
#include "foundation/camera/OrthographicCamera.h"

namespace game {

float OrthographicCamera::UnitsPerPixel() const {
    if (pixelSize.y <= 0.0f) return 0.0f;
    return 2.0f * orthographicSize / pixelSize.y;
}

engine::Vec3 OrthographicCamera::ScreenToWorldPoint(engine::Vec3 screenPoint) const {
    const engine::Vec3 centre = Position();
    const float scale = UnitsPerPixel();
    // With size 5 and 1080x1920 pixels, the top-centre pixel (540, 0) gives centre.y + 960 *
    // 10/1920, which is 5 units up.
    return {centre.x + (screenPoint.x - pixelSize.x * 0.5f) * scale,
            centre.y + (pixelSize.y * 0.5f - screenPoint.y) * scale, centre.z + screenPoint.z};
}

engine::Vec3 OrthographicCamera::WorldToScreenPoint(engine::Vec3 worldPoint) const {
    const engine::Vec3 centre = Position();
    const float scale = UnitsPerPixel();
    // Avoids dividing by zero; every point then maps to mid-screen.
    if (scale <= 0.0f) return {pixelSize.x * 0.5f, pixelSize.y * 0.5f, worldPoint.z - centre.z};
    return {(worldPoint.x - centre.x) / scale + pixelSize.x * 0.5f,
            pixelSize.y * 0.5f - (worldPoint.y - centre.y) / scale, worldPoint.z - centre.z};
}

}  // namespace game
