#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/chests/OfferChest.h"

namespace game {

class IAPOfferService;
class StarterChestOfferPopup;
class TableUpgradeService;

// The starter chest: a chest on the field that sells one level of an
// artifact (the magic ball) for money, once. The purchase is granted whole
// at its completion, whether its popup is open or not (a purchase completed
// after a restart too): the artifact's level, the key, the use and the
// chest's removal; the popup then only shows the prize. Once bought it is
// never offered again, and a chest of its kind left on the field is taken
// away rather than sold a second time.
class StarterChestOffer final : public OfferChest {
public:
    static constexpr const char* NAME = "StarterChestOffer";
    static constexpr float BOX_TIMER_SECONDS = 450.0f;
    static constexpr const char* OFFER_KEY_ID = "StarterChest";
    static constexpr EBoxType BOX_TYPE = EBoxType::STARTER_CHEST_OFFER;
    static constexpr const char* kProductId = "starter_chest";
    static constexpr int kHighestUnlockedForOffer = 7;

    StarterChestOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus, RootController* rootController,
                   IIAPService* iapService, IAPOfferService* iapOfferService, TableUpgradeService* tableUpgradeService,
                   StarterChestOfferPopup& starterChestOfferPopup);

    // The room can take the chest, its highest unlocked doll is Doll-08 or
    // higher, the chest was never bought and the artifact can still rise.
    bool IsReady() const override;
    bool IsPurchased() const;

    ETableItemType ArtifactType() const { return artifactType_; }
    int ArtifactLevel() const;

protected:
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override;
    void QueuePurchasePopup() override;
    bool IsChestSold() const override { return IsPurchased(); }

private:
    void FillPopup();
    void OnOfferAccepted(const std::string& offerKeyId);

    ETableItemType artifactType_ = ETableItemType::MagicBall;
    IAPOfferService* packs_ = nullptr;
    TableUpgradeService* tables_ = nullptr;
    engine::Handle<StarterChestOfferPopup> popup_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
