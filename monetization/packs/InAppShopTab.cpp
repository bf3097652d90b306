/*
 * Builds the rows and cards of the shop's in-app panel and turns taps on them into purchases or
 * ads. Refresh rebuilds the lists from the purchase service, the pack register and the ads
 * service, and Construct subscribes it to the events that can change them. The views pass an index
 * into these lists, valid only until the next Refresh, so each action checks it first. Purchases
 * for money go to the purchase service, those for crystals to the pack register, and ad rewards
 * straight to the wallet.
 */
#include "monetization/packs/InAppShopTab.h"

#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/NoAdsIAPOfferPopup.h"
#include "monetization/packs/PackKeys.h"
#include "monetization/purchases/IIAPService.h"
#include "monetization/purchases/ProductGrants.h"

namespace game {

InAppShopTab::InAppShopTab() : engine::Object("InAppShopTab") {}

void InAppShopTab::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void InAppShopTab::Construct(IIAPService& purchases, IAPOfferService& packs, ShopPopup* shop, MetaGameService* gods,
                             NotEnoughResourcesPopup* notEnough, NoAdsIAPOfferPopup* noAds, GameSounds* sounds,
                             RewardedAdsService* ads, WalletService* wallet, MessageAboutTheLoadOfAdsPopup* adLoading) {
    purchases_ = &purchases;
    packs_ = &packs;
    shop_ = shop;
    gods_ = gods;
    notEnough_ = notEnough;
    noAds_ = noAds;
    sounds_ = sounds;
    ads_ = ads;
    wallet_ = wallet;
    adLoading_ = adLoading;
    // Constructing again starts from no subscriptions, so one event does not refresh the tab
    // several times.
    connections_.DisconnectAll();
    if (ads_ != nullptr) connections_ += ads_->OnLoadStateChanged.Subscribe([this](EAdsState) { Refresh(); });
    if (shop_ != nullptr) shop_->SetInAppPanel(this);
    connections_ += purchases.OnInitializeComplete.Subscribe([this] { Refresh(); });
    connections_ += purchases.OnProductPurchased.Subscribe([this](const PurchasedProduct&) { Refresh(); });
    connections_ += purchases.OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct&) { Refresh(); });
    connections_ += packs.PacksChanged.Subscribe([this] { Refresh(); });
    // The gods pack card depends on the first god's level, so a level up can make it appear.
    if (gods_ != nullptr) {
        connections_ += gods_->CharacterLevelUp.Subscribe([this](const std::string&, int) { Refresh(); });
    }
    Refresh();
}

// True when the first god is open and above level 1: at level 1 the card stays hidden, at level 2
// it shows.
bool InAppShopTab::GodsPackShown() const {
    if (gods_ == nullptr || !gods_->CharacterIsOpened(0)) return false;
    std::string id;
    return gods_->TryGetCharacterIdByIndex(0, id) && gods_->GetCharacterLevel(id) > 1;
}

// The rows exist while the placement can reward at all; whether an ad is loaded only sets adReady,
// and WatchAdForCrystals then answers a tap with the loading message. A product that is unknown or
// pays no crystals gives an amount of 0.
void InAppShopTab::AddAdRows() {
    if (ads_ == nullptr || wallet_ == nullptr || !ads_->CanReward(kAdPlacement)) return;
    for (std::string_view productId : kAdRowProducts) {
        CrystalRow row;
        row.productId = std::string(productId);
        row.ad = true;
        if (const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(productId)) {
            row.amount = details->Payout.ResourceType == EResourceType::Crystal ? details->Payout.Amount : 0;
        }
        row.adReady = ads_->IsAdReady();
        adRows_.push_back(std::move(row));
    }
}

// Everything is rebuilt from nothing, so references into the lists do not survive this call.
// Without the purchase service or the packs the lists stay empty and Changed is not raised.
void InAppShopTab::Refresh() {
    crystals_.clear();
    adRows_.clear();
    cards_.clear();
    if (purchases_ == nullptr || packs_ == nullptr) return;
    AddAdRows();
    for (const ProductGrant& grant : ProductGrants()) {
        if (grant.grant != EProductGrant::Crystals) continue;
        CrystalRow row;
        row.productId = std::string(grant.productId);
        if (const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(grant.productId)) {
            row.amount = details->Payout.ResourceType == EResourceType::Crystal ? details->Payout.Amount : 0;
            row.priceText = details->LocalizedPriceText;
        }
        row.pending = purchases_->IsPurchasePending(row.productId);
        crystals_.push_back(std::move(row));
    }
    for (const std::string& key : packs_->OfferedPacks()) {
        if (key == packs::kOfferPackKeys[1] && !GodsPackShown()) continue;
        const std::optional<OfferRemoteData> pack = packs_->GetOfferPack(key);
        if (!pack) continue;
        PackCard card;
        card.key = key;
        card.productId = std::string(packs::ProductIdForPackKey(key));
        card.titleKey = pack->nameLocalizationId;
        card.descriptionKey = pack->descriptionLocalizationId;
        // The card's own product gives its crossed-out money price.
        const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(card.productId);
        card.prices = WorkOutPackCardPrices(pack->crystalPrice, kDefaultPackDiscount,
                                            details ? std::optional<float>(details->Price) : std::nullopt,
                                            std::string());
        // The store's own price text goes in after the calculation, which assigns the whole price
        // record and would overwrite it.
        if (details) card.prices.moneyPrice = details->LocalizedPriceText;
        card.goods = pack->goods;
        card.pending = purchases_->IsPurchasePending(card.productId);
        cards_.push_back(std::move(card));
    }
    for (const std::string& key : packs_->OfferedPermanentPacks()) {
        const std::optional<PaidOfferRemoteData> record = packs_->GetOfferRemoteData(key);
        if (!record) continue;
        PackCard card;
        card.key = key;
        card.permanent = true;
        card.productId = std::string(packs::ProductIdForPaidOffer(record->good.goodName));
        // A card without a product could not be bought, so it is left out.
        if (card.productId.empty()) continue;
        card.titleKey = record->nameLocalizationId;
        card.descriptionKey = record->descriptionLocalizationId;
        card.crystals = record->good.receiveCrystalsAmount;
        if (const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(card.productId)) {
            card.prices.moneyPrice = details->LocalizedPriceText;
        }
        if (key == packs::kFullPackKey) {
            for (std::string_view part : packs::kFullPackContents) {
                card.fullPackParts.push_back(!packs_->IsOfferPurchased(part));
                const std::optional<PaidOfferRemoteData> partRecord = packs_->GetOfferRemoteData(part);
                card.goods.push_back(partRecord ? partRecord->good : Good(EGoodName::FullAdditionalPack));
            }
        } else {
            card.goods.push_back(record->good);
        }
        card.pending = purchases_->IsPurchasePending(card.productId);
        cards_.push_back(std::move(card));
    }
    noAdsShown_ = packs_->IsNoAdsOffered();
    // Raised last, so that listeners find the lists and the no-ads flag complete.
    Changed.Invoke();
}

void InAppShopTab::BuyCrystals(int row) {
    if (row < 0 || row >= static_cast<int>(crystals_.size()) || purchases_ == nullptr) return;
    const CrystalRow& chosen = crystals_[static_cast<std::size_t>(row)];
    // A purchase still in progress must not be started a second time by another tap.
    if (chosen.pending) return;
    purchases_->PurchaseProduct(chosen.productId, nullptr, {});
    Refresh();
}

void InAppShopTab::WatchAdForCrystals(int row) {
    if (row < 0 || row >= static_cast<int>(adRows_.size()) || ads_ == nullptr) return;
    // The row is copied because the lists may be rebuilt while the ad service is at work.
    const CrystalRow chosen = adRows_[static_cast<std::size_t>(row)];
    if (!chosen.adReady) {
        if (adLoading_ != nullptr) adLoading_->Show();
        return;
    }
    // A product the store does not hold gives nothing to watch for.
    if (!purchases_->TryGetProductDetails(chosen.productId)) {
        engine::log::Warning("The ad row of \"" + chosen.productId + "\" has no product in the store");
        return;
    }
    // The ad can outlast the tab, so the callback holds a handle and gives nothing once the tab is
    // gone. It carries the product id because a row index could by then point to another row.
    engine::Handle<InAppShopTab> self = GetHandle<InAppShopTab>();
    ads_->Show(std::string(kAdPlacement),
               [self, productId = chosen.productId] {
                   if (InAppShopTab* tab = self.Get()) tab->GiveAdCrystals(productId);
               },
               nullptr);
}

void InAppShopTab::GiveAdCrystals(const std::string& productId) {
    // The payout is looked up again when the ad has ended, not taken from the row. A payout of
    // another resource, or of 0 or less, gives nothing.
    const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(productId);
    if (!details || details->Payout.ResourceType != EResourceType::Crystal || details->Payout.Amount <= 0) {
        engine::log::Error("The ad row of \"" + productId + "\" pays out no crystals; nothing is given");
        return;
    }
    if (wallet_ != nullptr && wallet_->TryAddCrystal(details->Payout.Amount)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    }
    Refresh();
}

void InAppShopTab::BuyPackForMoney(int card) {
    if (card < 0 || card >= static_cast<int>(cards_.size()) || purchases_ == nullptr) return;
    const PackCard& chosen = cards_[static_cast<std::size_t>(card)];
    // Permanent packs are bought here as well; only an empty product id or a pending purchase
    // stops them.
    if (chosen.pending || chosen.productId.empty()) return;
    purchases_->PurchaseProduct(chosen.productId, nullptr, {});
    Refresh();
}

void InAppShopTab::BuyPackForCrystals(int card) {
    if (card < 0 || card >= static_cast<int>(cards_.size()) || packs_ == nullptr) return;
    // This has to be a copy: a successful buy raises PacksChanged, whose Refresh clears the cards
    // while the key is still needed below.
    const PackCard chosen = cards_[static_cast<std::size_t>(card)];
    if (chosen.permanent) return;
    // The sound plays only on success. A failed buy of a pack already owned, such as a second tap,
    // does not bring up the popup about missing crystals.
    if (packs_->BuyOfferForCrystals(chosen.key)) {
        ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    } else if (!packs_->IsOfferPurchased(chosen.key) && notEnough_ != nullptr) {
        notEnough_->Show(EResourceType::Crystal);
    }
    Refresh();
}

void InAppShopTab::OpenNoAdsPopup() {
    // Uses the answer of the last Refresh, then closes an open shop before the popup is shown.
    if (!noAdsShown_) return;
    if (shop_ != nullptr && shop_->IsOpen()) shop_->CloseClick();
    if (noAds_ != nullptr) noAds_->Show();
}

}  // namespace game
