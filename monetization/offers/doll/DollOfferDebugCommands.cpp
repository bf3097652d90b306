/*
 * Registers console commands that drive the doll offer through the same calls as a player's
 * finger. The room and the popup are reached through functions that are asked again at each
 * command, so a command works on whatever is current when it is typed.
 */
#include "monetization/offers/doll/DollOfferDebugCommands.h"

#include "economy/debug/IDebugCommandRegistry.h"
#include "engine/log/Log.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/EBoxType.h"
#include "field/units/UnitController.h"
#include "foundation/collections/EnumUtils.h"
#include "monetization/offers/doll/DollOfferPopup.h"

namespace game {
namespace {

using Parameters = std::vector<std::string>;

// The popup's button as the finger presses it, when the popup is open.
void Press(const std::function<DollOfferPopup*()>& popup, const char* command,
           const std::function<void(DollOfferPopup&)>& press) {
    // Asked once per press and checked for null, since the popup may not exist yet; a popup that
    // is not busy counts as closed, and the press is dropped with a warning.
    DollOfferPopup* window = popup();
    if (window == nullptr || !window->IsBusy()) {
        engine::log::Warning(std::string("\"") + command + "\": the doll offer popup is not open");
        return;
    }
    press(*window);
}

}  // namespace

void RegisterDollOfferDebugCommands(IDebugCommandRegistry& registry, std::function<GridRoomController*()> room,
                                    std::function<DollOfferPopup*()> popup) {
    // The lambdas keep their own copies of the accessors, because the commands run long after this
    // function has returned.
    registry.Add("unit.tapBox", "Tap the first box of kind x in the current room", [room](const Parameters& p) {
        EBoxType kind = EBoxType::Common;
        // Exactly one parameter is accepted, and it must parse as a box kind; otherwise nothing is
        // touched.
        if (p.size() != 1 || !EnumUtils<EBoxType>::TryParseEnum(p.front(), kind)) {
            engine::log::Error("\"unit.tapBox\" takes a box kind, such as BlueOffer");
            return;
        }
        GridRoomController* current = room();
        if (current == nullptr) return;
        for (UnitController* unit : current->UnitsOnFiled()) {
            // Units that have left their box are passed over even when their kind matches.
            if (unit->GetBoxType() != kind || !unit->IsState(ECharacterState::InBox)) continue;
            unit->Touch();
            unit->Tap();
            return;
        }
        engine::log::Warning("There is no box of kind \"" + p.front() + "\" in the current room");
    });
    registry.Add("dollOffer.watch", "Press the doll offer's watch button", [popup](const Parameters&) {
        Press(popup, "dollOffer.watch", [](DollOfferPopup& window) {
            // Picks the same button the player would have: watching when an ad is ready, the
            // loading notice otherwise.
            if (window.CanWatchAds()) {
                window.OnAdsButton();
            } else {
                window.OnAdsLoadingButton();
            }
        });
    });
    registry.Add("dollOffer.close", "Close the doll offer popup", [popup](const Parameters&) {
        Press(popup, "dollOffer.close", [](DollOfferPopup& window) { window.OnCloseButton(); });
    });
}

}  // namespace game
