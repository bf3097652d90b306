/*
 * Registers a console command that presses the loot chest popup's buy button, going through the
 * popup's own button method.
 */
#include "monetization/chests/ChestDebugCommands.h"

#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/log/Log.h"
#include "monetization/chests/LootChestOfferPopup.h"

#include <string>
#include <vector>

namespace game {

void RegisterChestDebugCommands(IDebugCommandRegistry& registry, std::function<LootChestOfferPopup*()> lootPopup) {
    registry.Add("lootChest.buy", "Press the loot chest popup's buy button",
                 [lootPopup](const std::vector<std::string>&) {
                     // The popup is looked up at each call, not at registration, so the command
                     // can be registered before the popup exists.
                     LootChestOfferPopup* popup = lootPopup();
                     // A popup that exists but is hidden counts as closed and gets no press.
                     if (popup == nullptr || !popup->ActiveInHierarchy()) {
                         engine::log::Warning("\"lootChest.buy\": the loot chest popup is not open");
                         return;
                     }
                     popup->ButtonBuy();
                 });
}

}  // namespace game
