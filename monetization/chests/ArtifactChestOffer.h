#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "data/tables/enums/ETableItemType.h"
#include "engine/signal/ConnectionGroup.h"
#include "monetization/chests/OfferChest.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ArtifactChestOfferPopup;
class GameResourceService;
class IAPOfferService;
class IRemoteValues;
class LocalizationDatabase;
class ResourceDatabase;
class TableUpgradeService;
struct TableItemData;

// The artifact chest: a chest on the field that sells, once, for money, the
// premium artifact opened and raised two levels, a doll one level above the
// highest unlocked one (at most the last of the chain), 100 energy and one
// permanent extra spawn level. It is offered to players whose other
// artifacts have gained levels while the premium one is still low. The
// grant and the chest's removal happen at the purchase's completion.
class ArtifactChestOffer final : public OfferChest {
public:
    static constexpr const char* NAME = "ArtifactChestOffer";
    static constexpr int RECEIVE_ENERGY_AMOUNT = 100;
    static constexpr float BOX_TIMER_SECONDS = 300.0f;
    static constexpr ETableItemType PREMIUM_ARTIFACT_TYPE = ETableItemType::DemonicBook;
    static constexpr int ADDITIONAL_LEVELS_FOR_DESCRIPTION = 2;
    static constexpr const char* OFFER_KEY_ID = "ArtifactChest";
    static constexpr int QUANTITY_NEW_LEVELS_FOR_PREMIUM_ARTIFACT = 2;
    static constexpr int ARTIFACT_MAX_LEVEL_FOR_CALL_OFFER = 7;
    static constexpr int DOLL_LEVEL_FOR_READY_OFFER = 12;
    static constexpr EBoxType BOX_TYPE = EBoxType::ARTIFACT_CHEST_OFFER;
    static constexpr const char* kProductId = "artifact_chest";
    static constexpr int kDefaultArtifactsLevelAmount = 5;

    ArtifactChestOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus, RootController* rootController,
                   IIAPService* iapService, IAPOfferService* iapOfferService, TableUpgradeService* tableUpgradeService,
                   GameResourceService* gameResourceService, const ResourceDatabase* resourceDatabase,
                   const LocalizationDatabase* localizationDatabase, const IRemoteValues* remoteValues,
                   ArtifactChestOfferPopup& artifactChestOfferPopup);

    bool IsReady() const override;
    bool IsPurchased() const;

    // The sum of (level + 1) over the artifacts other than the premium one.
    static int ArtifactLevelsSum(const std::vector<TableItemData>& items);
    // The doll the chest gives: one level above the highest unlocked, at
    // most the chain's last; none without a chain.
    static std::optional<int> DollLevel(int highestUnlocked, int lastLevel);
    // The chest's own value of an effect in the description: 2 for Box, 1.5
    // for EvilSpiritDamageMultiplier; none for any other (the table's then).
    static std::optional<float> BoosterEffectValue(EBoosterType type);

    std::optional<int> DollLevel() const;
    // The premium artifact's effects two levels on, as the popup shows them.
    std::string ArtifactDescription() const;

protected:
    void Apply() override;
    void PrepareForWork() override;
    void OnDestroyOffer() override;
    void QueuePurchasePopup() override;
    bool IsChestSold() const override { return IsPurchased(); }
    void OnStorePurchaseCompleted() override;

private:
    void FillPopup();
    void OnOfferAccepted(const std::string& offerKeyId);
    void ClosePopup();

    IAPOfferService* packs_ = nullptr;
    TableUpgradeService* tables_ = nullptr;
    GameResourceService* goods_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    int artifactsLevelAmount_ = kDefaultArtifactsLevelAmount;
    engine::Handle<ArtifactChestOfferPopup> popup_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
