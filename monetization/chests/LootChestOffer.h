#pragma once

#include "engine/signal/ConnectionGroup.h"
#include "monetization/chests/LootChestDraw.h"
#include "monetization/chests/OfferChest.h"
#include "monetization/purchases/EBuyingType.h"

#include <string>
#include <vector>

namespace engine {
class IRandom;
}

namespace game {

class GameResourceService;
class IAPOfferService;
class LootChestOfferPopup;
class LootChestRewardPopup;

// The loot chest: a chest on the field bought for crystals that holds ten
// loot items drawn by weight. Bought, it records "LootChest" with the pack
// service, which announces it back; the offer then records its use, draws
// and grants the items at once and opens the reveal. Collecting the reveal
// takes the chest off the field. The shop sells the same chest at any time
// (then no chest leaves the field). Offered until it was first bought.
class LootChestOffer final : public OfferChest {
public:
    static constexpr const char* NAME = "LootChestOffer";
    static constexpr EBoxType BOX_TYPE = EBoxType::LOOT_CHEST_OFFER;
    static constexpr float BOX_TIMER_SECONDS = 180.0f;
    static constexpr const char* OFFER_KEY_ID = "LootChest";
    // Loot items per chest.
    static constexpr int kNumberOfReward = 10;
    // The highest unlocked world level the offer needs at least (Doll-08).
    static constexpr int kLeastUnlockedLevel = 7;

    LootChestOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus, engine::IRandom& random,
                   LootChestOfferPopup& lootChestOfferPopup, LootChestRewardPopup& lootChestRewardPopup,
                   RootController* rootController, IAPOfferService* iapOfferService,
                   GameResourceService* gameResourceService);

    // The current room can take the chest, its highest unlocked doll is
    // Doll-08 or higher, and the chest was never bought.
    bool IsReady() const override;

    // The draw table (the loot catalogue's weights by default).
    void SetChances(const std::vector<LootChestChance>& chances) { chances_ = LootChestTable(chances); }
    const std::vector<LootChestChance>& Chances() const { return chances_; }

    // The shop's button: queues the purchase popup; no chest leaves the
    // field when it is bought from there.
    void OpenFromShop();
    bool OpenInShop() const { return openInShop_; }
    // The crystals were paid: records the purchase with the pack service.
    void TakeReward(int price);
    // Draws the items and grants them all at once; answers their ids in draw order.
    std::vector<std::string> GenerateAndReceiveReward(int number);
    // The reveal was collected: the chest bought from the field leaves it.
    void HideChestFromGameField(bool inShop);

    // Raised when the reveal is collected.
    engine::Event<> OnPurchased;

protected:
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override;
    void QueuePurchasePopup() override;

private:
    void OnOfferAccepted(const std::string& offerKeyId, EBuyingType buyingType);

    engine::IRandom* random_ = nullptr;
    engine::Handle<LootChestOfferPopup> offerPopup_;
    engine::Handle<LootChestRewardPopup> rewardPopup_;
    IAPOfferService* packs_ = nullptr;
    GameResourceService* goods_ = nullptr;
    std::vector<LootChestChance> chances_;
    bool openInShop_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
