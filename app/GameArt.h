#pragma once

#include "engine/art/ArtList.h"

namespace app {

// The pictures the game paints for itself at start-up, family by family
// (dolls, boxes, cells, icons, booster icons, digits, window chrome), with
// the inline sprite assets of texts and the picture of a missing id: the
// list the front end hands to the sprite library.
engine::art::ArtList GameArt();

}  // namespace app
