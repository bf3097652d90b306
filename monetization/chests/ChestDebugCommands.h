#pragma once

#include <functional>

namespace game {

class IDebugCommandRegistry;
class LootChestOfferPopup;

// The console's way through the loot chest, for scripts: "lootChest.buy"
// presses the buy button of the open loot chest popup.
void RegisterChestDebugCommands(IDebugCommandRegistry& registry, std::function<LootChestOfferPopup*()> lootPopup);

}  // namespace game
