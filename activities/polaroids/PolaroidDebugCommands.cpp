/*
 * Connects console commands to the polaroid minigame, the album and the photo service. Each
 * command looks up its targets when it runs, checks them and its parameters, and logs a warning
 * instead of acting when something is missing. Gods and photos are numbered from 1 on the console
 * and from 0 in the services, so the handlers subtract 1 on the way in.
 */
#include "activities/polaroids/PolaroidDebugCommands.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "activities/polaroids/PolaroidService.h"
#include "engine/log/Log.h"
#include "engine/text/NumberParse.h"
#include "gods/MetaGameService.h"

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Parameters = std::vector<std::string>;

// Parses with the invariant culture, so the device's language does not change what a number looks
// like. Unreadable text is warned about here and comes back empty, which callers must test before
// using the value.
std::optional<int> ReadInt(const std::string& command, const std::string& text) {
    const std::optional<std::int32_t> value =
        engine::text::ParseInt32(text, engine::text::Culture::Invariant(), engine::text::NumberStyles::Integer);
    if (!value) engine::log::Warning("The command \"" + command + "\" cannot read its parameter \"" + text + "\"");
    return value;
}

const char* StatusName(EPolaroidStatus status) {
    switch (status) {
        case EPolaroidStatus::Received: return "Received";
        case EPolaroidStatus::Available: return "Available";
        case EPolaroidStatus::Unavailable: return "Unavailable";
        // Leaves the switch for the shared return below, which also names any saved number that
        // matches no enumerator.
        case EPolaroidStatus::None: break;
    }
    return "None";
}

// The id of the god at a number counted from 1, or empty (warned).
std::string GodAt(const std::string& command, MetaGameService* gods, int number) {
    std::string id;
    // The service counts from 0, so number 1 asks for index 0.
    if (gods == nullptr || !gods->TryGetCharacterIdByIndex(number - 1, id)) {
        engine::log::Warning("The command \"" + command + "\" finds no god " + std::to_string(number));
        return {};
    }
    return id;
}

}  // namespace

void RegisterPolaroidDebugCommands(IDebugCommandRegistry& registry, PolaroidCommandTargets targets) {
    // The handlers capture the targets by value, so the lookup functions live as long as the
    // registered command.
    registry.Add("character.polaroidMinigame.open", "Open polaroid minigame with character index x and polaroid index y",
                 [targets](const Parameters& parameters) {
                     const std::string name = "character.polaroidMinigame.open";
                     if (parameters.size() != 2) {
                         engine::log::Warning("The command \"" + name + "\" takes 2 parameters");
                         return;
                     }
                     // Both parameters are read before either is tested, so two bad ones give two
                     // warnings.
                     const std::optional<int> god = ReadInt(name, parameters[0]);
                     const std::optional<int> photo = ReadInt(name, parameters[1]);
                     // An empty std::function throws when called, hence the test before each
                     // lookup.
                     PolaroidMinigameService* minigame = targets.minigame ? targets.minigame() : nullptr;
                     MetaGameService* gods = targets.gods ? targets.gods() : nullptr;
                     std::string id;
                     // The order of the conditions matters: the numbers are dereferenced only
                     // after both were read, and id is filled in before the photo's id is built
                     // from it. "2 3" asks for the god at index 1 and her photo at index 2.
                     const bool started = god && photo && minigame != nullptr && gods != nullptr &&
                                          gods->TryGetCharacterIdByIndex(*god - 1, id) &&
                                          minigame->TryInitPolaroidMinigame(
                                              {id, *photo - 1, PolaroidService::GetPolaroidId(id, *photo - 1)});
                     if (!started) engine::log::Warning("Failed to launch polaroid minigame");
                 });
    registry.Add("polaroidMinigame.tap", "Tap the polaroid minigame's button once.", [targets](const Parameters&) {
        PolaroidMinigameService* minigame = targets.minigame ? targets.minigame() : nullptr;
        if (minigame == nullptr || !minigame->IsMinigameInitialized()) {
            engine::log::Warning("No polaroid minigame is running");
            return;
        }
        // Goes through the same checks as the button, so a tap too soon after the last counted one
        // does nothing.
        minigame->Tap();
    });
    registry.Add("polaroidMinigame.timeShop", "Press a button of the minigame's time shop: time, photo or close.",
                 [targets](const Parameters& parameters) {
                     PolaroidMinigameService* minigame = targets.minigame ? targets.minigame() : nullptr;
                     // Without a parameter the choice is empty and ends in the last warning.
                     const std::string choice = parameters.empty() ? std::string() : parameters[0];
                     // Paused alone is not enough: the service also sets its paused flag when a
                     // game ends, so a running game is required too.
                     if (minigame == nullptr || !minigame->IsPaused() || !minigame->IsMinigameInitialized()) {
                         engine::log::Warning("The polaroid minigame shows no time shop");
                     } else if (choice == "time") {
                         minigame->TimeShopTimePressed();
                     } else if (choice == "photo") {
                         minigame->TimeShopPhotoPressed();
                     } else if (choice == "close") {
                         // Resumes the game if time was bought, otherwise loses it.
                         minigame->TimeShopClosed();
                     } else {
                         engine::log::Warning("\"" + choice + "\" is not time, photo or close");
                     }
                 });
    registry.Add("photoAlbum.open", "Open the photo album.", [targets](const Parameters&) {
        PhotoAlbumWindow* album = targets.album ? targets.album() : nullptr;
        if (album == nullptr) {
            engine::log::Warning("There is no photo album");
            return;
        }
        album->Show();
    });
    registry.Add("polaroids.show", "Show the photos of every god, or of god x.", [targets](const Parameters& parameters) {
        PolaroidService* polaroids = targets.polaroids ? targets.polaroids() : nullptr;
        MetaGameService* gods = targets.gods ? targets.gods() : nullptr;
        if (polaroids == nullptr || gods == nullptr) {
            engine::log::Warning("There are no photos");
            return;
        }
        std::string text = "Polaroids:\n";
        for (int i = 0; i < gods->CharacterCount(); ++i) {
            std::string id;
            if (!gods->TryGetCharacterIdByIndex(i, id)) continue;
            // Compared as text, so "2" selects the second god but "02" selects none. Without a
            // parameter all gods are listed.
            if (!parameters.empty() && parameters[0] != std::to_string(i + 1)) continue;
            text += id + ":";
            for (int n = 0; n < polaroids->PolaroidCount(id); ++n) text += std::string(" ") + StatusName(polaroids->GetStatus(id, n));
            text += "\n";
        }
        engine::log::Info(text);
    });
    registry.Add("polaroids.receive", "Receive photo y of god x.", [targets](const Parameters& parameters) {
        const std::string name = "polaroids.receive";
        PolaroidService* polaroids = targets.polaroids ? targets.polaroids() : nullptr;
        if (parameters.size() != 2 || polaroids == nullptr) {
            engine::log::Warning("The command \"" + name + "\" takes 2 parameters");
            return;
        }
        const std::optional<int> god = ReadInt(name, parameters[0]);
        const std::optional<int> photo = ReadInt(name, parameters[1]);
        // ReadInt has already warned about whichever parameter is unreadable.
        if (!god || !photo) return;
        const std::string id = GodAt(name, targets.gods ? targets.gods() : nullptr, *god);
        // An empty id means GodAt found no god and has warned. The photo is received directly,
        // without a game or a store purchase.
        if (!id.empty()) polaroids->ReceivePolaroid(id, *photo - 1);
    });
}

}  // namespace game
