/*
 * Turns console commands into calls on the evil spirits' service and its reward popup. Each
 * handler keeps its own copy of the lookup function and asks it for the service when the command
 * runs, not when it is registered. A check that fails logs a warning and returns before anything
 * is called on the service. The commands depend on the game's state: defeating needs a spawned
 * spirit, and taking a reward needs a popup that holds one.
 */
#include "loot/spirits/EvilSpiritDebugCommands.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritService.h"

namespace game {

namespace {

// Works on its own copy of the text, so "TRUE" and "True" both read as true. Other words, such as
// "1", "yes" or an empty text, give no value, which the caller must tell apart from false.
std::optional<bool> ReadBool(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

}  // namespace

void RegisterEvilSpiritDebugCommands(IDebugCommandRegistry& registry, std::function<EvilSpiritService*()> spirits) {
    registry.Add("evilSpirit.spawn", "spawn evil spirit with type x", [spirits](const std::vector<std::string>& p) {
        // The count is checked first because p[0] and p[1] are read below without another check.
        if (p.size() != 2) {
            engine::log::Warning("The command \"evilSpirit.spawn\" takes 2 parameters, not " +
                                 std::to_string(p.size()));
            return;
        }
        const std::optional<bool> boss = ReadBool(p[1]);
        if (!boss) {
            engine::log::Warning("The command \"evilSpirit.spawn\" cannot read its parameter \"" + p[1] + "\"");
            return;
        }
        // Calling an empty std::function throws, so an empty lookup is treated like a service that
        // is gone.
        EvilSpiritService* service = spirits ? spirits() : nullptr;
        if (service == nullptr) {
            engine::log::Warning("There are no evil spirits for \"evilSpirit.spawn\"");
            return;
        }
        service->SpawnSpirit(p[0], *boss);
    });
    registry.Add("evilSpirit.randomSpawn", "spawn random evil spirit", [spirits](const std::vector<std::string>& p) {
        if (!p.empty()) {
            engine::log::Warning("The command \"evilSpirit.randomSpawn\" takes no parameters");
            return;
        }
        EvilSpiritService* service = spirits ? spirits() : nullptr;
        if (service == nullptr) {
            engine::log::Warning("There are no evil spirits for \"evilSpirit.randomSpawn\"");
            return;
        }
        service->SpawnRandomSpirit();
    });
    registry.Add("evilSpirit.defeat", "defeat the evil spirit on the spawn button", [spirits](const std::vector<std::string>& p) {
        EvilSpiritService* service = spirits ? spirits() : nullptr;
        // The null test must stay ahead of IsSpiritSpawned. Extra parameters end in this same
        // warning, even while a spirit is there.
        if (!p.empty() || service == nullptr || !service->IsSpiritSpawned()) {
            engine::log::Warning("There is no evil spirit for \"evilSpirit.defeat\"");
            return;
        }
        service->SpiritDefeated();
    });
    registry.Add("evilSpirit.takeReward", "take the free reward of the evil spirit's popup",
                 [spirits](const std::vector<std::string>& p) {
                     EvilSpiritService* service = spirits ? spirits() : nullptr;
                     EvilSpiritPopup* popup = service != nullptr ? service->RewardPopup() : nullptr;
                     if (!p.empty() || popup == nullptr || !popup->HasReward()) {
                         engine::log::Warning("There is no evil spirit's reward for \"evilSpirit.takeReward\"");
                         return;
                     }
                     // ButtonFree ignores the call while the popup's ad plays, so the command then
                     // does nothing and logs nothing.
                     popup->ButtonFree();
                 });
}

}  // namespace game
