#pragma once

#include <functional>

namespace game {

class DollOfferPopup;
class GridRoomController;
class IDebugCommandRegistry;

// The console's way through the doll offer, for scripts: "unit.tapBox x" taps
// the first closed box of kind x in the current room as the player's finger
// would, "dollOffer.watch" presses the popup's watch button (or the loading
// one while no ad is loaded) and "dollOffer.close" its close button.
void RegisterDollOfferDebugCommands(IDebugCommandRegistry& registry, std::function<GridRoomController*()> room,
                                    std::function<DollOfferPopup*()> popup);

}  // namespace game
