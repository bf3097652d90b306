/*
 * Carries one kind of chest from its spawn on the field through the tap, the popup and the store
 * purchase to its removal. A tap leaves a unit handle and a flag behind, and the search, the
 * removal and the timer pause all work from that pair. BindChest has to run before the rest, since
 * the world, the bus and the store are reached through what it stores. What a purchase grants is
 * left to the derived class.
 */
#include "monetization/chests/OfferChest.h"

#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/collections/EnumUtils.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/purchases/IIAPService.h"

#include <string>
#include <vector>

namespace game {

OfferChest::OfferChest(std::string name, OfferChestRow row) : OfferBase(std::move(name)), row_(row) {}

void OfferChest::BindChest(OfferManager& offerManager, engine::SignalBus& signalBus, RootController* rootController,
                           IIAPService* purchases) {
    OfferBase::Construct(offerManager);
    // The root is held by handle and may go away; the bus and the purchase service are plain
    // pointers and must outlive their use here.
    if (rootController != nullptr) root_ = rootController->GetHandle<RootController>();
    bus_ = &signalBus;
    purchases_ = purchases;
    // A chest that vanishes counts a skip for as long as the offer lives.
    disappeared_ = signalBus.Subscribe<UnitDisappearedSignal>(std::function<void(const UnitDisappearedSignal&)>(
        [this](const UnitDisappearedSignal& signal) { OnUnitDisappeared(signal); }));
    // Registering comes last, so the scheduler never meets an offer whose root, bus or store is
    // still unset.
    offerManager.AddOffer(*this);
}

RootController* OfferChest::Root() const { return root_.Get(); }

WorldController* OfferChest::World() const {
    const RootController* root = root_.Get();
    return root != nullptr ? root->GetWorldController() : nullptr;
}

bool OfferChest::CanAddChest() const {
    const WorldController* world = World();
    const GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    return room != nullptr && room->CanAddOfferBox(row_.boxType);
}

// The -1 lies below every level counted from 0, so a minimum-level test fails while there is no
// world.
int OfferChest::HighestUnlockedLevel() const {
    const WorldController* world = World();
    return world != nullptr ? world->GetMaxUnitUnlockedLevel() : -1;
}

void OfferChest::Open() {
    WorldController* world = World();
    if (world == nullptr) {
        engine::log::Error("The offer \"" + OfferName() + "\" has no world to put its chest in");
        return;
    }
    if (row_.openingTestsRoom && !CanAddChest()) return;
    world->SpawnUnit(0, row_.boxType);
}

void OfferChest::PrepareForWork() {
    if (bus_ == nullptr) return;
    tapped_ = bus_->Subscribe<UnitTappedSignal>(std::function<void(const UnitTappedSignal&)>(
        [this](const UnitTappedSignal& signal) { OnUnitTapped(signal); }));
}

// The vanish subscription is left alone here: BindChest makes it once and PrepareForWork would not
// renew it.
void OfferChest::OnDestroyOffer() {
    tapped_.Disconnect();
    storeReady_.Disconnect();
}

bool OfferChest::IsBoxedChest(const UnitController* unit) const {
    return unit != nullptr && !unit->IsDestroyed() && unit->IsState(ECharacterState::InBox) &&
           unit->GetBoxType() == row_.boxType;
}

void OfferChest::OnUnitTapped(const UnitTappedSignal& signal) {
    if (signal.Value().isAuto) return;
    UnitController* unit = signal.Owner().Get();
    // Only a chest of this offer is kept: a doll tapped after it is never
    // mistaken for the chest.
    if (!IsBoxedChest(unit)) return;
    if (IsChestSold()) {
        engine::log::Warning("The chest of \"" + OfferName() + "\" was bought before; its tap is ignored");
        return;
    }
    // The chest is stored before the popup is queued, because pausing its timer when the popup
    // opens goes through KeptChest.
    unit_ = unit->GetHandle<UnitController>();
    kept_ = true;
    QueuePurchasePopup();
}

// Any chest of the kind counts, tapped or not, and only the box kind is compared, without the
// in-box test of IsBoxedChest.
void OfferChest::OnUnitDisappeared(const UnitDisappearedSignal& signal) {
    const UnitController* unit = signal.Owner().Get();
    if (unit == nullptr || unit->GetBoxType() != row_.boxType) return;
    Skip();
}

// A null result does not clear the flag, so FindChest can still tell "tapped but gone" from "never
// tapped".
UnitController* OfferChest::KeptChest() const {
    UnitController* unit = unit_.Get();
    return IsBoxedChest(unit) && RoomOf(*unit) != nullptr ? unit : nullptr;
}

GridRoomController* OfferChest::RoomOf(const UnitController& unit) const {
    const WorldController* world = World();
    if (world == nullptr) return nullptr;
    // Every room is searched, since the chest need not stand in the current one.
    for (GridRoomController* room : world->RoomControllers()) {
        if (room != nullptr && room->CellOf(unit) != nullptr) return room;
    }
    return nullptr;
}

UnitController* OfferChest::FindChest() const {
    // The chest the player tapped and no other: one that has gone is not
    // made up for by another chest of the kind.
    if (kept_) return KeptChest();
    const WorldController* world = World();
    if (world == nullptr) return nullptr;
    std::vector<GridRoomController*> rooms = world->RoomControllers();
    // The current room now appears twice in this local copy; its second visit comes only after the
    // first found nothing.
    if (GridRoomController* current = world->CurrentRoom()) rooms.insert(rooms.begin(), current);
    for (GridRoomController* room : rooms) {
        if (room == nullptr) continue;
        for (UnitController* unit : room->UnitsOnFiled()) {
            if (IsBoxedChest(unit)) return unit;
        }
    }
    return nullptr;
}

// Both outcomes forget the kept chest, so a later purchase searches the field afresh.
bool OfferChest::RemoveChest() {
    UnitController* chest = FindChest();
    GridRoomController* room = chest != nullptr ? RoomOf(*chest) : nullptr;
    if (room == nullptr) {
        engine::log::Warning("The chest of \"" + OfferName() + "\" (box kind " +
                             std::string(EnumUtils<EBoxType>::NameOf(row_.boxType)) +
                             ") is no longer on the field; nothing is removed");
        ForgetKeptChest();
        return false;
    }
    ForgetKeptChest();
    // The popup may have paused this timer, and with the chest forgotten SetPopupActive(false) can
    // no longer resume it.
    chest->SetIsTimerPaused(false);
    chest->Unbox();
    room->DeleteUnit(*chest);
    return true;
}

void OfferChest::ForgetKeptChest() {
    unit_ = {};
    kept_ = false;
}

void OfferChest::Update(const engine::FrameTime&) {
    if (leftoversChecked_ || World() == nullptr) return;
    // Set before the sold test, so the sweep runs once, on the first update with a world; a chest
    // sold later in the run is not swept here.
    leftoversChecked_ = true;
    if (!IsChestSold()) return;
    if (const int removed = RemoveAllChests(); removed > 0) {
        engine::log::Info("Removed " + std::to_string(removed) + " chest(s) of " + OfferName() + " bought before");
    }
}

int OfferChest::RemoveAllChests() {
    // With a kept chest FindChest would look at that one alone; forgetting it opens the search to
    // all rooms.
    ForgetKeptChest();
    int removed = 0;
    // Each removal is of a boxed chest found afresh: the room's list changes.
    while (FindChest() != nullptr) {
        // A listed chest without a cell in any room makes RemoveChest fail; without this break the
        // loop would find the same chest forever.
        if (!RemoveChest()) break;
        ++removed;
    }
    return removed;
}

void OfferChest::SetPopupActive(bool active) {
    if (!row_.popupPausesTimer) return;
    if (UnitController* chest = KeptChest()) chest->SetIsTimerPaused(active);
}

// Asking before the store is ready subscribes once, however often it is called. When the store is
// ready, PriceChanged makes listeners ask again, and the first call that gets details drops the
// subscription.
std::string OfferChest::PriceText() const {
    if (purchases_ == nullptr || row_.productId.empty()) return {};
    if (const std::optional<ProductDetails> details = purchases_->TryGetProductDetails(row_.productId)) {
        storeReady_.Disconnect();
        return details->LocalizedPriceText;
    }
    if (!storeReady_.Connected()) {
        engine::log::Warning("Price for product " + std::string(row_.productId) +
                             " not finded. OnInitializeComplete event subscribed");
        auto* self = const_cast<OfferChest*>(this);
        storeReady_ = purchases_->OnInitializeComplete.Subscribe([self] { self->PriceChanged.Invoke(); });
    }
    return {};
}

void OfferChest::BuyFromStore() {
    if (purchases_ == nullptr || row_.productId.empty()) {
        engine::log::Error("The chest of \"" + OfferName() + "\" has no store product to buy");
        return;
    }
    // The store may answer after the offer is gone, so the completion goes through a handle.
    const engine::Handle<OfferChest> self = GetHandle<OfferChest>();
    purchases_->PurchaseProduct(std::string(row_.productId), [self] {
        if (OfferChest* offer = self.Get()) offer->OnStorePurchaseCompleted();
    }, {});
}

}  // namespace game
