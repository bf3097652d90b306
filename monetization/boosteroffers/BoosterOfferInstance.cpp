/*
 * Decides when each kind of booster offer may appear and opens its popup. Construct registers the
 * instance with the offer service and the offer manager. IsReady is the gate: the base tests the
 * unlock level and the service, some kinds add conditions of their own, and BoosterOfferWindow
 * replaces the test. Open has the service create an offer and hands its id to the popup. World
 * state is read afresh through a handle to the root.
 */
#include "monetization/boosteroffers/BoosterOfferInstance.h"

#include "engine/signal/SignalBus.h"
#include "field/grid/GridController.h"
#include "foundation/signals/WindowSignals.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "monetization/boosteroffers/OfferAcceptPopup.h"
#include "monetization/offers/OfferManager.h"
#include "shell/windows/WindowManager.h"

namespace game {

void BoosterOfferInstance::InjectDependencies(engine::di::Container& container) {
    container.Inject(static_cast<BoosterOfferInstance&>(*this));
}

void BoosterOfferInstance::Construct(OfferManager& offerManager, RootController& rootController,
                                     BoosterOfferService& boosterOfferService, OfferAcceptPopup& offerAcceptPopup,
                                     WindowManager& windowManager, engine::SignalBus* signalBus) {
    OfferBase::Construct(offerManager);
    bus_ = signalBus;
    // Held as a handle, so readers must call Get and test for null on each use.
    root_ = rootController.GetHandle<RootController>();
    service_ = &boosterOfferService;
    popup_ = &offerAcceptPopup;
    windows_ = &windowManager;
    // Paired with UnregisterBoosterOfferInstance in OnDestroyOffer; the service must not be left
    // with a destroyed instance.
    boosterOfferService.RegisterBoosterOfferInstance(*this);
    // Added last, when the pointers that the base IsReady and Open use are set.
    offerManager.AddOffer(*this);
}

const RootController* BoosterOfferInstance::Root() const { return root_.Get(); }

int BoosterOfferInstance::HighestUnlockedLevel() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    // With no world, -1 becomes 0 after the + 1 in IsReady, which fails an unlockUnitLevel of 1 or
    // more.
    return world != nullptr ? world->GetMaxUnitUnlockedLevel() : -1;
}

int BoosterOfferInstance::HighestAvailableLevel() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->GetMaxAvailableUnitLevel() : -1;
}

bool BoosterOfferInstance::IsReady() const {
    // The + 1 turns a level counted from zero into one counted from one: an unlockUnitLevel of 5
    // is met once the highest unlocked level is 4.
    return service_ != nullptr && HighestUnlockedLevel() + 1 >= unlockUnitLevel && service_->CanSpawnOffers() &&
           service_->IsBoosterTypeAvailable(BoosterType());
}

void BoosterOfferInstance::Open() {
    if (service_ != nullptr) OpenPopup(service_->CreateOffer(BoosterType()));
}

void BoosterOfferInstance::OpenPopup(const std::optional<std::string>& offerId) {
    // An empty id means that no offer was created, so no popup is queued.
    if (!offerId || popup_ == nullptr) return;
    // Init comes before EnqueueShow so that the popup knows its offer by the time it is shown.
    popup_->Init(*offerId, this);
    popup_->EnqueueShow();
}

void BoosterOfferInstance::Close() {
    if (windows_ != nullptr) windows_->CloseAll();
    // Fired only where the bus declares the signal, so closing also works on a bus without it.
    if (bus_ != nullptr && bus_->IsDeclared<AllClosedSignal>()) bus_->Fire<AllClosedSignal>(AllClosedSignal{});
}

void BoosterOfferInstance::OnDestroyOffer() {
    if (service_ != nullptr) service_->UnregisterBoosterOfferInstance(*this);
}

void ClickBoosterOffer::InjectDependencies(engine::di::Container& container) {
    // The base goes first: its Construct sets the service and registers the offer, and without the
    // service IsReady stays false.
    BoosterOfferInstance::InjectDependencies(container);
    container.Inject(static_cast<ClickBoosterOffer&>(*this));
}

bool ClickBoosterOffer::IsReady() const {
    return BoosterOfferInstance::IsReady() && spawn_ != nullptr && spawn_->SpawnPoints() > 1;
}

bool PuppetBoosterOffer::IsReady() const {
    // Needs a highest unlocked level of at least 9 and a higher one still available: 9 of 12
    // passes, 12 of 12 does not.
    return BoosterOfferInstance::IsReady() && HighestUnlockedLevel() + 1 > 9 &&
           HighestUnlockedLevel() < HighestAvailableLevel();
}

bool AutoTapOffer::IsReady() const {
    if (!BoosterOfferInstance::IsReady()) return false;
    const RootController* root = Root();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    const GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    const GridController* grid = room != nullptr ? room->GetGridController() : nullptr;
    // A missing root, world, room or grid counts as not ready; grid level 10 is the first that
    // passes.
    return grid != nullptr && grid->GridLevel() > 9;
}

// The first highest unlocked level that passes is 14, since 14 + 1 > 14.
bool AutoMergeOffer::IsReady() const { return BoosterOfferInstance::IsReady() && HighestUnlockedLevel() + 1 > 14; }

// Does not call the base test: Open asks for a random offer, so the availability of one
// BoosterType is not checked here.
bool BoosterOfferWindow::IsReady() const {
    const BoosterOfferService* service = Service();
    return service != nullptr && HighestUnlockedLevel() + 1 >= unlockUnitLevel && service->CanSpawnOffers();
}

void BoosterOfferWindow::Open() {
    if (BoosterOfferService* service = Service()) OpenPopup(service->CreateRandomOffer());
}

}  // namespace game
