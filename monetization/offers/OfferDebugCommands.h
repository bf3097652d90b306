#pragma once

#include <functional>

namespace game {

class IDebugCommandRegistry;
class OfferManager;

// The scheduler's console commands: "offer.call", "offer.isReady",
// "offer.saveData", "offerManager.cooldown.reset.all" and its alias "omcra".
void RegisterOfferDebugCommands(IDebugCommandRegistry& registry, std::function<OfferManager*()> manager);

}  // namespace game
