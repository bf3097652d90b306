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

void WireChestOffers(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();

    // The loot chest: its purchase popup, its reveal, then the offer.
    const game::LootList* loot = container.TryResolve<game::LootList>();
    auto& lootPopup = CreateBound<game::LootChestOfferPopup>(scene);
    game::LootChestOfferPopupView::Build(lootPopup, loot, art);
    auto& lootReveal = CreateBound<game::LootChestRewardPopup>(scene);
    game::LootChestRewardPopupView::Build(lootReveal, loot, art);
    auto& lootOffer = CreateBound<game::LootChestOffer>(scene);
    // The shop sells the same chest from a button of its in-app page.
    if (auto* shopView = scene.FindObjectOfType<game::ShopPopupView>(); shopView != nullptr) {
        if (engine::Object* inApp = shopView->InAppContent()) {
            game::LootChestShopButton::Build(*inApp, *shopView, lootOffer, art);
        }
    }

    // The energy chest: its popup, then the offer.
    auto& energyPopup = CreateBound<game::EnergyChestOfferPopup>(scene);
    game::EnergyChestOfferPopupView::Build(energyPopup, art);
    CreateBound<game::EnergyChestOffer>(scene);
}

}  // namespace app
