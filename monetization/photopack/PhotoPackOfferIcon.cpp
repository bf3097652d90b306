/*
 * Keeps the icon's state entirely in one timer game event under a fixed id, so showing, closing
 * and querying the icon all go through the event service. Without that service the icon is
 * inactive.
 */
#include "monetization/photopack/PhotoPackOfferIcon.h"

#include "economy/gameevents/GameEventService.h"
#include "economy/gameevents/TimerGameEvent.h"

namespace game {

void PhotoPackOfferIcon::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

bool PhotoPackOfferIcon::IsOfferIconActive() const {
    if (events_ == nullptr) return false;
    const std::shared_ptr<TimerGameEvent> timer = events_->GetGameEventAs<TimerGameEvent>(OFFER_ICON_EVENT_ID);
    // The end is exclusive: with a target of 3600, a value of 3599 is active and 3600 is not.
    return timer != nullptr && !timer->IsRemoved() && timer->Value() < timer->TargetValue();
}

std::int32_t PhotoPackOfferIcon::SecondsLeft() const {
    if (!IsOfferIconActive()) return 0;
    // The event needs no null test, as the check above has just found it.
    return events_->GetGameEvent(OFFER_ICON_EVENT_ID)->InvertedValue();
}

void PhotoPackOfferIcon::ShowOfferIcon() {
    if (events_ == nullptr) return;
    // Frees the id so the new countdown starts in full.
    CloseOfferIcon();
    events_->CreateGameEvent(kOfferIconSeconds, true, OFFER_ICON_EVENT_ID);
}

void PhotoPackOfferIcon::CloseOfferIcon() {
    if (events_ != nullptr && !events_->IsGameEventIdFree(OFFER_ICON_EVENT_ID)) {
        events_->RemoveGameEvent(OFFER_ICON_EVENT_ID);
    }
}

void PhotoPackOfferIcon::OpenOfferIcon() {
    if (IsOfferIconActive()) OnOfferIconOpened.Invoke();
}

}  // namespace game
