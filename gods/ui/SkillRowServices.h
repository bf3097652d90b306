#pragma once

#include "gods/SkillViewData.h"

#include <functional>

namespace engine {
class SignalBus;
}

namespace game {

class GameSounds;
class IAdsShow;
class IRemoteValues;
class LocalizationDatabase;
class NotEnoughResourcesPopup;
class ResourcePurchasePopup;
class WalletService;

// What the skill rows share: the wallet and its two popups, the texts, the
// remote prices, the sounds, the signal bus, the rewarded ads, and how to
// offer a level for crystals when the points do not reach. Any of them may
// be missing.
struct SkillRowServices {
    WalletService* wallet = nullptr;
    NotEnoughResourcesPopup* notEnoughResourcesPopup = nullptr;
    ResourcePurchasePopup* resourcePurchasePopup = nullptr;
    LocalizationDatabase* localization = nullptr;
    const IRemoteValues* remote = nullptr;
    GameSounds* sounds = nullptr;
    engine::SignalBus* signalBus = nullptr;
    // The rewarded ads that pay an extra level offered for an ad.
    IAdsShow* ads = nullptr;
    // Opens the buy-skill popup for the view.
    std::function<void(const SkillViewData&)> openBuySkill;
    // Tells the player that no cell is left for a new blessing.
    std::function<void()> showNoCellForBlessing;
};

}  // namespace game
