#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::ui::testing {

// A screen made of the pieces the game's windows use: a background, a HUD
// strip, a grid of cells with dolls, and a window on top with a title, a
// doll, a rich text line with inline sprites and a button.
struct SampleScreen {
    std::vector<Handle<Image>> dolls;  // Doll-01 first, drawn at native size
    Handle<Text> title;
    Handle<Text> price;  // holds an inline crystal
    Handle<Button> button;
    Handle<Image> windowPanel;
};

SampleScreen BuildSampleScreen(Scene& scene, const art::SpriteLibrary& art);

}  // namespace engine::ui::testing
