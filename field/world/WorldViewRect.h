#pragma once

#include "field/core/FieldRect.h"
#include "field/core/FieldScreenBand.h"

namespace game {

class OrthographicCamera;

// The part of the camera's view the rooms may use: the view less margins in
// percent of it (the top and bottom keep the field inside its band of the
// screen, clear of the top HUD with the altar strip and of the artifact
// strip over the bottom bar). Without a camera, a 5.625 x 10 view.
struct WorldViewMargins {
    static constexpr float top = FieldScreenBand::kTop / FieldScreenBand::kScreenHeight * 100.0f;
    static constexpr float bottom =
        (FieldScreenBand::kScreenHeight - FieldScreenBand::kBottom) / FieldScreenBand::kScreenHeight * 100.0f;
    static constexpr float left = 5.0f;
    static constexpr float right = 5.0f;
};

// The rooms' rectangle in the camera's view.
FieldRect WorldViewRect(const OrthographicCamera* camera);

}  // namespace game
