/*
 * Registers the offer console commands, each wrapped by OnManager. The wrapper asks for the
 * scheduler when the command runs and passes it on with the typed parameters, so the actions
 * themselves need no null check. Output goes to the log.
 */
#include "monetization/offers/OfferDebugCommands.h"

#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/log/Log.h"
#include "monetization/offers/OfferManager.h"

namespace game {
namespace {

using Parameters = std::vector<std::string>;

// Runs the action on the scheduler when there is one, else says so.
IDebugCommandRegistry::Handler OnManager(std::function<OfferManager*()> manager,
                                         std::function<void(OfferManager&, const Parameters&)> action) {
    // Both functions are moved into the handler, which therefore owns them and can outlive this
    // call.
    return [manager = std::move(manager), action = std::move(action)](const Parameters& parameters) {
        // Asked for on each run rather than once at registration, so a scheduler created or
        // replaced later is found and no stale pointer is kept.
        if (OfferManager* m = manager()) {
            action(*m, parameters);
        } else {
            engine::log::Warning("The offer manager is not in this scene");
        }
    };
}

}  // namespace

void RegisterOfferDebugCommands(IDebugCommandRegistry& registry, std::function<OfferManager*()> manager) {
    // The provider is copied into each wrapper, not moved, because the registrations that follow
    // need it as well.
    registry.Add("offer.call", "Call offer with x name", OnManager(manager, [](OfferManager& m, const Parameters& p) {
                     if (p.size() != 1) {
                         engine::log::Error("\"offer.call\" takes one offer name");
                         return;
                     }
                     m.CallOffer(p.front());
                 }));
    registry.Add("offer.isReady", "Show ready-made offers.", OnManager(manager, [](OfferManager& m, const Parameters&) {
                     std::string text = "Ready offers:\n";
                     for (const std::string& name : m.IsReadyOffers()) text += " - " + name + "\n";
                     engine::log::Info(text);
                 }));
    registry.Add("offer.saveData", "Show the save data of the offer manager.",
                 OnManager(manager, [](OfferManager& m, const Parameters&) { engine::log::Info(m.DescribeSaveData()); }));
    // Captures nothing and is shared, so the long command and its alias cannot drift apart.
    const auto reset = [](OfferManager& m, const Parameters&) { m.ResetAllCooldowns(); };
    registry.Add("offerManager.cooldown.reset.all", "Reset all cooldown. (Short version: \"omcra\")",
                 OnManager(manager, reset));
    registry.Add("omcra", "Reset all cooldown.", OnManager(manager, reset));
}

}  // namespace game
