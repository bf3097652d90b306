#pragma once

#include "engine/signal/ConnectionGroup.h"
#include "monetization/chests/OfferChest.h"
#include "monetization/purchases/EBuyingType.h"

#include <cstdint>
#include <string>

namespace game {

class EnergyChestOfferPopup;
class IAPOfferService;
class PlayerEnergy;

// The energy chest: a chest on the field offered while the player is almost
// out of energy, sold for money through the store product "energy_chest"
// with the goods of the remote pack "energy_chest_pack". It can be bought
// again and again; the scheduler never records a use. The purchase service
// grants the pack through the pack service, which announces the key: the
// chest leaves the field right then, in the purchase's own commit (also when
// the purchase completes after a restart), and the popup closes after it.
class EnergyChestOffer final : public OfferChest {
public:
    static constexpr const char* NAME = "EnergyChestOffer";
    static constexpr EBoxType BOX_TYPE = EBoxType::ENERGY_CHEST;
    static constexpr float BOX_TIMER_SECONDS = 300.0f;
    static constexpr const char* OFFER_KEY_ID = "energy_chest_pack";
    static constexpr const char* kProductId = "energy_chest";
    // The offer needs less energy than this.
    static constexpr std::int32_t ENERGY_LIMIT = 5;
    // The highest unlocked world level the offer needs at least (Doll-12).
    static constexpr int DOLL_LEVEL_FOR_READY_OFFER = 11;

    EnergyChestOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus,
                   EnergyChestOfferPopup& energyChestOfferPopup, RootController* rootController,
                   PlayerEnergy* playerEnergy, IAPOfferService* iapOfferService, IIAPService* iapService);

    // The current room can take the chest, the energy is below 5 and the
    // highest unlocked doll is Doll-12 or higher.
    bool IsReady() const override;
    // The popup's buy button: the store purchase of the chest.
    void PurchaseProduct();

protected:
    void Apply() override {}
    void PrepareForWork() override;
    void OnDestroyOffer() override;
    void QueuePurchasePopup() override;
    void OnStorePurchaseCompleted() override;

private:
    void OnOfferAccepted(const std::string& offerKeyId);

    engine::Handle<EnergyChestOfferPopup> popup_;
    PlayerEnergy* energy_ = nullptr;
    IAPOfferService* packs_ = nullptr;
    engine::ConnectionGroup connections_;
};

}  // namespace game
