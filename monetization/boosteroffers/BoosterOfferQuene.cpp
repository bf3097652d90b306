/*
 * Turns the service's offer records into display items for the main screen and passes taps on
 * waiting offers to the accept popup. Each QueueChanged event rebuilds the stored list through
 * Init, while Items and ShownItems copy that list and recompute the times, so a reader gets
 * current progress without a rebuild. Construct has to run first, since it sets the pointers and
 * loads the first records.
 */
#include "monetization/boosteroffers/BoosterOfferQuene.h"

#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "monetization/boosteroffers/OfferAcceptPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

BoosterOfferQuene::BoosterOfferQuene() : engine::Object("BoosterOfferQuene") {}

void BoosterOfferQuene::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BoosterOfferQuene::Construct(BoosterOfferService& boosterOfferService, BoosterService& boosterService,
                                  OfferAcceptPopup* offerAcceptPopup) {
    service_ = &boosterOfferService;
    boosters_ = &boosterService;
    popup_ = offerAcceptPopup;
    queueChanged_ =
        boosterOfferService.QueueChanged.Subscribe([this](const std::vector<BoosterOfferData>& r) { Init(r); });
    // QueueChanged reports later changes only, so the records that exist already are read here
    // once. Without this the row would stay empty until the next change.
    Init(boosterOfferService.QueueRecords());
}

// The callback captures this, so the connection is cut before the queue goes away.
void BoosterOfferQuene::OnDestroy() { queueChanged_.Disconnect(); }

void BoosterOfferQuene::Init(const std::vector<BoosterOfferData>& records) {
    itemParams_.clear();
    for (const BoosterOfferData& record : records) {
        const BoosterOffer* offer = service_ != nullptr ? service_->TryGetOfferById(record.id) : nullptr;
        // A record whose offer is no longer live gets no item. A non-null offer also proves that
        // service_ is set, which the RowOf call below relies on.
        if (offer == nullptr) continue;
        BoosterOfferItemParams item;
        item.offerId = record.id;
        item.boosterId = record.boosterId;
        item.isAccepted = record.isAccepted;
        item.type = record.type;
        if (const BoosterOfferVo* row = service_->RowOf(*offer)) item.spriteName = row->spriteName;
        itemParams_.push_back(Refresh(item));
    }
    Changed.Invoke();
}

BoosterOfferItemParams BoosterOfferQuene::Refresh(const BoosterOfferItemParams& item) const {
    // Starts from a copy, so the times of the item stay as they were when neither a booster nor an
    // offer is found.
    BoosterOfferItemParams fresh = item;
    const Booster* booster = boosters_ != nullptr && !item.boosterId.empty()
                                 ? boosters_->GetBoosterBy(item.boosterId, false)
                                 : nullptr;
    // An accepted offer shows the time of its booster. A waiting one, or one whose booster is not
    // found, falls back to the countdown of the offer itself.
    if (booster != nullptr && item.isAccepted) {
        fresh.targetTime = booster->TargetTime();
        fresh.fillAmount = booster->FillAmount();
    } else if (const BoosterOffer* offer = service_ != nullptr ? service_->TryGetOfferById(item.offerId) : nullptr) {
        fresh.targetTime = offer->OfferTime();
        fresh.fillAmount = offer->OfferTimer().TimerFillAmount();
    }
    return fresh;
}

std::vector<BoosterOfferItemParams> BoosterOfferQuene::Items() const {
    std::vector<BoosterOfferItemParams> items;
    for (const BoosterOfferItemParams& item : itemParams_) items.push_back(Refresh(item));
    return items;
}

std::vector<BoosterOfferItemParams> BoosterOfferQuene::ShownItems() const {
    std::vector<BoosterOfferItemParams> items;
    for (const BoosterOfferItemParams& item : itemParams_) {
        if (item.isAccepted) items.push_back(Refresh(item));
    }
    return items;
}

std::string BoosterOfferQuene::SliderText(const BoosterOfferItemParams& item) const {
    if (!item.isAccepted) return popup_ != nullptr ? popup_->Localized("BoosterOfferOpen") : "BoosterOfferOpen";
    // fillAmount is the part already run: a target of 120 with a fill of 0.25 leaves 90 seconds,
    // shown as "01:30", and 45 seconds left give "45". The cast drops the fraction, and the lower
    // bound of 0 keeps a fill above 1 from giving a negative time.
    const float remaining = item.targetTime - item.fillAmount * item.targetTime;
    const long seconds = std::max(0L, static_cast<long>(remaining));
    char text[32];
    if (seconds >= 60) {
        std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%02ld", seconds);
    }
    return text;
}

void BoosterOfferQuene::OnItemClicked(const std::string& offerId) {
    const BoosterOffer* offer = service_ != nullptr ? service_->TryGetOfferById(offerId) : nullptr;
    if (offer == nullptr || offer->IsAccepted() || popup_ == nullptr) return;
    // The instance is null when none is registered for the type, and the popup is then given that
    // null.
    popup_->Init(offerId, service_->GetBoosterOfferInstance(offer->Type()));
    popup_->EnqueueShow();
}

}  // namespace game
