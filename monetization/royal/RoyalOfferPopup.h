#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "engine/signal/Event.h"
#include "monetization/purchases/IIAPService.h"
#include "monetization/royal/StorePriceLabel.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {


// The royal offer's window: the goddess raised to the top, her name in the
// headline, the five dolls of the bundle, the store's price on the buy
// button and the close button. The buy button hands the shown goddess and
// first doll level to the purchase, so the grant gives what was shown.
class RoyalOfferPopup final : public Window<RoyalOfferPopup> {
public:
    static constexpr std::string_view ClassName = "RoyalOfferPopup";
    static constexpr const char* kProductId = "royal_offer";

    void Construct(WindowManager& windowManager, IIAPService* iapService, LocalizationDatabase* localization);

    // Fills the window: the goddess and the dolls' world levels.
    void UpdateView(const std::string& goddessId, const std::vector<int>& unitLevels);
    // Shows the window at once unless it is open.
    void Show();

    // The buy button: the store purchase with the goddess and the first doll
    // level noted; the window closes when it completes. A second tap while
    // the store asks joins the open purchase.
    void ButtonBuy();
    void ButtonClose() { Close(false); }

    const std::string& GoddessId() const { return goddessId_; }
    const std::vector<int>& UnitLevels() const { return unitLevels_; }
    int FirstDollIndex() const { return unitLevels_.empty() ? 0 : unitLevels_.front(); }
    // "Maximum level for <goddess's name>" in her colour.
    std::string HeadlineText() const;
    const std::string& PriceText() const { return price_.Text(); }
    // "Lv N" of the bundle's doll i, as the player counts levels (from 1).
    std::string UnitLevelText(std::size_t i) const;

    // The shown bundle or the price changed.
    engine::Event<> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    IIAPService* iap_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    std::string goddessId_;
    std::vector<int> unitLevels_;
    StorePriceLabel price_;
};

}  // namespace game
