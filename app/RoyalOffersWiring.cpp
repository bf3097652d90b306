/*
 * Wires two paid offers into the game scene, building each window's view right after the window
 * itself. The sprite library comes from the project's container and the resource table from the
 * scene's. Both are looked up with TryResolve, so the views are handed a null pointer when one is
 * not bound.
 */
#include "app/RoyalOffersWiring.h"

#include "app/CreateBound.h"
#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "monetization/photopack/PhotoPackOffer.h"
#include "monetization/photopack/PhotoPackOfferIcon.h"
#include "monetization/photopack/PhotoPackOfferIconView.h"
#include "monetization/photopack/PhotoPackWindow.h"
#include "monetization/photopack/PhotoPackWindowView.h"
#include "monetization/royal/RoyalOffer.h"
#include "monetization/royal/RoyalOfferPopup.h"
#include "monetization/royal/RoyalOfferPopupView.h"

namespace app {

void WireRoyalOffers(engine::Engine& engine, engine::Scene& scene) {
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    const auto* resources = scene.Container().TryResolve<game::ResourceDatabase>();

    auto& royalPopup = CreateBound<game::RoyalOfferPopup>(scene);
    game::RoyalOfferPopupView::Build(royalPopup, art, resources);
    CreateBound<game::RoyalOffer>(scene);

    auto& photoWindow = CreateBound<game::PhotoPackWindow>(scene);
    game::PhotoPackWindowView::Build(photoWindow, art);
    auto& icon = CreateBound<game::PhotoPackOfferIcon>(scene);
    auto& photoOffer = CreateBound<game::PhotoPackOffer>(scene);
    // The icon's view takes both the icon and the offer, so it is built after the two exist.
    game::PhotoPackOfferIconView::Build(scene, icon, photoOffer, art);
}

}  // namespace app
