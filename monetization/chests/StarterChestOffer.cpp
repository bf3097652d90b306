/*
 * Sells one artifact level for money, once, on top of the shared chest offer. A tap fills and
 * queues the popup, whose buy button starts the store purchase. The grant does not hang on that
 * purchase's own callback but on the pack service's accepted key, which leads to Use, so it needs
 * neither a tap nor an open popup. The popup is held by handle and tested before each use.
 */
#include "monetization/chests/StarterChestOffer.h"

#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "monetization/offers/OfferManager.h"
#include "engine/log/Log.h"
#include "field/world/WorldController.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "monetization/chests/StarterChestOfferPopup.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"

#include <algorithm>

namespace game {

namespace {

OfferChestRow StarterRow() {
    OfferChestRow row;
    row.boxType = StarterChestOffer::BOX_TYPE;
    row.lifeSeconds = StarterChestOffer::BOX_TIMER_SECONDS;
    row.openingTestsRoom = true;
    row.popupPausesTimer = true;
    row.payment = EChestPayment::StoreProduct;
    row.productId = StarterChestOffer::kProductId;
    return row;
}

}  // namespace

StarterChestOffer::StarterChestOffer() : OfferChest(NAME, StarterRow()) {}

void StarterChestOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void StarterChestOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus,
                                  RootController* rootController, IIAPService* iapService,
                                  IAPOfferService* iapOfferService, TableUpgradeService* tableUpgradeService,
                                  StarterChestOfferPopup& starterChestOfferPopup) {
    packs_ = iapOfferService;
    tables_ = tableUpgradeService;
    popup_ = starterChestOfferPopup.GetHandle<StarterChestOfferPopup>();
    // BindChest registers the offer with the scheduler, so the services and the popup are stored
    // first.
    BindChest(offerManager, signalBus, rootController, iapService);
}

// Without the pack service the chest counts as not bought.
bool StarterChestOffer::IsPurchased() const { return packs_ != nullptr && packs_->IsOfferPurchased(OFFER_KEY_ID); }

int StarterChestOffer::ArtifactLevel() const { return tables_ != nullptr ? tables_->GetItemLevel(artifactType_) : 0; }

bool StarterChestOffer::IsReady() const {
    if (!CanAddChest()) return false;
    // Levels count from 0, so the limit of 7 means the eighth doll; the -1 given without a world
    // fails here too.
    if (HighestUnlockedLevel() < kHighestUnlockedForOffer) return false;
    if (IsPurchased()) return false;
    // An artifact at its top level would be sold for nothing.
    return tables_ != nullptr && tables_->IsCanUpgrade(artifactType_);
}

void StarterChestOffer::PrepareForWork() {
    OfferChest::PrepareForWork();
    // Dropping the old subscriptions first keeps a repeated call from doubling them, which would
    // run Use twice for one accepted key.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        connections_ += packs_->OfferAccepted.Subscribe(
            [this](const std::string& key, EBuyingType) { OnOfferAccepted(key); });
    }
    connections_ += PriceChanged.Subscribe([this] { FillPopup(); });
    if (StarterChestOfferPopup* popup = popup_.Get()) {
        connections_ += popup->OnWindowOpen.Subscribe([this] { SetPopupActive(true); });
        connections_ += popup->OnWindowClose.Subscribe([this] { SetPopupActive(false); });
        connections_ += popup->BuyPressed.Subscribe([this] {
            // Waiting is switched on before the purchase starts, so a failure reported at once can
            // still switch it off.
            if (StarterChestOfferPopup* open = popup_.Get()) open->SetWaiting(true);
            BuyFromStore();
        });
    }
    if (IIAPService* purchases = Purchases()) {
        connections_ += purchases->OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct& product) {
            // The event reports failures of other products too; those must not end this popup's
            // waiting state.
            if (product.Id != kProductId) return;
            if (StarterChestOfferPopup* popup = popup_.Get()) popup->SetWaiting(false);
        });
    }
}

void StarterChestOffer::OnDestroyOffer() {
    connections_.DisconnectAll();
    OfferChest::OnDestroyOffer();
}


void StarterChestOffer::FillPopup() {
    StarterChestOfferPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    // The popup offers the level after the current one, capped at the top: at level 4 of 5 it
    // shows 5, and at level 5 the computed 6 is cut back to 5. If no top level is found, the value
    // stays uncapped.
    int next = ArtifactLevel() + 1;
    int maxLevel = next;
    if (tables_ != nullptr && tables_->TryGetItemMaxLevel(artifactType_, maxLevel)) next = std::min(next, maxLevel);
    const engine::render::SpriteRef sprite =
        tables_ != nullptr ? tables_->GetItemSprite(artifactType_, next) : engine::render::SpriteRef{};
    popup->SetOffer(sprite, next, PriceText());
}

void StarterChestOffer::QueuePurchasePopup() {
    StarterChestOfferPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    FillPopup();
    const IIAPService* purchases = Purchases();
    // A purchase still pending from an earlier showing puts the reopened popup straight back into
    // its waiting state.
    popup->SetWaiting(purchases != nullptr && purchases->IsPurchasePending(kProductId));
    popup->EnqueueShow();
}

void StarterChestOffer::OnOfferAccepted(const std::string& offerKeyId) {
    if (offerKeyId == OFFER_KEY_ID) Use();
}

void StarterChestOffer::Apply() {
    // Granted here, in the purchase's completion: the commit that follows
    // writes the artifact's level, the key, the use and the field together.
    const int before = ArtifactLevel();
    // A failed upgrade is only logged; the chests are still removed and the prize is still shown.
    if (tables_ == nullptr || !tables_->UpgradeItem(artifactType_)) {
        engine::log::Warning("The starter chest's artifact did not rise (level " + std::to_string(before) + ")");
    }
    // The offer sells once, so every boxed chest of the kind goes, not just the tapped one.
    RemoveAllChests();
    StarterChestOfferPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    // The level is read again after the upgrade and shown without adding one: a rise from 2 to 3
    // shows 3, where FillPopup would already offer 4.
    const engine::render::SpriteRef sprite =
        tables_ != nullptr ? tables_->GetItemSprite(artifactType_, ArtifactLevel()) : engine::render::SpriteRef{};
    popup->SetOffer(sprite, ArtifactLevel(), PriceText());
    popup->PresentPrize();
    // A popup already on screen changes to the prize in place; otherwise it is queued to show it.
    if (!popup->ActiveInHierarchy()) popup->EnqueueShow();
}

}  // namespace game
