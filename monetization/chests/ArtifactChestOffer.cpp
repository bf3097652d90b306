/*
 * Decides when the artifact chest may be offered, keeps its purchase popup filled and grants the
 * contents once it is paid for. Construct stores the services and PrepareForWork subscribes to
 * them, so it has to come later. A press on the popup's buy button starts the store purchase; the
 * packs service then announces the accepted offer by key, and only this chest's key leads to Use.
 * Apply holds the grant itself. Nearly every service may be null, and the part that depends on it
 * is then skipped.
 */
#include "monetization/chests/ArtifactChestOffer.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/MinUnitLevelResource.h"
#include "economy/goods/ReceiveEnergyAmount.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "field/world/RootController.h"
#include "monetization/offers/OfferManager.h"
#include "engine/log/Log.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/world/WorldController.h"
#include "loot/artifacts/ArtifactDescriptionConstructor.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "monetization/chests/ArtifactChestOfferPopup.h"
#include "monetization/chests/FastGrowthLoot.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"

#include <algorithm>

namespace game {

namespace {

// The settings handed to the base class at construction, before any service is injected, so they
// may rest on constants only.
OfferChestRow ArtifactRow() {
    OfferChestRow row;
    row.boxType = ArtifactChestOffer::BOX_TYPE;
    row.lifeSeconds = ArtifactChestOffer::BOX_TIMER_SECONDS;
    // Readiness tests the room instead (a show never spawns nothing).
    row.openingTestsRoom = false;
    row.popupPausesTimer = true;
    row.payment = EChestPayment::StoreProduct;
    row.productId = ArtifactChestOffer::kProductId;
    return row;
}

}  // namespace

ArtifactChestOffer::ArtifactChestOffer() : OfferChest(NAME, ArtifactRow()) {}

void ArtifactChestOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ArtifactChestOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus,
                                   RootController* rootController, IIAPService* iapService,
                                   IAPOfferService* iapOfferService, TableUpgradeService* tableUpgradeService,
                                   GameResourceService* gameResourceService, const ResourceDatabase* resourceDatabase,
                                   const LocalizationDatabase* localizationDatabase, const IRemoteValues* remoteValues,
                                   ArtifactChestOfferPopup& artifactChestOfferPopup) {
    packs_ = iapOfferService;
    tables_ = tableUpgradeService;
    goods_ = gameResourceService;
    resources_ = resourceDatabase;
    localization_ = localizationDatabase;
    remote_ = remoteValues;
    // Held by handle, since the window may be destroyed before the offer; each use tests it again.
    popup_ = artifactChestOfferPopup.GetHandle<ArtifactChestOfferPopup>();
    // Bound last, when the offer's own services are already in place.
    BindChest(offerManager, signalBus, rootController, iapService);
}

// Without the packs service the chest counts as not yet bought.
bool ArtifactChestOffer::IsPurchased() const { return packs_ != nullptr && packs_->IsOfferPurchased(OFFER_KEY_ID); }

int ArtifactChestOffer::ArtifactLevelsSum(const std::vector<TableItemData>& items) {
    int sum = 0;
    for (const TableItemData& item : items) {
        // Levels count from 0, so each is raised by one: artifacts at levels 0 and 2 give 1 + 3 =
        // 4, whatever the premium one's level.
        if (item.itemType != PREMIUM_ARTIFACT_TYPE) sum += item.level + 1;
    }
    return sum;
}

std::optional<int> ArtifactChestOffer::DollLevel(int highestUnlocked, int lastLevel) {
    if (highestUnlocked < 0 || lastLevel < 0) return std::nullopt;
    // With a chain ending at 40, a highest level of 12 gives 13, and 40 gives 40 again.
    return std::min(highestUnlocked + 1, lastLevel);
}

std::optional<int> ArtifactChestOffer::DollLevel() const {
    const WorldController* world = World();
    // Without a current room there is no chain to measure, so the popup shows no doll and Apply
    // grants none.
    if (world == nullptr || world->CurrentRoom() == nullptr) return std::nullopt;
    return DollLevel(world->GetMaxUnitUnlockedLevel(), FastGrowthLoot::LastLevelOfCurrentRoom(*world));
}

std::optional<float> ArtifactChestOffer::BoosterEffectValue(EBoosterType type) {
    if (type == EBoosterType::Box) return 2.0f;
    if (type == EBoosterType::EvilSpiritDamageMultiplier) return 1.5f;
    return std::nullopt;
}

bool ArtifactChestOffer::IsReady() const {
    if (tables_ == nullptr) return false;
    // The limit is inclusive: a premium artifact at level 7 still qualifies, one at level 8 does
    // not.
    if (tables_->GetItemLevel(PREMIUM_ARTIFACT_TYPE) > ARTIFACT_MAX_LEVEL_FOR_CALL_OFFER) return false;
    if (IsPurchased()) return false;
    // The sum must exceed the threshold; with the default of 5, the other artifacts need at least
    // 6 together.
    if (ArtifactLevelsSum(tables_->Items()) <= artifactsLevelAmount_) return false;
    const WorldController* world = World();
    const GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    // Apply puts a doll into this room, so a full room holds the offer back.
    if (room == nullptr || !room->ExistFreeCell()) return false;
    // Opening does not test the room: a chest that could not be put down
    // would count a show for nothing.
    if (!CanAddChest()) return false;
    return HighestUnlockedLevel() >= DOLL_LEVEL_FOR_READY_OFFER;
}

void ArtifactChestOffer::PrepareForWork() {
    OfferChest::PrepareForWork();
    if (remote_ != nullptr) {
        // The remote value replaces the default threshold that IsReady compares with; without
        // remote values the default stays.
        artifactsLevelAmount_ = static_cast<int>(
            remote_->GetLongValue(RemoteConfigConst::Key::ARTIFACT_CHEST_OFFER_CONDITION));
    }
    // Dropping the old subscriptions first makes a repeated call harmless; otherwise one accepted
    // purchase would call Use twice.
    connections_.DisconnectAll();
    if (packs_ != nullptr) {
        connections_ += packs_->OfferAccepted.Subscribe(
            [this](const std::string& key, EBuyingType) { OnOfferAccepted(key); });
    }
    // The price text can change after the popup was filled, so the whole popup is filled again
    // with the new one.
    connections_ += PriceChanged.Subscribe([this] { FillPopup(); });
    if (ArtifactChestOfferPopup* popup = popup_.Get()) {
        connections_ += popup->OnWindowOpen.Subscribe([this] { SetPopupActive(true); });
        connections_ += popup->OnWindowClose.Subscribe([this] { SetPopupActive(false); });
        connections_ += popup->BuyPressed.Subscribe([this] {
            // Waiting is set before the purchase starts, so that a failure reported during the
            // call can still clear it.
            if (ArtifactChestOfferPopup* open = popup_.Get()) open->SetWaiting(true);
            BuyFromStore();
        });
    }
    if (IIAPService* purchases = Purchases()) {
        connections_ += purchases->OnProductPurchaseFailed.Subscribe([this](const PurchasedProduct& product) {
            // The event reports failures of other products too; those must not end this popup's
            // waiting.
            if (product.Id != kProductId) return;
            if (ArtifactChestOfferPopup* popup = popup_.Get()) popup->SetWaiting(false);
        });
    }
}

void ArtifactChestOffer::OnDestroyOffer() {
    // The lambdas capture a bare this, so they are disconnected before the base class tears the
    // offer down.
    connections_.DisconnectAll();
    OfferChest::OnDestroyOffer();
}


std::string ArtifactChestOffer::ArtifactDescription() const {
    if (tables_ == nullptr) return {};
    int maxLevel = 0;
    const int level = tables_->GetItemLevel(PREMIUM_ARTIFACT_TYPE);
    // The preview level is capped where a maximum is known: level 3 shows 5, but with a maximum of
    // 4 it shows 4. The two levels added here must match the number Apply grants, or the popup
    // promises something else.
    const int shown = tables_->TryGetItemMaxLevel(PREMIUM_ARTIFACT_TYPE, maxLevel)
                          ? std::min(maxLevel, level + ADDITIONAL_LEVELS_FOR_DESCRIPTION)
                          : level + ADDITIONAL_LEVELS_FOR_DESCRIPTION;
    std::string text;
    for (const TableItemBoosterEffectInfo& effect : tables_->GetItemBoosterEffects(PREMIUM_ARTIFACT_TYPE, shown)) {
        const std::string name = localization_ != nullptr
                                     ? localization_->GetTextInCurrentLocale(effect.effectLocalizationKey)
                                     : effect.effectLocalizationKey;
        // The chest's own values for the box and the spirit damage; any
        // other effect shows the table's value at that level, not a 0.
        const std::optional<float> own = BoosterEffectValue(effect.boosterType);
        const float value =
            own ? *own : ArtifactDescriptionConstructor::ValueByBoosterEffectType(effect.boosterType, effect.value);
        // Each effect takes two lines, its name and then its coloured value with the signs that
        // suit its type.
        text += name + "\n" + ArtifactDescriptionConstructor::COLOR_TEXT_TAG +
                ArtifactDescriptionConstructor::SymbolBeforeValue(effect.boosterType) +
                ArtifactDescriptionConstructor::FormatValue(value) +
                ArtifactDescriptionConstructor::SymbolAfterValue(effect.boosterType) +
                ArtifactDescriptionConstructor::COLOR_TEXT_TAG_END + "\n";
    }
    return text;
}

void ArtifactChestOffer::FillPopup() {
    ArtifactChestOfferPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    std::optional<engine::render::SpriteRef> doll;
    const WorldController* world = World();
    // The doll is optional: with no level, world, resources or unit id the popup gets none and
    // still shows the rest.
    if (const std::optional<int> level = DollLevel(); level && world != nullptr && resources_ != nullptr) {
        const std::string id = world->GetUnitIdByLevel(*level);
        if (!id.empty()) doll = resources_->GetUnitImageById(id);
    }
    const engine::render::SpriteRef artifact =
        tables_ != nullptr ? tables_->GetItemSprite(PREMIUM_ARTIFACT_TYPE) : engine::render::SpriteRef{};
    popup->SetOffer(artifact, doll, RECEIVE_ENERGY_AMOUNT, ArtifactDescription(), PriceText());
}

void ArtifactChestOffer::QueuePurchasePopup() {
    ArtifactChestOfferPopup* popup = popup_.Get();
    if (popup == nullptr) return;
    FillPopup();
    const IIAPService* purchases = Purchases();
    // A purchase may still be under way from an earlier opening; the popup then opens waiting. In
    // other cases this clears a waiting state left from before.
    popup->SetWaiting(purchases != nullptr && purchases->IsPurchasePending(kProductId));
    popup->EnqueueShow();
}

void ArtifactChestOffer::OnOfferAccepted(const std::string& offerKeyId) {
    // The packs service announces each accepted offer by its key, so other packs' keys are passed
    // over.
    if (offerKeyId == OFFER_KEY_ID) Use();
}

void ArtifactChestOffer::ClosePopup() {
    if (ArtifactChestOfferPopup* popup = popup_.Get()) popup->Close(false);
}

// Only closes the popup; the goods are granted in Apply.
void ArtifactChestOffer::OnStorePurchaseCompleted() { ClosePopup(); }

void ArtifactChestOffer::Apply() {
    // The chest goes first: a chest that stood in a free cell leaves it to the doll.
    RemoveAllChests();
    WorldController* world = World();
    GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    // The level is worked out before the doll is placed, from the highest one unlocked so far: 12
    // gives a doll of 13.
    if (const std::optional<int> level = DollLevel(); level && room != nullptr) {
        // A doll that finds no place is only logged; the energy, the spawn level and the artifact
        // are still granted.
        if (!room->TrySpawnOrUpgradeUnit(SpawnUnitContext(*level, {}, EBoxType::Gift, false))) {
            engine::log::Warning("The artifact chest's doll of level " + std::to_string(*level) +
                                 " found no free cell and no lower doll to replace");
        }
    }
    if (goods_ != nullptr) {
        goods_->ReceiveResource(ReceiveEnergyAmount(RECEIVE_ENERGY_AMOUNT));
        goods_->ReceiveResource(MinUnitLevelResource());
    }
    if (tables_ != nullptr) {
        // An artifact not yet owned is opened before it is upgraded; one already open keeps its
        // levels and gains the new ones on top.
        if (!tables_->ItemIsOpened(PREMIUM_ARTIFACT_TYPE)) tables_->SetItemAsOpen(PREMIUM_ARTIFACT_TYPE);
        // One call for each level: an open artifact at level 3 ends at 5 if both upgrades go
        // through.
        for (int i = 0; i < QUANTITY_NEW_LEVELS_FOR_PREMIUM_ARTIFACT; ++i) tables_->UpgradeItem(PREMIUM_ARTIFACT_TYPE);
    }
    ClosePopup();
}

}  // namespace game
