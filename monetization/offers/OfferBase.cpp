/*
 * Keeps an offer's saved entry in step with what the player does. Initialize needs Construct
 * first, since the scheduler reached through the handle supplies the configured record and owns
 * the saved data. Show, Use and Skip each change the entry, report the change and only then call
 * the subclass hook, which runs even when the scheduler is gone.
 */
#include "monetization/offers/OfferBase.h"

#include "monetization/offers/OfferManager.h"

namespace game {

// The base class is initialised before name_, so it receives the name before the move empties it.
OfferBase::OfferBase(std::string offerName) : engine::Object(offerName), name_(std::move(offerName)) {}

OfferManager* OfferBase::Manager() const { return offerManager_.Get(); }

void OfferBase::Construct(OfferManager& offerManager) { offerManager_ = offerManager.GetHandle<OfferManager>(); }

void OfferBase::Initialize() {
    OfferManager* manager = Manager();
    if (manager == nullptr) return;
    // vo_ holds its own copy of the record, so a configuration read later does not reach it.
    vo_ = manager->Register(*this, name_);
    PrepareForWork();
}

void OfferBase::Show() {
    if (OfferManager* manager = Manager()) {
        InstanceOfferData& entry = manager->GetData().GetOrCreate(name_);
        const std::int64_t now = manager->UtcNow();
        entry.showData = now;
        entry.lastOfferState = EOfferWas::Show;
        ++entry.showsQuantity;
        // The count already includes this show. With a cap of 3, the third show sets the moment to
        // now plus 864,000,000,000 ticks, which is 24 hours.
        if (vo_ && entry.showsQuantity >= vo_->offer24hCapping) entry.uncappingTimeMoments = now + kOffer24HCappingTime;
        entry.isShowed = true;
        manager->DataChanged();
    }
    Open();
}

void OfferBase::Use() {
    if (OfferManager* manager = Manager()) {
        InstanceOfferData& entry = manager->GetData().GetOrCreate(name_);
        entry.skipsQuantity = 0;
        entry.useData = manager->UtcNow();
        entry.lastOfferState = EOfferWas::Use;
        ++entry.totalUseQuantity;
        // Saved at once: a game stopped right after an accept keeps its
        // cooldown and its count.
        manager->DataChanged();
    }
    Apply();
}

void OfferBase::Skip() {
    if (OfferManager* manager = Manager()) {
        InstanceOfferData& entry = manager->GetData().GetOrCreate(name_);
        ++entry.skipsQuantity;
        // With a skipQuantity of 3, two skips only raise the count; the third zeroes it and stamps
        // the time and the Skip state.
        if (vo_ && entry.skipsQuantity >= vo_->skipQuantity) {
            entry.skipsQuantity = 0;
            entry.skipData = manager->UtcNow();
            entry.lastOfferState = EOfferWas::Skip;
        }
        manager->DataChanged();
    }
    OnSkip();
    Hide();
}

void OfferBase::Hide() {
    Close();
    OnClose.Invoke();
}

bool OfferBase::IsShowed() const {
    const OfferManager* manager = Manager();
    if (manager == nullptr) return false;
    const InstanceOfferData* entry = manager->GetData().Find(name_);
    return entry != nullptr && entry->isShowed;
}

void OfferBase::ResetSkipQuantity() {
    if (OfferManager* manager = Manager()) {
        if (InstanceOfferData* entry = manager->GetData().Find(name_)) entry->skipsQuantity = 0;
    }
}

void OfferBase::OnDestroy() {
    if (OfferManager* manager = Manager()) manager->Unregister(name_);
    OnDestroyOffer();
}

}  // namespace game
