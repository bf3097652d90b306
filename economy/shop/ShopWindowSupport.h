#pragma once

#include <string>
#include <string_view>

#include "shell/windows/WindowManager.h"
#include "shell/windows/module/ActivatableExtensions.h"

namespace game {

class GameSounds;

// What the shop's windows and popups share: showing a window of the scene
// at once, asking whether one is open, and playing a sound by name.
namespace ShopWindowSupport {

// Shows the scene window with the id at once; false without a manager.
bool ShowNow(WindowManager* windowManager, std::string_view windowId);
// True when the window is on screen (switched on or switching on).
bool IsOpen(const window_module::IActivatable& window);
// Plays the named sound; nothing without sounds or without that sound.
void Play(GameSounds* sounds, std::string_view name, engine::Object* from);

}  // namespace ShopWindowSupport
}  // namespace game
