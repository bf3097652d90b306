#include "app/GoodsWiring.h"

#include "app/RegistrySprites.h"
#include "data/resources/IAPOfferGoodResources.h"
#include "data/resources/ResourceDatabase.h"
#include "data/resources/SpriteCatalog.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/art/GoodsArt.h"
#include "data/remote/IRemoteValues.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/world/GoodsRootLink.h"

#include <memory>

namespace app {
namespace {

// Binds the contract to a new T that the container owns.
template <class TContract, class T, class... Args>
void BindNew(engine::di::Container& container, Args&&... args) {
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

    BindNew<game::IGoodsRoot, game::GoodsRootLink>(container, root, income);
    // What the goods reach that other wiring binds first: MetaGameService
    // (WireGods), RitualAltarService (WireAltar), LootList, LootInventory and
    // TableUpgradeService (WireLoot), EvilSpiritService (WireSpirits).
    // IIAPOfferService is the pack service (WirePurchases),
    // IInterstitialAdsLaunchCondition the interstitials' own (WireInterstitials)
    // and IAdsRewarded the game's rewarded-ad service (WireAdServices).

    auto& goods = scene.Create<game::GameResourceService>();
    container.BindInstance<game::GameResourceService>(goods);
    return goods;
}

}  // namespace app
