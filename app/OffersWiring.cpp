/*
 * Creates the scene's offers in one pass and returns the scheduler, which is made first. The doll
 * offer and its popup are created whatever else is bound, while the max gods offers also need the
 * pack service and the purchase service. Two small adapters stand in between: the offers reach
 * those services through the narrow IGodsPackOffers and IPackProductStore interfaces, and the
 * adapters keep no state beyond a pointer to the service. Both services are looked up once, so
 * they have to be bound before this code runs.
 */
#include "app/OffersWiring.h"

#include "app/CreateBound.h"
#include "app/RoyalOffersWiring.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "economy/links/IAdsShow.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/wallet/WalletService.h"
#include "field/input/MoveManager.h"
#include "field/services/ITutorialHooks.h"
#include "field/world/RootController.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "foundation/sound/GameSounds.h"
#include "data/remote/packs/GoodRecordReader.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IIAPOfferService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "field/spawning/IBlueBoxDollOffer.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"
#include "monetization/purchases/ProductDetails.h"
#include "monetization/offers/doll/BlueBoxDollOffer.h"
#include "monetization/offers/doll/DollOfferPopup.h"
#include "monetization/offers/doll/DollOfferPopupView.h"
#include "monetization/offers/maxgods/IGodsPackOffers.h"
#include "monetization/offers/maxgods/MaxGodsOfferView.h"
#include "monetization/offers/maxgods/MaxGodsOfferWindows.h"
#include "monetization/offers/maxgods/MaxGodsOffers.h"

#include <memory>

namespace app {
namespace {

// The max gods offers' view of the pack service: the pack while it is on
// sale, its purchase record, its grant and the event every grant ends with.
class PackServiceGodsOffers final : public game::IGodsPackOffers {
public:
    explicit PackServiceGodsOffers(game::IAPOfferService& packs) : packs_(&packs) {}

    std::optional<game::OfferRemoteData> TryGetOffer(std::string_view offerKey) const override {
        // A purchased pack is turned away before its data is read. An unknown key and a pack that
        // is not enabled give the same empty result, so a caller that must tell a purchase from
        // the other two cases asks IsOfferPurchased.
        if (packs_->IsOfferPurchased(offerKey)) return std::nullopt;
        std::optional<game::OfferRemoteData> pack = packs_->GetOfferPack(offerKey);
        if (!pack || !pack->isEnabled) return std::nullopt;
        return pack;
    }
    bool IsOfferPurchased(std::string_view offerKey) const override { return packs_->IsOfferPurchased(offerKey); }
    void ReceiveGoodsOfOffer(const std::string& offerKey, game::EBuyingType buyingType, int price) override {
        packs_->ReceiveGoodsOfOffer(offerKey, buyingType, price);
    }
    // Hands out the pack service's own event by reference, so a listener subscribes at the service
    // itself and has to go by the event's arguments to know what was accepted.
    engine::Event<const std::string&, game::EBuyingType>& OfferAccepted() override { return packs_->OfferAccepted; }

private:
    // Not owned: the pack service must outlive this adapter.
    game::IAPOfferService* packs_;
};

// The max gods offer for money's view of the purchase service: the store's
// price of the pack's product and its purchase, granted through the pack
// service when it completes.
class PurchaseServicePackStore final : public game::IPackProductStore {
public:
    explicit PurchaseServicePackStore(game::IIAPService& purchases) : purchases_(&purchases) {}

    bool TryGetProductPrice(std::string_view productId, double& price, std::string& currency) const override {
        const std::optional<game::ProductDetails> details = purchases_->TryGetProductDetails(productId);
        // On false, price and currency keep whatever the caller had in them, so they may be read
        // only after true.
        if (!details) return false;
        price = details->Price;
        currency = details->CurrencyCode;
        return true;
    }
    void PurchaseProduct(const std::string& productId) override { purchases_->PurchaseProduct(productId, {}, {}); }
    engine::Event<>& OnInitializeComplete() override { return purchases_->OnInitializeComplete; }

private:
    game::IIAPService* purchases_;
};


}  // namespace

game::OfferManager& WireOffers(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    // May be null when no art is bound; the view builders below take it as a pointer.
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    auto& manager = CreateBound<game::OfferManager>(scene);

    // The doll offer: the spawn service hears its opening through the blue-box hook.
    auto& dollOffer = CreateBound<game::BlueBoxDollOffer>(scene);
    container.BindInstance<game::IBlueBoxDollOffer>(dollOffer);
    auto& dollPopup = CreateBound<game::DollOfferPopup>(scene);
    game::DollOfferPopupView::Build(dollPopup, art);

    // The max gods pack for crystals and for money, through the pack service
    // and the purchase service (wired before the offers).
    auto* packs = container.TryResolve<game::IAPOfferService>();
    auto* purchases = container.TryResolve<game::IIAPService>();
    // Both services are needed, because the adapters below dereference them. The early return
    // keeps the manager and the doll offer made above, but also leaves out the royal offers, which
    // are wired at the end.
    if (packs == nullptr || purchases == nullptr) {
        engine::log::Error("The max gods offers need the pack and purchase services; they are not offered");
        return manager;
    }
    // Both adapters are bound before the max gods windows and offers are created, so the
    // interfaces are already in the container by then. The container shares ownership of the
    // adapters, which therefore outlive this function.
    container.BindInstance<game::IGodsPackOffers>(
        std::shared_ptr<game::IGodsPackOffers>(std::make_shared<PackServiceGodsOffers>(*packs)));
    container.BindInstance<game::IPackProductStore>(
        std::shared_ptr<game::IPackProductStore>(std::make_shared<PurchaseServicePackStore>(*purchases)));
    auto& crystalWindow = CreateBound<game::MaxGodsCrystalOfferWindow>(scene);
    // The flag is true for the crystal window and false for the money window; both are built by
    // the same view code. Each window gets its view before its offer is created.
    game::MaxGodsOfferView::Build(crystalWindow, crystalWindow.Presenter(), true, art);
    CreateBound<game::MaxGodsCrystalOffer>(scene);
    auto& moneyWindow = CreateBound<game::MaxGodsIAPOfferOfferWindow>(scene);
    game::MaxGodsOfferView::Build(moneyWindow, moneyWindow.Presenter(), false, art);
    CreateBound<game::MaxGodsIAPOffer>(scene);
    WireRoyalOffers(engine, scene);
    return manager;
}

}  // namespace app
