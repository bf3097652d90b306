#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

#include <functional>

namespace game {

class MetaGameService;
class PhotoAlbumWindow;
class PolaroidMinigameService;
class PolaroidService;

// What the polaroid commands reach; each found at every call (null when gone).
struct PolaroidCommandTargets {
    std::function<PolaroidService*()> polaroids;
    std::function<PolaroidMinigameService*()> minigame;
    std::function<MetaGameService*()> gods;
    std::function<PhotoAlbumWindow*()> album;
};

// Registers the polaroids' console commands:
// "character.polaroidMinigame.open X Y" starts the minigame of god X for
// photo Y (both from 1; "Failed to launch polaroid minigame" when it cannot
// start); for scripts "polaroidMinigame.tap" counts a tap as the button does,
// "polaroidMinigame.timeShop time|photo|close" presses a time shop button,
// "photoAlbum.open" opens the album, "polaroids.show [X]" logs the photos' statuses and "polaroids.receive X Y"
// grants a photo as a purchase does.
void RegisterPolaroidDebugCommands(IDebugCommandRegistry& registry, PolaroidCommandTargets targets);

}  // namespace game
