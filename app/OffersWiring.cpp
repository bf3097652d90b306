#include "app/OffersWiring.h"

#include "app/CreateBound.h"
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

// Stands in for the pack service until it lands: the pack's record from its
// remote text, the goods granted through the goods service, and the key
// recorded with the permanent packs' register. A bought pack is also known
// by the scheduler's saved accepts of the two max gods offers, which are
// written in the frame of the purchase, so it stays bought after a restart.
// The real pack service replaces it.
class GodsPackStandIn final : public game::IGodsPackOffers {
public:
    GodsPackStandIn(engine::Scene& scene) : container_(&scene.Container()) {}

    std::optional<game::OfferRemoteData> TryGetOffer(std::string_view offerKey) const override {
        if (IsOfferPurchased(offerKey)) return std::nullopt;
        const auto* remote = container_->TryResolve<game::IRemoteValues>();
        if (remote == nullptr) return std::nullopt;
        const engine::json::Json json = engine::json::Json::parse(remote->GetStringValue(offerKey), nullptr, false);
        if (!json.is_object()) return std::nullopt;
        game::OfferRemoteData record;
        engine::json::FromJson(json, record);
        std::vector<game::Good> goods;
        if (const auto it = json.find("goods"); it != json.end() && it->is_array()) {
            for (const engine::json::Json& good : *it) goods.push_back(game::GoodRecordReader::ReadGood(good));
        }
        record.goods = std::move(goods);
        if (!record.isEnabled) return std::nullopt;
        return record;
    }

    bool IsOfferPurchased(std::string_view offerKey) const override {
        if (const auto* packs = container_->TryResolve<game::IIAPOfferService>()) {
            if (packs->IsOfferPurchased(offerKey)) return true;
        }
        if (offerKey != game::MaxGodsOffer::kOfferKey) return false;
        const auto* manager = container_->TryResolve<game::OfferManager>();
        if (manager == nullptr) return false;
        for (const char* name : {game::MaxGodsCrystalOffer::NAME, game::MaxGodsIAPOffer::NAME}) {
            const game::InstanceOfferData* entry = manager->GetData().Find(name);
            if (entry != nullptr && entry->totalUseQuantity > 0) return true;
        }
        return false;
    }

    void ReceiveGoodsOfOffer(const std::string& offerKey, game::EBuyingType, int) override {
        const std::optional<game::OfferRemoteData> pack = TryGetOffer(offerKey);
        if (!pack) {
            engine::log::Error("The pack \"" + offerKey + "\" is not on sale; nothing is granted");
            return;
        }
        if (auto* goods = container_->TryResolve<game::GameResourceService>()) {
            goods->ReceiveResource(goods->ConvertGoodToResource(pack->goods));
        }
        if (auto* packs = container_->TryResolve<game::IIAPOfferService>()) packs->RegisterAcceptedOffers({offerKey});
        offerAccepted_.Invoke(offerKey, game::EBuyingType::Crystal);
    }

    engine::Event<const std::string&, game::EBuyingType>& OfferAccepted() override { return offerAccepted_; }

private:
    engine::di::Container* container_;
    engine::Event<const std::string&, game::EBuyingType> offerAccepted_;
};

}  // namespace

game::OfferManager& WireOffers(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    auto& manager = CreateBound<game::OfferManager>(scene);

    // The doll offer: the spawn service hears its opening through the blue-box hook.
    auto& dollOffer = CreateBound<game::BlueBoxDollOffer>(scene);
    container.BindInstance<game::IBlueBoxDollOffer>(dollOffer);
    auto& dollPopup = CreateBound<game::DollOfferPopup>(scene);
    game::DollOfferPopupView::Build(dollPopup, art);

    // The max gods pack for crystals; the pack service is stood in for.
    container.BindInstance<game::IGodsPackOffers>(
        std::shared_ptr<game::IGodsPackOffers>(std::make_shared<GodsPackStandIn>(scene)));
    auto& crystalWindow = CreateBound<game::MaxGodsCrystalOfferWindow>(scene);
    game::MaxGodsOfferView::Build(crystalWindow, crystalWindow.Presenter(), true, art);
    CreateBound<game::MaxGodsCrystalOffer>(scene);
    return manager;
}

}  // namespace app
