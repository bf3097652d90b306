/*
 * Decides when a doll in a blue box may be offered and reports the outcome to the offer base.
 * Construct connects it to the signals and hands it to the scheduler; opening it raises
 * boxOfferOpened_ for its subscribers, and a blue box that disappears unopened is recorded as a
 * skip.
 */
#include "monetization/offers/doll/BlueBoxDollOffer.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "engine/signal/SignalBus.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "monetization/offers/OfferManager.h"

namespace game {
namespace {

// Doll-05: the world level from which the offer is made.
constexpr int kLeastUnlockedLevel = 4;

}  // namespace

BlueBoxDollOffer::BlueBoxDollOffer() : OfferBase(NAME) {}

void BlueBoxDollOffer::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BlueBoxDollOffer::Construct(OfferManager& offerManager, engine::SignalBus& signalBus,
                                 RootController* rootController, const IRemoteValues* remoteValues) {
    OfferBase::Construct(offerManager);
    if (rootController != nullptr) root_ = rootController->GetHandle<RootController>();
    remote_ = remoteValues;
    // Dropping the old connections first keeps a repeated Construct from counting one box twice.
    connections_.DisconnectAll();
    connections_ += signalBus.Subscribe<UnitDisappearedSignal>(std::function<void(const UnitDisappearedSignal&)>(
        [this](const UnitDisappearedSignal& signal) { UnitDisappeared(signal); }));
    // Stands last because a manager that has already loaded initializes the offer at once, when
    // root_ and remote_ must be set.
    offerManager.AddOffer(*this);
}

bool BlueBoxDollOffer::IsBlueBoxDollOfferEnabled() const {
    return RemoteLongOr(remote_, RemoteConfigConst::Key::BlueOfferBoxEnabled) > 0;
}

bool BlueBoxDollOffer::IsReady() const {
    if (!IsBlueBoxDollOfferEnabled()) return false;
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    // Levels count from 0: a highest level of 3 gives 4 and is refused, 4 gives 5 and passes.
    if (world == nullptr || world->GetMaxUnitUnlockedLevel() + 1 <= kLeastUnlockedLevel) return false;
    const GridRoomController* room = world->CurrentRoom();
    return room != nullptr && room->CanAddOfferBox(BOX_TYPE);
}

void BlueBoxDollOffer::Open() {
    // CallOffer shows an offer without testing it, so the conditions are asked again here.
    if (IsReady()) boxOfferOpened_.Invoke();
}

void BlueBoxDollOffer::UnitDisappeared(const UnitDisappearedSignal& signal) {
    const UnitController* unit = signal.Owner().Get();
    // A unit already out of its box doesn't count as a skip.
    if (unit != nullptr && unit->GetBoxType() == BOX_TYPE && unit->IsState(ECharacterState::InBox)) Skip();
}

}  // namespace game
