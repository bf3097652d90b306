#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/IGameResource.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/Event.h"
#include "foundation/sound/GameSounds.h"
#include "gods/altar/AltarTexts.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Sells, in one crystal purchase, what an altar order still lacks: the
// skulls, the doll and the gold, each only when missing, listed with the
// price on the Buy button. The order card fills it and shows it.
//
// A purchase checks first that the doll has a place (a free cell, or a
// lower doll it replaces), then takes the crystals, then grants the goods:
// a room with no place for the doll is told so and charged nothing.
class AdditionalPurchaseResourcesPopup : public Window<AdditionalPurchaseResourcesPopup> {
public:
    static constexpr std::string_view ClassName = "AdditionalPurchaseResourcesPopup";

    // Takes the window manager (which it registers with), the wallet and the
    // goods; the notices, sounds and texts may be missing.
    void Construct(WindowManager& windowManager, WalletService& wallet, GameResourceService& goods,
                   NotEnoughResourcesPopup* notEnough, NoPlaceOnFieldPopup* noPlace, GameSounds* sounds,
                   const LocalizationDatabase* localization);

    // Takes the goods to sell and their price; an empty offer is refused
    // (logged) and the popup keeps its content.
    void UpdateUI(const MissingGoodsOffer& offer);
    // Shows the popup at once over the altar unless it is open.
    void Show();
    // The Buy button: false, charging nothing, when the doll has no place
    // (the no-place notice) or the crystals do not reach (the not-enough
    // notice); the popup then stays. On success it closes.
    bool BuyButtonClick();
    // The close button: closes without buying.
    void ExitButtonClick();

    const MissingGoodsOffer& Offer() const { return offer_; }
    // The price on the Buy button.
    std::string BuyButtonText() const { return std::to_string(offer_.crystals); }
    // What each tile is, in the offer's order (skulls, doll, gold).
    std::vector<std::string> ItemNames() const;

    // Raised after a purchase went through.
    engine::Event<> Bought;

private:
    GameResources Goods() const;
    std::string Text(const std::string& key) const;

    WindowManager* windows_ = nullptr;
    WalletService* wallet_ = nullptr;
    GameResourceService* goods_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    NoPlaceOnFieldPopup* noPlace_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    MissingGoodsOffer offer_;
};

}  // namespace game
