#pragma once

#include "data/remote/packs/Good.h"
#include "economy/shop/IShopInAppPanel.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "monetization/packs/PackCardPrices.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class IAPOfferService;
class IIAPService;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;
class NoAdsIAPOfferPopup;
class NotEnoughResourcesPopup;
class RewardedAdsService;
class ShopPopup;
class WalletService;

// One crystal row: a crystal product of the store, sold for money, or, in
// its ad variant, its crystals given for a rewarded ad.
struct CrystalRow {
    std::string productId;
    int amount = 0;
    std::string priceText;
    bool pending = false;
    // The ad variant: whether an ad is loaded (else a tap tells that it is
    // still loading).
    bool ad = false;
    bool adReady = false;
};

// One pack card: an offer pack (goods, crystal and money prices) or a
// permanent pack (its crystals and money price; the full pack also which of
// its three packs it still adds).
struct PackCard {
    std::string key;
    std::string productId;
    bool permanent = false;
    std::string titleKey;
    std::string descriptionKey;
    PackCardPrices prices;
    // The crystals a permanent pack adds.
    int crystals = 0;
    // The full pack: for "gold_almanac", "magic_sword", "charging_station",
    // whether it still adds it.
    std::vector<bool> fullPackParts;
    // What the card pictures: an offer pack's goods, a permanent pack's own
    // good, or the full pack's three packs.
    std::vector<Good> goods;
    bool pending = false;
};

// The shop window's in-app tab: the crystal rows, the pack cards and the
// no-ads button, worked out from the purchase and pack services each time
// the tab is shown or something changes. Buying for money goes through the
// purchase service (its buttons wait while a purchase is under way); buying
// an offer pack for crystals pays the wallet first, or shows the
// not-enough-crystals notice.
//
// The ad rows give their product's crystals for a rewarded ad under the
// placement "CrystalShop": the crystals go to the wallet in the ad's reward,
// once per ad watched. Once ads are switched off by the no-ads purchase the
// ad service refuses that reward (it would be free and unlimited), and the
// ad rows are not shown.
class InAppShopTab final : public engine::Object, public IShopInAppPanel {
public:
    InAppShopTab();

    void InjectDependencies(engine::di::Container& container) override;
    // The ad rows reach the rewarded ads, the wallet their crystals go to
    // and the notice of an ad still loading (without the ads or the wallet
    // there are no ad rows).
    void Construct(IIAPService& purchases, IAPOfferService& packs, ShopPopup* shop, MetaGameService* gods,
                   NotEnoughResourcesPopup* notEnough, NoAdsIAPOfferPopup* noAds, GameSounds* sounds,
                   RewardedAdsService* ads, WalletService* wallet, MessageAboutTheLoadOfAdsPopup* adLoading);

    // The placement of the ad rows' videos.
    static constexpr std::string_view kAdPlacement = "CrystalShop";
    // The products whose crystals the ad rows give, one row each.
    static constexpr std::array<std::string_view, 1> kAdRowProducts = {"crystals_pack_1"};

    void OnInAppTabShown() override { Refresh(); }

    const std::vector<CrystalRow>& Crystals() const { return crystals_; }
    const std::vector<CrystalRow>& AdRows() const { return adRows_; }
    const std::vector<PackCard>& Cards() const { return cards_; }
    bool NoAdsButtonShown() const { return noAdsShown_; }

    // The buttons.
    void BuyCrystals(int row);
    // An ad row's button: plays the ad, or, while none is loaded, tells so.
    void WatchAdForCrystals(int row);
    void BuyPackForMoney(int card);
    void BuyPackForCrystals(int card);
    void OpenNoAdsPopup();

    // Works the rows and cards out again; raises Changed.
    void Refresh();

    engine::Event<> Changed;

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    bool GodsPackShown() const;
    void AddAdRows();
    // The reward of an ad row's video: the product's crystals.
    void GiveAdCrystals(const std::string& productId);

    IIAPService* purchases_ = nullptr;
    IAPOfferService* packs_ = nullptr;
    ShopPopup* shop_ = nullptr;
    MetaGameService* gods_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    NoAdsIAPOfferPopup* noAds_ = nullptr;
    GameSounds* sounds_ = nullptr;
    RewardedAdsService* ads_ = nullptr;
    WalletService* wallet_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoading_ = nullptr;
    std::vector<CrystalRow> crystals_;
    std::vector<CrystalRow> adRows_;
    std::vector<PackCard> cards_;
    bool noAdsShown_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
