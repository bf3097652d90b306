#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "field/units/EBoxType.h"
#include "monetization/offers/OfferBase.h"

#include <string>
#include <string_view>

namespace engine {
class SignalBus;
}

namespace game {

class GridRoomController;
class IIAPService;
class RootController;
class UnitController;
class UnitDisappearedSignal;
class UnitTappedSignal;
class WorldController;

// How a chest is paid for.
enum class EChestPayment { Crystals, StoreProduct };

// What sets one offer chest apart from the others.
struct OfferChestRow {
    // The kind of box the chest stands in on the field.
    EBoxType boxType = EBoxType::None;
    // The chest's life on the field; the room's box timer of the kind gives it.
    float lifeSeconds = 0.0f;
    // Opening spawns nothing while the current room cannot take the chest.
    bool openingTestsRoom = true;
    // The chest's life stands still while its purchase popup is open.
    bool popupPausesTimer = true;
    EChestPayment payment = EChestPayment::StoreProduct;
    // The store product of a chest paid for with money.
    std::string_view productId;
};

// An offer of the scheduler that puts a chest on the merge field for the
// player to buy: a doll of world level 0 in an offer box of the chest's kind,
// in a cell added to the room while its grid can grow. A tap by the player on
// the chest queues its purchase popup; a chest whose life runs out counts a
// skip; a bought chest is taken off the field again (its added cell with it).
//
// The offer keeps the chest the player tapped only when that doll is still in
// its box and of the chest's kind, so that a doll tapped meanwhile is never
// removed. A purchase that completes with no chest kept (after a restart)
// acts on the first chest of the kind on the field.
//
// A chest offer derives from this, gives its row, queues its popup and grants
// its contents; closing the offer from the scheduler closes nothing.
class OfferChest : public OfferBase {
public:
    const OfferChestRow& Row() const { return row_; }
    bool IsAuto() const final { return true; }

    // The chest the player tapped, while it is still on the field, in its
    // box and of the kind; null otherwise.
    UnitController* KeptChest() const;
    // The chest a purchase acts on: the kept one; when the player tapped
    // none (a purchase completed after a restart, a sale from the shop), the
    // first boxed chest of the kind on the field, current room first. Null
    // when the kept chest has gone (its life ran out) or there is none.
    UnitController* FindChest() const;
    // Unboxes the chest a purchase acts on and deletes it from its room.
    // False (logged) when no chest of the kind is on the field any more.
    bool RemoveChest();
    // Takes every boxed chest of the kind off the field (a once-only chest
    // bought before); answers how many.
    int RemoveAllChests();
    // Forgets the kept chest: the next purchase acts on any chest of the kind.
    void ForgetKeptChest();

    // Once the world is there, takes off the field the chests of a once-only
    // chest bought in an earlier run (its purchase completed after a restart,
    // or a kill before the chest went), so they cannot be sold again.
    void Update(const engine::FrameTime& time) override;

    // The purchase popup calls it when it opens and closes: the kept chest's
    // life stands still while it is open, when the row says so.
    void SetPopupActive(bool active);

    // The current room can take a chest of the kind.
    bool CanAddChest() const;
    // The highest unlocked doll level of the current room, a world level
    // counted from 0; -1 without a world.
    int HighestUnlockedLevel() const;

    // The store's price text of the chest's product; empty while the store
    // has not answered (logged once; PriceChanged is raised when it has).
    std::string PriceText() const;
    // Starts the store purchase of the chest's product; the completion runs
    // OnStorePurchaseCompleted (in this run only: the grant itself comes
    // through the pack service, also after a restart).
    void BuyFromStore();
    // Raised when the store's price text may have changed.
    engine::Event<> PriceChanged;

protected:
    OfferChest(std::string name, OfferChestRow row);

    // Takes the scheduler, the bus, the world's root and the purchase service
    // (a crystal chest needs none), hears the chests that vanish, and
    // registers with the scheduler.
    void BindChest(OfferManager& offerManager, engine::SignalBus& signalBus, RootController* rootController,
                   IIAPService* purchases = nullptr);

    // Spawns the chest through the world (level 0, the row's kind), unless
    // the row tests the room and it cannot take the chest.
    void Open() override;
    void Close() final {}
    // Hears the player's taps on dolls. A derived offer that overrides it calls it.
    void PrepareForWork() override;
    void OnDestroyOffer() override;

    // Queues the offer's purchase popup after a tap on its chest.
    virtual void QueuePurchasePopup() = 0;
    // A once-only chest already bought: a tap on a leftover chest does nothing.
    virtual bool IsChestSold() const { return false; }
    // The store purchase completed in this run (close the popup and such).
    virtual void OnStorePurchaseCompleted() {}

    RootController* Root() const;
    WorldController* World() const;
    IIAPService* Purchases() const { return purchases_; }
    engine::SignalBus* Bus() const { return bus_; }

private:
    void OnUnitTapped(const UnitTappedSignal& signal);
    void OnUnitDisappeared(const UnitDisappearedSignal& signal);
    bool IsBoxedChest(const UnitController* unit) const;
    GridRoomController* RoomOf(const UnitController& unit) const;

    OfferChestRow row_;
    bool leftoversChecked_ = false;
    engine::Handle<RootController> root_;
    engine::SignalBus* bus_ = nullptr;
    IIAPService* purchases_ = nullptr;
    engine::Handle<UnitController> unit_;
    // A chest was tapped and kept (it may have gone since).
    bool kept_ = false;
    engine::Connection tapped_;
    engine::Connection disappeared_;
    mutable engine::Connection storeReady_;
};

}  // namespace game
