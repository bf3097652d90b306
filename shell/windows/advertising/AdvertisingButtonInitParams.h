#pragma once

#include <optional>
#include <string>

namespace game {

// What the owner of an AdvertisingButton hands it at each Init.
struct AdvertisingButtonInitParams {
    // True: the ad face; false: the crystal face.
    bool isAdvertising = false;
    // An ad can be watched now; handed on with the tap.
    bool canWatchAdvertising = false;
    // The price shown on the crystal face.
    int crystalPrice = 0;
    // Both buttons accept taps.
    bool isInteractable = true;
    // The ad face's text; none keeps the current text.
    std::optional<std::string> advertisingButtonText;
};

}  // namespace game
