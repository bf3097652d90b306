/*
 * Creates, times, accepts and removes booster offers and keeps each accepted one in step with its
 * booster. Removal takes two steps: an offer is first marked and its Removed event runs
 * OnOfferRemoved, then UpdateTimers erases the entry, and lookups skip marked offers in between.
 * Changes to the live offers are announced through InitOfferQueue and, except in Load, followed by
 * Save. Construct comes first because inserting needs the clock; no offer can be created until
 * OnLoadComplete has charged the time away and set canSpawn_.
 */
#include "monetization/boosteroffers/BoosterOfferService.h"

#include "data/remote/IRemoteValues.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "economy/boosters/BoosterService.h"
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "engine/random/Random.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/Timestamp.h"
#include "monetization/boosteroffers/BoosterOfferDataConstructor.h"
#include "monetization/boosteroffers/IBoosterOfferInstance.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

#include <algorithm>
#include <functional>

namespace game {

BoosterOfferService::BoosterOfferService() : engine::Object("BoosterOfferService") {}
BoosterOfferService::~BoosterOfferService() = default;

void BoosterOfferService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BoosterOfferService::Construct(engine::SignalBus& signalBus, BoosterService& boosterService,
                                    const BoosterOffersDatabase& boosterOffersDatabase, const engine::IClock& clock,
                                    engine::IRandom& random, const MergeSettings* mergeSettings,
                                    const IRemoteValues* remoteValues, SaveDataService* saveDataService) {
    signalBus_ = &signalBus;
    boosterService_ = &boosterService;
    boosterOffersDatabase_ = &boosterOffersDatabase;
    clock_ = &clock;
    random_ = &random;
    mergeSettings_ = mergeSettings;
    remote_ = remoteValues;
    saveDataService_ = saveDataService;
    // The length of a pause is taken off the countdowns in one step on resuming. A negative length
    // counts as zero, so a countdown never gains time from it.
    connections_ += signalBus.Subscribe<GameUnpausedSignal>(
        [this](const GameUnpausedSignal& signal) { UpdateTimers(std::max(0.0, TotalSeconds(signal.PauseTime()))); });
    connections_ +=
        signalBus.Subscribe<BoostChangedSignal>([this](const BoostChangedSignal& signal) { OnBoostChanged(signal); });
    // Without a save service nothing here subscribes to load completion, so canSpawn_ stays false
    // until a caller runs OnLoadComplete itself.
    if (saveDataService != nullptr) {
        saveDataService->AddComponent(ELoadStep::BoosterOfferService, *this);
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

const BoosterOfferSavedData& BoosterOfferService::GetData() const {
    // The set is rebuilt in the shared saved_ on each call, so a reference from an earlier call
    // sees its content replaced.
    saved_.boosterOfferDataset.clear();
    for (const Entry& entry : boosterOffers_) saved_.boosterOfferDataset.push_back(entry.offer->GetData());
    return saved_;
}

void BoosterOfferService::Load() {
    std::optional<BoosterOfferSavedData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    // Cleared even when nothing was stored, so a repeated load replaces the offers and does not
    // add to them.
    boosterOffers_.clear();
    if (stored) {
        for (BoosterOfferData& record : stored->boosterOfferDataset) {
            // A waiting offer does not outlive a restart; an accepted one
            // stays while its booster runs.
            if (!record.isAccepted || record.isRemoved) continue;
            const Booster* booster =
                boosterService_ != nullptr ? boosterService_->GetBoosterBy(record.boosterId, false) : nullptr;
            // An accepted offer has no purpose without its booster. Of two records with the same
            // id the first is kept.
            if (booster == nullptr || TryGetOfferById(record.id) != nullptr) continue;
            Insert(std::move(record));
        }
    }
    // Announced once after all inserts, and also for an empty list, so that listeners drop what
    // they showed before.
    InitOfferQueue();
}

void BoosterOfferService::OnLoadComplete() {
    Timestamp lastSave;
    if (saveDataService_ != nullptr) lastSave.Init(saveDataService_->LastSaveTimestamp());
    // The absence is charged before canSpawn_ is set, so it falls only on restored offers and not
    // on ones created afterwards.
    if (clock_ != nullptr) UpdateTimers(std::max(0.0, TotalSeconds(lastSave.PlayerAbsenceTime(*clock_))));
    canSpawn_ = true;
}

void BoosterOfferService::Update(const engine::FrameTime& time) { UpdateTimers(time.deltaTime); }

float BoosterOfferService::OfferAcceptSeconds() const {
    // Without settings an offer waits 120 seconds.
    if (mergeSettings_ == nullptr || !mergeSettings_->boosterOfferSettings) return 120.0f;
    return static_cast<float>(engine::TicksToSeconds(mergeSettings_->boosterOfferSettings->offerAcceptTime.Value()));
}

bool BoosterOfferService::IsBoosterTypeAvailable(EBoosterType type) const {
    // Kinds that are not single may be offered side by side, so running boosters and present
    // offers do not count for them.
    if (!Booster::IsSingle(type)) return true;
    if (boosterService_ == nullptr || !boosterService_->IsBoosterTypeFree(type)) return false;
    // An offer marked as removed but not yet erased does not block a new one of its kind.
    return std::none_of(boosterOffers_.begin(), boosterOffers_.end(), [type](const Entry& e) {
        return e.offer->Type() == type && !e.offer->IsRemoved();
    });
}

bool BoosterOfferService::CanAddOffer(const BoosterOfferVo& row) const { return IsBoosterTypeAvailable(row.type); }

std::optional<std::string> BoosterOfferService::CreateOffer(EBoosterType type) {
    if (!canSpawn_ || boosterOffersDatabase_ == nullptr) return std::nullopt;
    for (const BoosterOfferVo& row : boosterOffersDatabase_->GetData()) {
        // The first row of the kind decides: if AddOffer refuses it, no later row is tried.
        if (row.type == type) return AddOffer(row);
    }
    return std::nullopt;
}

std::optional<std::string> BoosterOfferService::CreateRandomOffer() {
    if (!canSpawn_ || boosterOffersDatabase_ == nullptr) return std::nullopt;
    std::vector<const BoosterOfferVo*> rows;
    for (const BoosterOfferVo& row : boosterOffersDatabase_->GetData()) {
        if (CanAddOffer(row)) rows.push_back(&row);
    }
    if (rows.empty()) return std::nullopt;
    // The size is passed as the upper bound, so the index stays inside rows only because Range
    // leaves that bound out. The empty list has already returned above.
    const int index = random_->Range(0, static_cast<int>(rows.size()));
    return AddOffer(*rows[static_cast<std::size_t>(index)]);
}

std::optional<std::string> BoosterOfferService::AddOffer(const BoosterOfferVo& row) {
    // CreateRandomOffer has tested its rows already, but CreateOffer has not, so the test belongs
    // here.
    if (!CanAddOffer(row)) return std::nullopt;
    std::string id = random_->NewGuid();
    while (TryGetOfferById(id) != nullptr) id = random_->NewGuid();
    // Inserting comes before the announcement and the save, since both read boosterOffers_.
    Insert(BoosterOfferDataConstructor::CreateBoosterOfferData(row, id, remote_, OfferAcceptSeconds()));
    engine::log::Info("add " + std::string(EnumUtils<EBoosterType>::NameOf(row.type)));
    InitOfferQueue();
    Save();
    return id;
}

// Neither announces nor saves, which lets Load insert many records and announce them once. Each
// offer sits behind a unique_ptr, so its address stays the same when the vector grows and pointers
// from TryGetOfferById remain usable until the entry is erased.
void BoosterOfferService::Insert(BoosterOfferData data) {
    Entry entry;
    entry.offer = std::make_unique<BoosterOffer>(*clock_);
    entry.offer->Init(std::move(data));
    entry.removed = entry.offer->Removed.Subscribe([this](BoosterOffer& offer) { OnOfferRemoved(offer); });
    boosterOffers_.push_back(std::move(entry));
}

BoosterOffer* BoosterOfferService::TryGetOfferById(const std::string& id) const {
    for (const Entry& entry : boosterOffers_) {
        if (entry.offer->Id() == id && !entry.offer->IsRemoved()) return entry.offer.get();
    }
    return nullptr;
}

const BoosterOfferVo* BoosterOfferService::RowOf(const BoosterOffer& offer) const {
    return boosterOffersDatabase_ != nullptr ? boosterOffersDatabase_->GetBoosterOffer(offer.OfferId()) : nullptr;
}

bool BoosterOfferService::CanAcceptOffer(const std::string& offerId) const {
    const BoosterOffer* offer = TryGetOfferById(offerId);
    if (offer == nullptr || offer->IsAccepted() || boosterService_ == nullptr) return false;
    const BoosterOfferVo* row = RowOf(*offer);
    if (row == nullptr) return false;
    // Builds the same parameters as AcceptOffer, so the answer here is about the very booster that
    // accepting would add.
    return boosterService_->CanAddBooster(BoosterInitParams(offer->Type(), offer->OfferTime(), row->value));
}

bool BoosterOfferService::AcceptOffer(const std::string& offerId) {
    BoosterOffer* offer = TryGetOfferById(offerId);
    if (offer == nullptr || offer->IsAccepted()) {
        engine::log::Warning("The booster offer \"" + offerId + "\" is not waiting; nothing is accepted");
        return false;
    }
    const BoosterOfferVo* row = RowOf(*offer);
    std::string boosterId;
    if (row != nullptr && boosterService_ != nullptr) {
        // The booster is added before the offer is accepted, because Accept records the id that
        // AddBooster returns. An empty id stands for a refusal.
        boosterId = boosterService_->AddBooster(BoosterInitParams(offer->Type(), offer->OfferTime(), row->value));
    }
    offer->Accept(boosterId);
    if (boosterId.empty()) {
        engine::log::Warning("The booster of the offer \"" + offerId + "\" was refused; the offer is removed");
        // Removing raises the Removed event, and OnOfferRemoved then announces and saves, so this
        // path does neither itself.
        offer->Remove();
        return false;
    }
    InitOfferQueue();
    Save();
    return true;
}

void BoosterOfferService::DeclineOffer(const std::string& offerId) {
    // An accepted offer is left alone, so a late decline cannot end a booster that already runs.
    if (BoosterOffer* offer = TryGetOfferById(offerId); offer != nullptr && !offer->IsAccepted()) offer->Remove();
}

void BoosterOfferService::UpdateTimers(double seconds) {
    // Time that passes while stopped is dropped and not made up later. Offers marked as removed
    // also stay in the list until the countdowns run again.
    if (isTimersStopped_) return;
    // A countdown can end in a removal whose handlers may add offers and so move the entries,
    // hence the loop walks a separate list of pointers.
    std::vector<BoosterOffer*> offers;
    offers.reserve(boosterOffers_.size());
    for (const Entry& entry : boosterOffers_) offers.push_back(entry.offer.get());
    for (BoosterOffer* offer : offers) offer->UpdateTimer(seconds);
    const std::size_t before = boosterOffers_.size();
    // Erasing here and not in OnOfferRemoved keeps an offer alive while its own Removed event is
    // still running.
    std::erase_if(boosterOffers_, [](const Entry& e) { return e.offer->IsRemoved(); });
    // The save made on removal still held the marked records, because GetData lists them; this one
    // writes the set without them.
    if (boosterOffers_.size() != before) Save();
}

void BoosterOfferService::OnOfferRemoved(BoosterOffer& offer) {
    // A waiting offer has no booster to take along. For an accepted one the booster is looked up
    // first, since it may have ended already and caused this removal.
    if (offer.IsAccepted() && boosterService_ != nullptr) {
        const Booster* booster = boosterService_->GetBoosterBy(offer.BoosterId(), false);
        if (booster != nullptr) boosterService_->RemoveBooster(offer.BoosterId(), false);
    }
    InitOfferQueue();
    Save();
}

void BoosterOfferService::OnBoostChanged(const BoostChangedSignal& signal) {
    // Only the end of a booster matters, whatever else of its kind still runs.
    if (signal.Booster() == nullptr || !signal.Booster()->IsRemoved()) return;
    // The id is copied so that it outlasts the removals below, whose handlers can reach back into
    // the booster service.
    const std::string id = signal.Booster()->Id();
    if (id.empty()) return;
    for (const Entry& entry : boosterOffers_) {
        // Remove marks the offer and OnOfferRemoved erases nothing, so the loop can continue over
        // the same entries.
        if (entry.offer->IsAccepted() && entry.offer->BoosterId() == id) entry.offer->Remove();
    }
}

std::vector<BoosterOfferData> BoosterOfferService::QueueRecords() const {
    std::vector<BoosterOfferData> records;
    for (const Entry& entry : boosterOffers_) {
        if (!entry.offer->IsRemoved()) records.push_back(entry.offer->GetData());
    }
    // A record without a timer counts as start 0 and comes first. The stable sort keeps equal
    // starts in insertion order: starts of 50, none and 50 become none, then the two 50s as they
    // were added.
    std::stable_sort(records.begin(), records.end(), [](const BoosterOfferData& a, const BoosterOfferData& b) {
        const std::int64_t sa = a.offerTimerData ? a.offerTimerData->startTimestamp : 0;
        const std::int64_t sb = b.offerTimerData ? b.offerTimerData->startTimestamp : 0;
        return sa < sb;
    });
    return records;
}

void BoosterOfferService::InitOfferQueue() { QueueChanged.Invoke(QueueRecords()); }

// The pointers are not owned, so an instance has to unregister before it is destroyed, or a later
// lookup would read a dead object. Registering twice keeps one entry.
void BoosterOfferService::RegisterBoosterOfferInstance(IBoosterOfferInstance& instance) {
    if (std::find(instances_.begin(), instances_.end(), &instance) == instances_.end()) instances_.push_back(&instance);
}

void BoosterOfferService::UnregisterBoosterOfferInstance(IBoosterOfferInstance& instance) {
    std::erase(instances_, &instance);
}

IBoosterOfferInstance* BoosterOfferService::GetBoosterOfferInstance(EBoosterType type) const {
    for (IBoosterOfferInstance* instance : instances_) {
        // With several instances of one kind, the one registered first is returned.
        if (instance->BoosterType() == type) return instance;
    }
    return nullptr;
}

}  // namespace game
