#pragma once

#include "engine/signal/ConnectionGroup.h"
#include "data/localization/LocalizationDatabase.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/purchases/IIAPService.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>

namespace game {

class GameSounds;
class IIAPService;
class LocalizationDatabase;

// The no-ads offer: ads off for good and crystals, for money, with the price
// beside a crossed-out "before" price.
class NoAdsIAPOfferPopup : public Window<NoAdsIAPOfferPopup> {
public:
    static constexpr std::string_view ClassName = "NoAdsIAPOfferPopup";
    static constexpr std::string_view PRODUCT_ID = "no_ads";
    // The discount the crossed-out price is worked out from, in percent.
    static constexpr int kDiscountSize = 50;

    void Construct(WindowManager& windowManager, IIAPService& purchases, GameSounds* sounds,
                   const LocalizationDatabase* localization);

    // Shows the popup at once.
    void Show();
    // The buy button: starts the purchase; its completion closes the popup.
    void Buy();
    // The close button.
    void OnClose();

    // The price paid and the crossed-out one ("2.99 USD", "5.98 USD", the
    // number and the currency's code as the text "StorePriceWithCurrency"
    // places them); empty while the store has no details.
    const std::string& PriceText() const { return priceText_; }
    const std::string& BeforePriceText() const { return beforePriceText_; }
    bool BuyPending() const;

    engine::Event<> Changed;

    void Activate(bool immediately) override;

private:
    void SetPriceTexts();

    WindowManager* windowManager_ = nullptr;
    IIAPService* purchases_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    std::string priceText_;
    std::string beforePriceText_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
