#pragma once

#include "engine/art/ArtList.h"

#include <vector>

// The game's general pictures (see ArtIds.h for their ids), each family
// appended to a list of pieces for the sprite library to paint.
namespace game::art {

// The icons of currencies, rewards and actions.
void AddIconArt(std::vector<engine::art::ArtPiece>& out);
// The digits 0 to 9 that texts and level badges show.
void AddDigitArt(std::vector<engine::art::ArtPiece>& out);
// The window chrome: panels, buttons, bars, frames, the background, glows
// and the picture of a missing id.
void AddChromeArt(std::vector<engine::art::ArtPiece>& out);
// The inline sprite assets of texts ("Default", "Digits", "Checks") made of
// the icons and digits above.
std::vector<engine::art::ArtAsset> TextSpriteAssets();

}  // namespace game::art
