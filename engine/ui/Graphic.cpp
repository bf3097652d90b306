/*
 * Multiplies colour, tint and canvas alpha, so one zero alpha gives full transparency.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

Color Graphic::DrawColor(const DrawContext& context) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * context.alpha};
}

}  // namespace engine::ui
