#pragma once

#include "engine/core/Handle.h"
#include "data/localization/LocalizationDatabase.h"
#include "engine/signal/Event.h"
#include "monetization/purchases/IIAPService.h"
#include "monetization/royal/StorePriceLabel.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class OfferBase;

// What the photo pack's window shows: the goddess and the photos in the pack.
struct PhotoPackWindowInitParams {
    std::string characterId;
    int polaroidsCount = 0;
};

// The photo pack's full-screen window (the HUD hides under it): the
// goddess, the pack's description with its count, the buy button with the
// store's price and the exit button, which counts a skip of the offer.
class PhotoPackWindow final : public UnderlayWindow<PhotoPackWindow> {
public:
    static constexpr std::string_view ClassName = "PhotoPackWindow";
    static constexpr const char* kDescriptionKey = "PhotoOfferDescripcion";

    PhotoPackWindow() {
        SetIsAboveUpperUi(true);
        SetIsAboveBotomUi(true);
    }

    void Construct(WindowManager& windowManager, IIAPService* iapService, LocalizationDatabase* localization);
    // The offer whose skip the exit button reports and whose purchase the
    // buy button starts.
    void UseOffer(OfferBase& offer, std::function<void()> purchase);

    void Initialize(std::optional<PhotoPackWindowInitParams> initParams);
    void Show();
    void ClosePopup();

    void BuyButtonClicked();
    void ExitButtonClicked();

    const std::optional<PhotoPackWindowInitParams>& Params() const { return params_; }
    // The description with the count, in the current language.
    std::string DescriptionText() const;
    const std::string& PriceText() const { return price_.Text(); }

    // The shown goddess or the price changed.
    engine::Event<> Changed;

    void BindPrice(const std::string& productId);

private:
    WindowManager* windowManager_ = nullptr;
    IIAPService* iap_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    engine::Handle<OfferBase> offer_;
    std::function<void()> purchase_;
    std::optional<PhotoPackWindowInitParams> params_;
    StorePriceLabel price_;
};

}  // namespace game
