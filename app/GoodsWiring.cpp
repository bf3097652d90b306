#include "app/GoodsWiring.h"

#include "app/RegistrySprites.h"
#include "data/resources/IAPOfferGoodResources.h"
#include "data/resources/ResourceDatabase.h"
#include "data/resources/SpriteCatalog.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/NeutralGoodsServices.h"
#include "economy/goods/art/GoodsArt.h"
#include "economy/remote/RemoteConfigValues.h"
#include "engine/art/ArtIds.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/world/GoodsRootLink.h"

#include <memory>

namespace app {
namespace {

// Binds the contract to a new T unless the scene binds its own.
template <class TContract, class T, class... Args>
void BindUnlessBound(engine::di::Container& container, Args&&... args) {
    if (container.HasBinding<TContract>()) return;
    container.BindInstance<TContract>(std::shared_ptr<TContract>(std::make_shared<T>(std::forward<Args>(args)...)));
}

// Paints the icons of the goods and the gods into the art and points the
// registries' pictures at the art.
void AttachGoodsArt(engine::art::SpriteLibrary& art, engine::di::Container& container) {
    auto* goodPictures = container.TryResolve<game::IAPOfferGoodResources>();
    auto* resources = container.TryResolve<game::ResourceDatabase>();
    const auto* catalogue = container.TryResolve<game::SpriteCatalog>();
    const game::SpriteResolver resolve = RegistrySpriteResolver(art);
    if (goodPictures != nullptr) {
        if (catalogue != nullptr) art.Add(game::GoodsArt(*goodPictures, *catalogue));
        goodPictures->AttachSprites(resolve);
    }
    if (resources != nullptr) resources->AttachSprites(resolve);
}

}  // namespace

game::GameResourceService& WireGoods(engine::Engine& engine, engine::Scene& scene, game::RootController& root,
                                     game::IncomeController& income) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    if (art != nullptr) AttachGoodsArt(*art, container);

    BindUnlessBound<game::IGoodsRoot, game::GoodsRootLink>(container, root, income);
    // Stand-ins, each until the service named beside it is bound in the scene:
    // MetaGameService, the gods (WireGods binds the real one first).
    BindUnlessBound<game::IMetaGameService, game::NoGods>(container);
    // LootList and LootInventory of the loot service: bound by WireLoot.
    // RitualAltarService.
    BindUnlessBound<game::IRitualAltarService, game::FirstGoddessAltar>(container);
    // EvilSpiritService: bound by WireSpirits.
    // IAPOfferService, the paid offers with their saved purchases.
    const game::IRemoteValues* remote = container.TryResolve<game::IRemoteValues>();
    BindUnlessBound<game::IIAPOfferService, game::RemotePackRecords>(
        container, remote != nullptr ? *remote : game::RemoteConfigValues::Instance());
    // TableUpgradeService, the artifacts: bound by WireLoot.
    // InterstitialAdsLaunchCondition of the interstitial ads.
    BindUnlessBound<game::IInterstitialAdsLaunchCondition, game::InterstitialSwitch>(container);
    // The rewarded-ad service.
    BindUnlessBound<game::IAdsRewarded, game::RewardedAdsSwitch>(container);

    auto& goods = scene.Create<game::GameResourceService>();
    container.BindInstance<game::GameResourceService>(goods);
    return goods;
}

}  // namespace app
