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
#include "engine/di/Injectable.h"
#include "field/world/GoodsRootLink.h"

#include <memory>

namespace app {
namespace {

// Binds the contract to a new T that the container owns.
template <class TContract, class T, class... Args>
void BindNew(engine::di::Container& container, Args&&... args) {
    container.BindInstance<TContract>(std::shared_ptr<TContract>(std::make_shared<T>(std::forward<Args>(args)...)));
}

// Paints the icons of the goods and the gods' pictures on offers into the
// art, and points the registries' pictures at the art. The registries come
// with the scene's installers, after its objects are made, so this runs when
// they are handed over; the gods' own art (GodArtPainter, made earlier) is
// in the art by then.
class GoodsArtPainter final : public engine::Object {
public:
    explicit GoodsArtPainter(engine::art::SpriteLibrary& art) : engine::Object("GoodsArtPainter"), art_(&art) {}

    POPPET_INJECTABLE()
    void Construct(game::IAPOfferGoodResources* goodPictures, const game::SpriteCatalog* catalogue,
                   game::ResourceDatabase* resources) {
        const game::SpriteResolver resolve = RegistrySpriteResolver(*art_);
        if (goodPictures != nullptr) {
            if (catalogue != nullptr) art_->Add(game::GoodsArt(*goodPictures, *catalogue));
            goodPictures->AttachSprites(resolve);
        }
        if (resources != nullptr) resources->AttachSprites(resolve);
    }

private:
    engine::art::SpriteLibrary* art_;
};

}  // namespace

game::GameResourceService& WireGoods(engine::Engine& engine, engine::Scene& scene, game::RootController& root,
                                     game::IncomeController& income) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    if (art != nullptr) scene.Create<GoodsArtPainter>(*art);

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
