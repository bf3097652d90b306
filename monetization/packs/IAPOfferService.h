#pragma once

#include "data/remote/packs/OfferRemoteData.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "economy/links/IIAPOfferService.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "monetization/packs/IAPOfferSaveData.h"
#include "monetization/purchases/IOfferGrants.h"
#include "shell/save/ISavedSection.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SignalBus;
}

namespace game {

class GameResourceService;
class IRemoteValues;
class SaveDataService;
class WalletService;

// The register of packs: the offer packs sold for crystals or money, the
// energy chest's resource pack and the permanent packs, read from their
// remote texts; it grants a pack when it is paid for, keeps every bought key
// in the main save's "iapOfferSaveData" and tells listeners that a pack or
// offer was accepted. A pack that can be bought once is never granted twice:
// a second grant of its key is refused (logged). A paid pack is granted
// whether or not the remote configuration offers it now.
class IAPOfferService final : public engine::Object, public IIAPOfferService, public IOfferGrants,
                              public ISavedSection<IAPOfferSaveData> {
public:
    IAPOfferService();

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the save service, the remote values, the wallet, the goods and
    // the bus the analytics events go on (each may be missing in tests).
    void Construct(SaveDataService* saveDataService, const IRemoteValues& remote, WalletService* wallet,
                   GameResourceService* goods, engine::SignalBus* signalBus);
    void UseGoods(GameResourceService* goods) { goods_ = goods; }

    // ISavedSection.
    void Load(std::optional<IAPOfferSaveData> section) override;
    const IAPOfferSaveData& GetSectionData() const override { return data_; }

    // IIAPOfferService.
    std::optional<PaidOfferRemoteData> GetOfferRemoteData(std::string_view packKey) const override;
    bool IsOfferPurchased(std::string_view packKey) const override { return data_.IsOfferPurchased(packKey); }
    void RegisterAcceptedOffers(const std::vector<std::string>& packKeys) override;

    // IOfferGrants.
    void ReceiveOfferResource(const std::string& offerKeyId, EBuyingType buyingType) override;
    void ReceiveGoodsOfOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) override;
    void AddsAcquiredOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) override;
    // Raises GoodsOfOfferReceived for each offer pack granted for money
    // since the last call.
    void ShowMoneyGrants() override;

    // An offer pack's record when its text is valid (number 1 or 2, every
    // good named); none (logged once) otherwise.
    std::optional<OfferRemoteData> GetOfferPack(std::string_view packKey) const;
    // The offer packs the shop offers: valid, enabled, not bought.
    std::vector<std::string> OfferedPacks() const;
    // The permanent packs the shop offers: enabled and not bought (the full
    // pack only while one of its three is not bought and it is not
    // withdrawn).
    std::vector<std::string> OfferedPermanentPacks() const;
    // True while the no-ads button is offered: its pack is enabled and
    // neither it nor the no-ads product was bought.
    bool IsNoAdsOffered() const;
    bool IsOfferCancelled(std::string_view key) const { return data_.IsOfferCancelled(key); }
    void CancelOffer(const std::string& key);

    // Pays an offer pack with crystals and grants it: false when it is not
    // offered (also a second tap) or the wallet does not reach its price.
    bool BuyOfferForCrystals(const std::string& offerKeyId);

    // Raised for every key recorded as bought or accepted (also again).
    engine::Event<const std::string&, EBuyingType> OfferAccepted;
    // Raised after an offer pack's goods were granted: the receive popup. A
    // pack paid with crystals raises it at once; one paid with money only
    // once its purchase is on disk and finished (ShowMoneyGrants).
    engine::Event<const std::string&> GoodsOfOfferReceived;
    // The packs on offer changed: the cards redraw.
    engine::Event<> PacksChanged;

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void AskForSave();
    // "Buy_Pack", and for crystals "Hard_Currency_Update" with the balance.
    void Report(const std::string& key, EBuyingType buyingType, int crystalPrice);

    SaveDataService* save_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    WalletService* wallet_ = nullptr;
    GameResourceService* goods_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    IAPOfferSaveData data_;
    // The offer packs granted for money whose goods are not shown yet.
    std::vector<std::string> moneyGrantsToShow_;
    mutable std::map<std::string, std::optional<OfferRemoteData>, std::less<>> offerPacks_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
