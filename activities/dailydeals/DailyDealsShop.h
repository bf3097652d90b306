#pragma once

#include "activities/dailydeals/DailyDealsService.h"
#include "economy/shop/IShopGoodsPanel.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class IClock;
}

namespace game {

class GameSounds;
class IAdsShow;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class NoPlaceOnFieldPopup;
class NotEnoughResourcesPopup;

// The daily deals panel of the shop's goods tab: up to six cells of the
// service's slots, the countdown to the next reset, the refresh for 12
// crystals and the limited refresh for an ad. It takes each payment through
// the service, which checks, charges and grants in one step; a deal for an
// ad is granted only when its slot still holds it after the video.
class DailyDealsShop final : public engine::Object, public IShopGoodsPanel {
public:
    static constexpr std::string_view TIME_LOCALIZATION_KEY = "DailyDealsTime";
    static constexpr std::string_view LEFT_LOCALIZATION_KEY = "DailyDealsLeft";
    static constexpr std::string_view BuyPlacement = "DailyDeals_Buy";
    static constexpr std::string_view RefreshPlacement = "DailyDeals_Refresh";
    static constexpr int DEAL_ITEMS_COUNT = 6;
    // A second tap on the same cell this soon after a purchase is the same tap.
    static constexpr std::int64_t kDoubleTapTicks = 3'000'000;

    // One cell as the view draws it.
    struct Cell {
        bool shown = false;
        bool soldOut = false;
        EDailyDealPriceType priceType = EDailyDealPriceType::Crystal;
        std::int32_t crystalPrice = 0;
        engine::LargeNumber goldPrice;
        std::int32_t left = 0;
        std::string dealId;
    };

    DailyDealsShop() : engine::Object("DailyDealsShop") {}

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the service and the clock; the ads, sounds, texts and notices are optional.
    void Construct(DailyDealsService& service, const engine::IClock& clock, IAdsShow* ads, GameSounds* sounds,
                   const LocalizationDatabase* localization, NotEnoughResourcesPopup* notEnough,
                   MessageAboutTheLoadOfAdsPopup* adLoading, NoPlaceOnFieldPopup* noPlace);

    void OnGoodsTabShown() override;

    // The cell of a slot (0 .. 5), read from the service.
    Cell CellOf(int slot) const;
    DailyDealsService* Service() const { return service_.Get(); }
    // The slot's deal; null when empty.
    const DailyDealData* Deal(int slot) const {
        const DailyDealsService* service = service_.Get();
        return service != nullptr ? service->TryGetDeal(slot) : nullptr;
    }
    // The text of a localization key in the current language.
    std::string Localized(std::string_view key) const;
    // "New deals in hh:mm:ss", with the time in colour.
    std::string CountdownText() const;
    // "Left: n" of a cell.
    std::string LeftText(int slot) const;
    bool AdRefreshInteractable() const;
    bool AdPending() const { return adPending_; }

    // A cell's price button: pays as the deal asks and grants it.
    EDealPurchase Buy(int slot);
    // The refresh buttons.
    EDealPurchase CrystalRefresh();
    bool AdRefresh();

    // The view redraws.
    engine::Event<> Changed;

private:
    void Play(std::string_view sound);
    void Answer(EDealPurchase result, EDailyDealPriceType priceType);
    void BuyForAd(int slot, const std::string& dealId);

    engine::Handle<DailyDealsService> service_;
    const engine::IClock* clock_ = nullptr;
    IAdsShow* ads_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoading_ = nullptr;
    NoPlaceOnFieldPopup* noPlace_ = nullptr;
    std::array<std::int64_t, DEAL_ITEMS_COUNT> lastBuy_{};
    bool adPending_ = false;
    engine::Connection slotUpdated_;
    engine::Connection manualState_;
    engine::Connection adReady_;
};

}  // namespace game
