/*
 * Turns the camera's view into the rooms' rectangle by taking percentage margins off its width and
 * height.
 */
#include "field/world/WorldViewRect.h"

#include "foundation/camera/OrthographicCamera.h"

namespace game {

FieldRect WorldViewRect(const OrthographicCamera* camera) {
    using M = WorldViewMargins;
    float w = 5.625f;
    float h = 10.0f;
    if (camera != nullptr) {
        // The orthographic size is half the view's height, hence the doubling.
        h = camera->orthographicSize * 2.0f;
        w = camera->pixelSize.x * camera->UnitsPerPixel();
    }
    FieldRect rect;
    rect.position = {w * (M::right - M::left) * 0.01f, h * (M::bottom - M::top) * 0.01f};
    // With 5 percent off each side, a width of 5.625 becomes 5.0625.
    rect.size = {w * (1.0f - (M::left + M::right) * 0.01f), h * (1.0f - (M::top + M::bottom) * 0.01f)};
    return rect;
}

}  // namespace game
