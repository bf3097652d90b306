#pragma once

#include "engine/render/Sprite.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/chests/FastGrowthLoot.h"
#include "monetization/chests/OfferChest.h"

#include <vector>

namespace engine {
class IRandom;
}

namespace game {

class ArtifactLevelingThroughLootWindow;
class FastGrowthOfferPopup;
class FastGrowthOfferRewardPopup;
class IAPOfferService;
class ResourceDatabase;
class ShopPopup;
class TableUpgradeService;
class WalletService;

// The fast growth chest: a chest on the field that sells, for money, 50
// crystals, three dolls of the levels above the highest unlocked one and one
// level of a random artifact, then reveals them one by one in its reward
// window. It comes after the starter chest was bought, or to a player who
// never bought anything, has reached Doll-18 and has closed the shop or the
// artifact window since the chest was last shown. The pack is granted whole
// in the purchase's completion (contents drawn then if none were drawn in
// this run), and the chest is removed with it.
class FastGrowthOffer final : public OfferChest {
public:
    static constexpr const char* NAME = "FastGrowthOffer";
    static constexpr float BOX_TIMER_SECONDS = 300.0f;
    static constexpr const char* OFFER_KEY_ID = "GrowChest";
    static constexpr EBoxType BOX_TYPE = EBoxType::FAST_GROWTH_OFFER;
    static constexpr int UNIT_LEVEL_FOR_CALL_OFFER = 17;
    static constexpr const char* kProductId = "fast_growth";
    static constexpr const char* kStarterChestOfferName = "StarterChestOffer";

    FastGrowthOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus, engine::IRandom& random,
                   RootController* rootController, IIAPService* iapService, IAPOfferService* iapOfferService,
                   WalletService* walletService, TableUpgradeService* tableUpgradeService,
                   const ResourceDatabase* resourceDatabase, ShopPopup* shopPopup,
                   ArtifactLevelingThroughLootWindow* artifactWindow, FastGrowthOfferPopup& fastGrowthOfferPopup,
                   FastGrowthOfferRewardPopup& fastGrowthOfferRewardPopup);

    bool IsReady() const override;
    // The starter chest offer recorded a use.
    bool IsStarterChestUsed() const;
    bool IsPlayerVisitedARequiredWindow() const { return isPlayerVisitedARequiredWindow_; }
    const FastGrowthLoot& Loot() const { return loot_; }
    // One picture per doll of the contents.
    std::vector<engine::render::SpriteRef> RewardUnitSprites() const;

protected:
    void Open() override;
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override;
    void QueuePurchasePopup() override;

private:
    void OnOfferAccepted(const std::string& offerKeyId);

    engine::IRandom* random_ = nullptr;
    IAPOfferService* packs_ = nullptr;
    WalletService* wallet_ = nullptr;
    TableUpgradeService* tables_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<ShopPopup> shopPopup_;
    engine::Handle<ArtifactLevelingThroughLootWindow> artifactWindow_;
    engine::Handle<FastGrowthOfferPopup> popup_;
    engine::Handle<FastGrowthOfferRewardPopup> rewardPopup_;
    FastGrowthLoot loot_;
    bool isPlayerVisitedARequiredWindow_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
