/*
 * Runs the chest from its readiness test to its payout, linking the store, the purchase and reward
 * windows, and the drawn contents in loot_. Construct stores the collaborators and has to come
 * before PrepareForWork, which subscribes to them. A tap fills loot_ and queues the purchase
 * window; the buy button starts the store purchase, and an accepted pack with this chest's key
 * calls Use. Apply then grants what loot_ holds and queues the reward window from the same object,
 * so the player sees the pack that was granted.
 */
#include "monetization/chests/FastGrowthOffer.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/shop/ShopPopup.h"
#include "economy/wallet/WalletService.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "monetization/offers/OfferManager.h"
#include "engine/log/Log.h"
#include "field/world/WorldController.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "monetization/chests/FastGrowthOfferPopup.h"
#include "monetization/chests/FastGrowthOfferRewardPopup.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"

namespace game {

namespace {

OfferChestRow FastGrowthRow() {
    OfferChestRow row;
    row.boxType = FastGrowthOffer::BOX_TYPE;
    row.lifeSeconds = FastGrowthOffer::BOX_TIMER_SECONDS;
    // Its readiness tests the room.
    row.openingTestsRoom = false;
    row.popupPausesTimer = true;
    row.payment = EChestPayment::StoreProduct;
    row.productId = FastGrowthOffer::kProductId;
    return row;
}

}  // namespace

FastGrowthOffer::FastGrowthOffer() : OfferChest(NAME, FastGrowthRow()) {}

void FastGrowthOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The pointer parameters may be null and are tested where they are used. Windows are kept as
// handles, and each use tests what Get returns. BindChest comes last, when this class's own fields
// are already set.
void FastGrowthOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus, engine::IRandom& random,
                                RootController* rootController, IIAPService* iapService,
                                IAPOfferService* iapOfferService, WalletService* walletService,
                                TableUpgradeService* tableUpgradeService, const ResourceDatabase* resourceDatabase,
                                ShopPopup* shopPopup, ArtifactLevelingThroughLootWindow* artifactWindow,
                                FastGrowthOfferPopup& fastGrowthOfferPopup,
                                FastGrowthOfferRewardPopup& fastGrowthOfferRewardPopup) {
    random_ = &random;
    packs_ = iapOfferService;
    wallet_ = walletService;
    tables_ = tableUpgradeService;
    resources_ = resourceDatabase;
    if (shopPopup != nullptr) shopPopup_ = shopPopup->GetHandle<ShopPopup>();
    if (artifactWindow != nullptr) {
        artifactWindow_ = artifactWindow->GetHandle<ArtifactLevelingThroughLootWindow>();
    }
    popup_ = fastGrowthOfferPopup.GetHandle<FastGrowthOfferPopup>();
    rewardPopup_ = fastGrowthOfferRewardPopup.GetHandle<FastGrowthOfferRewardPopup>();
    BindChest(offerManager, signalBus, rootController, iapService);
}

// A missing manager or a missing entry counts as unused, which leaves IsReady to its test for
// players who have not paid.
bool FastGrowthOffer::IsStarterChestUsed() const {
    const OfferManager* manager = Manager();
    if (manager == nullptr) return false;
    const InstanceOfferData* entry = manager->GetData().Find(kStarterChestOfferName);
    return entry != nullptr && entry->totalUseQuantity != 0;
}

// There are two ways in once CanAddChest agrees. A used starter chest is enough by itself,
// whatever was bought since. Otherwise all three conditions must hold: no purchase made, highest
// unlocked level at least 17, and a shop or artifact window closed. Level 16 fails and level 17
// passes. A missing store service counts as no purchase.
bool FastGrowthOffer::IsReady() const {
    if (!CanAddChest()) return false;
    if (IsStarterChestUsed()) return true;
    const IIAPService* purchases = Purchases();
    const bool purchaseMade = purchases != nullptr && purchases->HasPurchaseBeenMade();
    return !purchaseMade && HighestUnlockedLevel() >= UNIT_LEVEL_FOR_CALL_OFFER && isPlayerVisitedARequiredWindow_;
}

void FastGrowthOffer::Open() {
    OfferChest::Open();
    // Spends the visit, so the path without a starter chest needs another window to be closed
    // before the chest is ready again.
    isPlayerVisitedARequiredWindow_ = false;
}

void FastGrowthOffer::PrepareForWork() {
    OfferChest::PrepareForWork();
    // Drops the earlier subscriptions so that a repeated call does not double them; otherwise one
    // accepted pack would call Use twice.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        connections_ += packs_->OfferAccepted.Subscribe(
            [this](const std::string& key, EBuyingType) { OnOfferAccepted(key); });
    }
    // Shared by both windows. Closing is what counts, whatever the window's result was.
    const auto visited = [this](window_module::IWindow&, const window_module::WindowResultEventArgs&) {
        isPlayerVisitedARequiredWindow_ = true;
    };
    if (ShopPopup* shop = shopPopup_.Get()) connections_ += shop->CloseWindowEvent().Subscribe(visited);
    if (auto* artifacts = artifactWindow_.Get()) connections_ += artifacts->CloseWindowEvent().Subscribe(visited);
    // The price can change after the window was filled, so the text is pushed to it again.
    connections_ += PriceChanged.Subscribe([this] {
        if (FastGrowthOfferPopup* popup = popup_.Get()) popup->SetPrice(PriceText());
    });
    if (FastGrowthOfferPopup* popup = popup_.Get()) {
        // Opening and closing are reported through SetPopupActive; the row asks for the timer to
        // pause while the popup is up. The handler fetches the window through its handle again
        // instead of capturing the raw pointer.
        connections_ += popup->OnWindowOpen.Subscribe([this] {
            SetPopupActive(true);
            if (FastGrowthOfferPopup* open = popup_.Get()) open->SetPrice(PriceText());
        });
        connections_ += popup->OnWindowClose.Subscribe([this] { SetPopupActive(false); });
        connections_ += popup->BuyPressed.Subscribe([this] {
            // Waiting is set before the store is called, so a failure reported during BuyFromStore
            // can still clear it. In the opposite order the button would be left waiting.
            if (FastGrowthOfferPopup* open = popup_.Get()) open->SetWaiting(true);
            BuyFromStore();
        });
    }
    if (IIAPService* purchases = Purchases()) {
        // The event carries failures of other products too, hence the id test. A failure makes the
        // button usable again; on success Apply closes the window.
        connections_ += purchases->OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct& product) {
            if (product.Id != kProductId) return;
            if (FastGrowthOfferPopup* popup = popup_.Get()) popup->SetWaiting(false);
        });
    }
}

void FastGrowthOffer::OnDestroyOffer() {
    // Disconnects before the base class tears down, so these handlers cannot run on a half-removed
    // offer.
    connections_.DisconnectAll();
    OfferChest::OnDestroyOffer();
}

std::vector<engine::render::SpriteRef> FastGrowthOffer::RewardUnitSprites() const {
    std::vector<engine::render::SpriteRef> sprites;
    const WorldController* world = World();
    for (const int level : loot_.NewDollsLevels()) {
        // An unknown level or missing database still adds an empty picture. The result therefore
        // has one entry per doll, three in all, which is the count SetDollsSprites insists on.
        const std::string id = world != nullptr ? world->GetUnitIdByLevel(level) : std::string();
        sprites.push_back(resources_ != nullptr && !id.empty() ? resources_->GetUnitImageById(id)
                                                                : engine::render::SpriteRef{});
    }
    return sprites;
}

void FastGrowthOffer::QueuePurchasePopup() {
    FastGrowthOfferPopup* popup = popup_.Get();
    const WorldController* world = World();
    if (popup == nullptr || world == nullptr || random_ == nullptr) return;
    // Drawn again at every tap, as the chest is offered.
    loot_.GenerateProducts(*world, *random_);
    popup->SetDollsSprites(RewardUnitSprites());
    popup->SetPrice(PriceText());
    const IIAPService* purchases = Purchases();
    // A purchase may still be pending from an earlier showing, and closing the window clears its
    // own flag, so the state is read back from the store.
    popup->SetWaiting(purchases != nullptr && purchases->IsPurchasePending(kProductId));
    popup->EnqueueShow();
}

void FastGrowthOffer::OnOfferAccepted(const std::string& offerKeyId) {
    // Packs are matched by offer key, which differs from the store's product id used in the
    // failure handler.
    if (offerKeyId == OFFER_KEY_ID) Use();
}

void FastGrowthOffer::Apply() {
    // Granted here, in the purchase's completion, before the commit that
    // writes it: the chest's removal, the crystals, the dolls and the level.
    RemoveChest();
    if (FastGrowthOfferPopup* popup = popup_.Get()) popup->Close(false);
    WorldController* world = World();
    // Dolls need a world to be placed in. Without one the crystals are the part that can be
    // granted, and no reward window follows.
    if (world == nullptr || random_ == nullptr) {
        engine::log::Error("The fast growth chest has no world to grant its dolls in");
        if (wallet_ != nullptr) wallet_->TryAddCrystal(FastGrowthLoot::CRYSTAL_PRODUCT_VALUE);
        return;
    }
    // Has to run before the pictures are read: it draws the contents if none were drawn, and until
    // then loot_ holds level-0 dolls and NullObject as the artifact.
    loot_.GiveProductsToPlayer(*world, *random_, wallet_, tables_);
    FastGrowthOfferRewardPopup* reward = rewardPopup_.Get();
    if (reward == nullptr) return;
    const engine::render::SpriteRef artifact =
        tables_ != nullptr ? tables_->GetItemSprite(loot_.TableItemForUpgrade()) : engine::render::SpriteRef{};
    reward->UpdateUI(loot_.CrystalQuantity(), RewardUnitSprites(), artifact).EnqueueShow();
}

}  // namespace game
