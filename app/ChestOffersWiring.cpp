/*
 * Puts the chest offers into a scene, each in the same order: create and bind a popup, build its
 * view, then create the offer that goes with it. CreateBound binds each object as it is made, so
 * an offer's popups are already in the scene's container when the offer itself is created. The
 * sprite library comes from the project container, while the loot list comes from the scene's.
 * Only the loot chest is also tied to the shop window, through a button that needs the finished
 * offer.
 */
#include "app/ChestOffersWiring.h"

#include "app/CreateBound.h"
#include "data/remote/IRemoteValues.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ui/ShopPopupView.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "loot/LootList.h"
#include "monetization/chests/ArtifactChestOffer.h"
#include "monetization/chests/ArtifactChestOfferPopup.h"
#include "monetization/chests/ArtifactChestOfferPopupView.h"
#include "monetization/chests/FastGrowthLoot.h"
#include "monetization/chests/FastGrowthOffer.h"
#include "monetization/chests/FastGrowthOfferPopup.h"
#include "monetization/chests/FastGrowthOfferPopupView.h"
#include "monetization/chests/FastGrowthOfferRewardPopup.h"
#include "monetization/chests/FastGrowthOfferRewardPopupView.h"
#include "monetization/chests/StarterChestOffer.h"
#include "monetization/chests/StarterChestOfferPopup.h"
#include "monetization/chests/StarterChestOfferPopupView.h"
#include "monetization/chests/EnergyChestOffer.h"
#include "monetization/chests/EnergyChestOfferPopup.h"
#include "monetization/chests/EnergyChestOfferPopupView.h"
#include "monetization/chests/LootChestOffer.h"
#include "monetization/chests/LootChestOfferPopup.h"
#include "monetization/chests/LootChestOfferPopupView.h"
#include "monetization/chests/LootChestRewardPopup.h"
#include "monetization/chests/LootChestRewardPopupView.h"
#include "monetization/chests/LootChestShopButton.h"

namespace app {
namespace {

// The chests on the field sold for money: the starter chest, the artifact
// chest and the fast growth chest, each with its popups.
void WireMoneyChests(engine::Scene& scene, const engine::art::SpriteLibrary* art) {
    // Popup and offer are separate scene objects and nothing here hands one to the other; the
    // container is their only link, so the popup has to be bound first.
    auto& starterPopup = CreateBound<game::StarterChestOfferPopup>(scene);
    game::StarterChestOfferPopupView::Build(starterPopup, art);
    CreateBound<game::StarterChestOffer>(scene);

    auto& artifactPopup = CreateBound<game::ArtifactChestOfferPopup>(scene);
    game::ArtifactChestOfferPopupView::Build(artifactPopup, art);
    CreateBound<game::ArtifactChestOffer>(scene);

    auto& growthPopup = CreateBound<game::FastGrowthOfferPopup>(scene);
    // The crystal value is handed to the purchase popup's view alone; the reward popup's view
    // below is built from its popup and the art.
    game::FastGrowthOfferPopupView::Build(growthPopup, art, game::FastGrowthLoot::CRYSTAL_PRODUCT_VALUE);
    auto& growthReward = CreateBound<game::FastGrowthOfferRewardPopup>(scene);
    game::FastGrowthOfferRewardPopupView::Build(growthReward, art);
    CreateBound<game::FastGrowthOffer>(scene);
}

}  // namespace


void WireChestOffers(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    // TryResolve gives null when the project has no sprite library. The objects are still created
    // and bound then, and the null pointer is passed on to each view.
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();

    // The loot chest: its purchase popup, its reveal, then the offer.
    const game::LootList* loot = container.TryResolve<game::LootList>();
    auto& lootPopup = CreateBound<game::LootChestOfferPopup>(scene);
    game::LootChestOfferPopupView::Build(lootPopup, loot, art);
    auto& lootReveal = CreateBound<game::LootChestRewardPopup>(scene);
    game::LootChestRewardPopupView::Build(lootReveal, loot, art);
    // The reference is kept because the shop button below is built around this same offer, so the
    // field and the shop share one LootChestOffer.
    auto& lootOffer = CreateBound<game::LootChestOffer>(scene);
    // The shop sells the same chest from a button of its in-app page.
    if (auto* shopView = scene.FindObjectOfType<game::ShopPopupView>(); shopView != nullptr) {
        // The button is optional: without a shop view in the scene, or without its in-app content,
        // the chest is still offered by the objects above. The shop view must therefore exist
        // before this function runs, as it is not looked for again.
        if (engine::Object* inApp = shopView->InAppContent()) {
            game::LootChestShopButton::Build(*inApp, *shopView, lootOffer, art);
        }
    }

    // The energy chest: its popup, then the offer.
    auto& energyPopup = CreateBound<game::EnergyChestOfferPopup>(scene);
    game::EnergyChestOfferPopupView::Build(energyPopup, art);
    CreateBound<game::EnergyChestOffer>(scene);

    WireMoneyChests(scene, art);
}

}  // namespace app
