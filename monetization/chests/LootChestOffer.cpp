/*
 * Sells a chest of random loot for crystals, from the field or from the shop. Both ways queue the
 * same purchase popup and differ only in openInShop_, which travels on to the reveal and decides
 * at collection whether a chest leaves the field. The popup reports a payment to TakeReward, the
 * pack service announces the purchase back, and Apply draws the loot, grants it and shows it. The
 * announcement is heard only between PrepareForWork and OnDestroyOffer.
 */
#include "monetization/chests/LootChestOffer.h"

#include "economy/goods/GameResourceService.h"
#include "economy/goods/LootResource.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "loot/ShippedLoot.h"
#include "monetization/chests/LootChestOfferPopup.h"
#include "monetization/chests/LootChestRewardPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"

#include <memory>

namespace game {
namespace {

OfferChestRow LootChestRow() {
    OfferChestRow row;
    row.boxType = LootChestOffer::BOX_TYPE;
    row.lifeSeconds = LootChestOffer::BOX_TIMER_SECONDS;
    row.openingTestsRoom = true;
    // The chest can run out while the player looks at the popup.
    row.popupPausesTimer = false;
    row.payment = EChestPayment::Crystals;
    return row;
}

std::vector<LootChestChance> ShippedChances() {
    std::vector<LootChestChance> chances;
    for (auto& [id, weight] : ShippedLootChances()) chances.push_back({id, weight});
    return chances;
}

}  // namespace

// The default weights pass through LootChestTable just as those of SetChances do, so chances_
// holds each id once whichever way it was filled.
LootChestOffer::LootChestOffer() : OfferChest(NAME, LootChestRow()), chances_(LootChestTable(ShippedChances())) {}

void LootChestOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LootChestOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus, engine::IRandom& random,
                               LootChestOfferPopup& lootChestOfferPopup, LootChestRewardPopup& lootChestRewardPopup,
                               RootController* rootController, IAPOfferService* iapOfferService,
                               GameResourceService* gameResourceService) {
    // The services are kept as plain pointers and must outlive the offer, while the popups are
    // held by handle and looked up again at each use.
    random_ = &random;
    offerPopup_ = lootChestOfferPopup.GetHandle<LootChestOfferPopup>();
    rewardPopup_ = lootChestRewardPopup.GetHandle<LootChestRewardPopup>();
    packs_ = iapOfferService;
    goods_ = gameResourceService;
    lootChestOfferPopup.Bind(*this);
    lootChestRewardPopup.Bind(*this);
    BindChest(offerManager, signalBus, rootController);
}

bool LootChestOffer::IsReady() const {
    if (!CanAddChest()) return false;
    if (HighestUnlockedLevel() < kLeastUnlockedLevel) return false;
    // Without a pack service the offer is not ready, because nothing can tell whether the chest
    // was bought before.
    return packs_ != nullptr && !packs_->IsOfferPurchased(OFFER_KEY_ID);
}

void LootChestOffer::PrepareForWork() {
    OfferChest::PrepareForWork();
    // Dropping the earlier subscription first keeps a repeated preparation from hearing one
    // purchase twice, which would call Use twice.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        connections_ += packs_->OfferAccepted.Subscribe(
            [this](const std::string& key, EBuyingType buyingType) { OnOfferAccepted(key, buyingType); });
    }
}

void LootChestOffer::OnDestroyOffer() {
    OfferChest::OnDestroyOffer();
    connections_.DisconnectAll();
}

void LootChestOffer::QueuePurchasePopup() {
    openInShop_ = false;
    if (LootChestOfferPopup* popup = offerPopup_.Get()) popup->EnqueueShow();
}

void LootChestOffer::OpenFromShop() {
    openInShop_ = true;
    if (LootChestOfferPopup* popup = offerPopup_.Get()) popup->EnqueueShow();
}

void LootChestOffer::TakeReward(int price) {
    if (packs_ == nullptr) {
        engine::log::Error("The loot chest has no pack service to record its purchase");
        return;
    }
    packs_->AddsAcquiredOffer(OFFER_KEY_ID, EBuyingType::Crystal, price);
}

void LootChestOffer::OnOfferAccepted(const std::string& offerKeyId, EBuyingType) {
    // The service announces other offers too, so the key is compared before the chest is used.
    if (offerKeyId == OFFER_KEY_ID) Use();
}

void LootChestOffer::Apply() {
    if (LootChestOfferPopup* popup = offerPopup_.Get()) popup->Close(false);
    // The loot is granted before the reveal is looked up, so the player has it even when no reveal
    // can open. Initialize precedes Show so that the window opens on this draw.
    const std::vector<std::string> loot = GenerateAndReceiveReward(kNumberOfReward);
    if (LootChestRewardPopup* reveal = rewardPopup_.Get()) {
        reveal->Initialize(loot, openInShop_);
        reveal->Show();
    }
}

std::vector<std::string> LootChestOffer::GenerateAndReceiveReward(int number) {
    if (random_ == nullptr) return {};
    std::vector<std::string> loot = DrawLootChest(chances_, number, *random_);
    if (goods_ == nullptr) {
        engine::log::Error("The loot chest has no goods service to grant its loot");
        return loot;
    }
    GameResources resources;
    // Each draw becomes its own resource of amount 1: an id drawn three times gives three entries,
    // all handed over in one call.
    for (const std::string& id : loot) resources.push_back(std::make_shared<LootResource>(id, 1));
    goods_->ReceiveResource(resources);
    return loot;
}

void LootChestOffer::HideChestFromGameField(bool inShop) {
    // A shop purchase skips the removal, but OnPurchased is raised either way.
    if (!inShop) RemoveChest();
    OnPurchased.Invoke();
}

}  // namespace game
