#pragma once

#include <string>

#include "engine/core/Object.h"

namespace game {

// A button that does nothing when clicked.
class MapButton : public engine::Object {
public:
    explicit MapButton(std::string name = "MapButton") : Object(std::move(name)) {}
    // The click handler: it does nothing.
    void OnButtonClick() {}
};

}  // namespace game
