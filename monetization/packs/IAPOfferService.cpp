/*
 * Reads packs from remote texts, grants them and keeps the record of bought and withdrawn keys. A
 * crystal purchase enters through BuyOfferForCrystals, which charges the wallet and passes on to
 * ReceiveGoodsOfOffer; paid resource and permanent packs go through ReceiveOfferResource. Both
 * grant paths change the saved record first, then ask for a save, raise OfferAccepted and report
 * to analytics. Goods bought for money are queued until ShowMoneyGrants announces them.
 */
#include "monetization/packs/IAPOfferService.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/packs/GoodRecordReader.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/goods/GameResourceService.h"
#include "economy/wallet/WalletService.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "monetization/packs/IAPOfferReceiveGoodsOfOfferSignal.h"
#include "monetization/packs/PackKeys.h"
#include "shell/save/SaveDataService.h"

namespace game {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

// An offer pack's text read and checked; none (logged) when it is no pack.
std::optional<OfferRemoteData> ReadOfferPack(std::string_view key, const std::string& text) {
    std::string error;
    const std::optional<engine::json::Json> json = engine::json::Parse(text, &error);
    if (!json || !json->is_object()) {
        engine::log::Error("The pack text of " + Quoted(key) + " is not a JSON object" +
                           (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    OfferRemoteData pack;
    engine::json::FromJson(*json, pack);
    // The goods are read again one by one through GoodRecordReader, and clearing first keeps
    // whatever FromJson put there from appearing twice.
    pack.goods.clear();
    if (const auto goods = json->find("goods"); goods != json->end() && goods->is_array()) {
        for (const engine::json::Json& good : *goods) pack.goods.push_back(GoodRecordReader::ReadGood(good));
    }
    // The number may not exceed the count of offer pack keys: with two keys, 2 passes and 3 is
    // refused, as is 0.
    if (pack.number == 0 || pack.number > static_cast<int>(packs::kOfferPackKeys.size())) {
        engine::log::Error("Not available value of \"number\": \"" + std::to_string(pack.number) + "\"!");
        return std::nullopt;
    }
    // Normalizing is done on a copy and serves only as a test, so the pack keeps its goods as they
    // were read. A good without a name is not tested, and one bad name rejects the whole pack.
    for (Good& good : pack.goods) {
        Good named = good;
        if (!good.name.empty() && !named.TryNormalizeData()) {
            engine::log::Error("Not available parse product with name: \"" + good.name +
                               "\"!\nNot available parse offer with name: \"" + pack.nameLocalizationId + "\"!\n");
            return std::nullopt;
        }
    }
    return pack;
}

}  // namespace

IAPOfferService::IAPOfferService() : engine::Object("IAPOfferService") {}

void IAPOfferService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Nothing here is owned: the pointers and the address of the remote values are used by later
// calls, so those objects must outlive this service.
void IAPOfferService::Construct(SaveDataService* saveDataService, const IRemoteValues& remote,
                                WalletService* wallet, GameResourceService* goods, engine::SignalBus* signalBus) {
    bus_ = signalBus;
    save_ = saveDataService;
    remote_ = &remote;
    wallet_ = wallet;
    goods_ = goods;
    if (save_ != nullptr) save_->AddSection(ELoadStep::IAPOfferService, *this);
}

void IAPOfferService::Load(std::optional<IAPOfferSaveData> section) {
    // Loading replaces the record instead of merging into it, and a save without the section
    // leaves it empty. Saved keys A, B, A come back as A, B, with no event raised.
    data_ = IAPOfferSaveData{};
    if (!section) return;
    // No key twice.
    for (const std::string& key : section->purchasedOffers) data_.AddsAcquiredOffer(key);
    for (const std::string& key : section->cancelledOffers) data_.CancelOffer(key);
}

void IAPOfferService::Report(const std::string& key, EBuyingType buyingType, int crystalPrice) {
    if (bus_ == nullptr) return;
    bus_->Fire<AnalyticsSignal>(IAPOfferReceiveGoodsOfOfferSignal(key, buyingType));
    // The balance is read now, after BuyOfferForCrystals has charged the wallet: 500 crystals and
    // a price of 300 are reported as 300 spent and 200 left.
    if (buyingType == EBuyingType::Crystal) {
        bus_->Fire<AnalyticsSignal>(
            HardCurrencyUpdateSignal(key, crystalPrice, wallet_ != nullptr ? wallet_->Crystal() : 0));
    }
}

// Callers change the record before this call, since listeners of PacksChanged read it at once. The
// event is raised without a save service too.
void IAPOfferService::AskForSave() {
    if (save_ != nullptr) save_->CallSaveData();
    PacksChanged.Invoke();
}

// The text is read and parsed on each call, and a missing record is logged each time, unlike in
// GetOfferPack.
std::optional<PaidOfferRemoteData> IAPOfferService::GetOfferRemoteData(std::string_view packKey) const {
    const std::string text = remote_ != nullptr ? remote_->GetStringValue(packKey) : std::string();
    std::optional<PaidOfferRemoteData> record = text.empty() ? std::nullopt : GoodRecordReader::ReadPaidOffer(text);
    if (!record) engine::log::Error("There is no pack record under the key " + Quoted(packKey));
    return record;
}

// The first answer for a key is kept, a failed one included. That is why a bad text is logged
// once, and also why a remote value that changes later is not picked up.
std::optional<OfferRemoteData> IAPOfferService::GetOfferPack(std::string_view packKey) const {
    if (const auto found = offerPacks_.find(packKey); found != offerPacks_.end()) return found->second;
    const std::string text = remote_ != nullptr ? remote_->GetStringValue(packKey) : std::string();
    std::optional<OfferRemoteData> pack = ReadOfferPack(packKey, text);
    offerPacks_.emplace(std::string(packKey), pack);
    return pack;
}

std::vector<std::string> IAPOfferService::OfferedPacks() const {
    std::vector<std::string> offered;
    for (std::string_view key : packs::kOfferPackKeys) {
        const std::optional<OfferRemoteData> pack = GetOfferPack(key);
        if (pack && pack->isEnabled && !IsOfferPurchased(key)) offered.emplace_back(key);
    }
    return offered;
}

std::vector<std::string> IAPOfferService::OfferedPermanentPacks() const {
    std::vector<std::string> offered;
    for (std::string_view key : packs::kPermanentPackKeys) {
        if (key == packs::kNoAdsPackKey || IsOfferPurchased(key)) continue;
        const std::optional<PaidOfferRemoteData> record = GetOfferRemoteData(key);
        if (!record || !record->isEnabled) continue;
        if (key == packs::kFullPackKey) {
            bool missing = false;
            // One part not yet bought is enough to keep the full pack on offer; once each part is
            // bought, it would add nothing.
            for (std::string_view part : packs::kFullPackContents) missing = missing || !IsOfferPurchased(part);
            if (!missing || IsOfferCancelled(key)) continue;
        }
        offered.emplace_back(key);
    }
    return offered;
}

bool IAPOfferService::IsNoAdsOffered() const {
    if (IsOfferPurchased(packs::kNoAdsPackKey)) return false;
    const std::optional<PaidOfferRemoteData> record = GetOfferRemoteData(packs::kNoAdsPackKey);
    return record && record->isEnabled;
}

void IAPOfferService::CancelOffer(const std::string& key) {
    if (data_.CancelOffer(key)) AskForSave();
}

// Records the keys without raising OfferAccepted or reporting a purchase, and saves once for the
// whole list.
void IAPOfferService::RegisterAcceptedOffers(const std::vector<std::string>& packKeys) {
    for (const std::string& key : packKeys) data_.AddsAcquiredOffer(key);
    AskForSave();
}

// The branches only decide what is granted. The last line runs after each of them, so the key is
// recorded and OfferAccepted raised even when a branch logged an error. A missing record needs no
// branch of its own, as GetOfferRemoteData has logged it.
void IAPOfferService::ReceiveOfferResource(const std::string& offerKeyId, EBuyingType buyingType) {
    if (goods_ == nullptr) {
        engine::log::Error("The pack " + Quoted(offerKeyId) + " has no goods service to be granted by");
    } else if (packs::IsOnceOnlyPack(offerKeyId) && IsOfferPurchased(offerKeyId)) {
        engine::log::Error("The pack " + Quoted(offerKeyId) + " was bought before; it is not granted again");
    } else if (offerKeyId == packs::kEnergyChestPackKey) {
        const std::string text = remote_ != nullptr ? remote_->GetStringValue(offerKeyId) : std::string();
        const std::optional<engine::json::Json> json = engine::json::Parse(text);
        if (json && json->is_object() && json->contains("goods") && (*json)["goods"].is_array()) {
            std::vector<Good> goods;
            for (const engine::json::Json& good : (*json)["goods"]) goods.push_back(GoodRecordReader::ReadGood(good));
            goods_->ReceiveResource(goods_->ConvertGoodToResource(goods));
        } else {
            engine::log::Error("The resource pack " + Quoted(offerKeyId) + " has no goods; nothing is granted");
        }
    } else if (const std::optional<PaidOfferRemoteData> record = GetOfferRemoteData(offerKeyId)) {
        // Granted also while the remote configuration does not offer it:
        // the player paid for it.
        if (const GameResource pack = goods_->CreateResourceByRemoteData(*record)) goods_->ReceiveResource(*pack);
    }
    AddsAcquiredOffer(offerKeyId, buyingType, 0);
}

void IAPOfferService::ReceiveGoodsOfOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) {
    const std::optional<OfferRemoteData> pack = GetOfferPack(offerKeyId);
    if (!pack) {
        engine::log::Error("Offer with a name: " + Quoted(offerKeyId) + " - is not available!");
        return;
    }
    if (IsOfferPurchased(offerKeyId)) {
        engine::log::Error("The pack " + Quoted(offerKeyId) + " was bought before; it is not granted again");
        return;
    }
    if (goods_ != nullptr) goods_->ReceiveResource(goods_->ConvertGoodToResource(pack->goods));
    // The key is recorded before any event goes out, so a listener that asks IsOfferPurchased gets
    // true and a nested grant of the same key is refused above.
    data_.AddsAcquiredOffer(offerKeyId);
    AskForSave();
    OfferAccepted.Invoke(offerKeyId, buyingType);
    Report(offerKeyId, buyingType, crystalPrice);
    if (buyingType == EBuyingType::Money) {
        moneyGrantsToShow_.push_back(offerKeyId);
    } else {
        GoodsOfOfferReceived.Invoke(offerKeyId);
    }
}

void IAPOfferService::ShowMoneyGrants() {
    // The queue is emptied before the first event, so a grant made by a listener waits for the
    // next call and does not disturb this loop.
    const std::vector<std::string> shown = std::move(moneyGrantsToShow_);
    moneyGrantsToShow_.clear();
    for (const std::string& key : shown) GoodsOfOfferReceived.Invoke(key);
}

// A key that is already recorded is not saved again, but listeners and analytics still hear of it.
void IAPOfferService::AddsAcquiredOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) {
    if (data_.AddsAcquiredOffer(offerKeyId)) AskForSave();
    OfferAccepted.Invoke(offerKeyId, buyingType);
    Report(offerKeyId, buyingType, crystalPrice);
}

bool IAPOfferService::BuyOfferForCrystals(const std::string& offerKeyId) {
    const std::optional<OfferRemoteData> pack = GetOfferPack(offerKeyId);
    // These tests stand before the charge: a second tap on a bought pack returns false without
    // touching the wallet, and an invalid pack costs nothing.
    if (!pack || IsOfferPurchased(offerKeyId) || wallet_ == nullptr) return false;
    if (!wallet_->TrySubtractCrystal(pack->crystalPrice)) return false;
    ReceiveGoodsOfOffer(offerKeyId, EBuyingType::Crystal, pack->crystalPrice);
    return true;
}

}  // namespace game
