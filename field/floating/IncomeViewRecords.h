#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vec2.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "field/floating/EIncomeViewSpawnModeType.h"
#include "field/floating/EIncomeViewType.h"

namespace game {

// A placement of floating texts: the element the texts of that mode go
// under, and whether a request's position is a screen pixel (origin at the
// top-left, y downwards) rather than a point of the field's world.
struct IncomeViewSpawnMode {
    EIncomeViewSpawnModeType type = EIncomeViewSpawnModeType::Main;
    engine::Handle<engine::ui::RectTransform> targetSpawnRoot;
    bool isScreenPosition = false;
};

// One request for a floating text.
struct IncomeViewSpawnParams {
    std::string text;
    EIncomeViewType type = EIncomeViewType::Gold;
    // A point of the field's world, or a screen pixel in a screen-position mode.
    engine::Vec2 position{};
    // None: the text's own font material.
    engine::render::MaterialRef fontMaterial;
    EIncomeViewSpawnModeType spawnModeType = EIncomeViewSpawnModeType::Main;
};

// What one floating text is started with. The position is in the canvas
// pixels of its parent (origin top-left, y downwards). The text is read
// while the text is started, not kept.
struct IncomeViewPresenterParams {
    std::string_view text;
    EIncomeViewType type = EIncomeViewType::Gold;
    std::optional<engine::Vec2> position;
    engine::render::MaterialRef fontMaterial;
};

// The icon of a kind of floating text.
struct IncomeViewSprite {
    EIncomeViewType type = EIncomeViewType::Gold;
    engine::render::SpriteRef sprite;
};

}  // namespace game
