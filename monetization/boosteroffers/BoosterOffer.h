#pragma once

#include "monetization/boosteroffers/BoosterOfferData.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "foundation/time/Timer.h"

#include <cstdint>
#include <string>

namespace engine {
class IClock;
}

namespace game {

// One live booster offer over its record: a countdown to accept it, which
// stands still once it is accepted (its booster then keeps the time).
class BoosterOffer {
public:
    explicit BoosterOffer(const engine::IClock& clock);
    BoosterOffer(const BoosterOffer&) = delete;
    BoosterOffer& operator=(const BoosterOffer&) = delete;

    // Takes the record: resumes its saved countdown, or starts one of
    // offerTime seconds now.
    void Init(BoosterOfferData data);
    // Runs the countdown of an offer not accepted down by seconds; at its end
    // the offer is removed.
    void UpdateTimer(double seconds);
    // Ends the offer; a second call does nothing.
    void Remove();
    // Marks the offer accepted with the booster it added.
    void Accept(const std::string& boosterId);

    const Timer& OfferTimer() const { return offerTimer_; }
    bool IsAccepted() const { return data_.isAccepted; }
    bool IsRemoved() const { return data_.isRemoved; }
    const std::string& BoosterId() const { return data_.boosterId; }
    int OfferId() const { return data_.offerId; }
    float OfferTime() const { return data_.offerTime; }
    const std::string& Id() const { return data_.id; }
    EBoosterType Type() const { return data_.type; }
    std::int64_t StartTimestamp() const;
    // The record with the countdown as it stands.
    const BoosterOfferData& GetData() const { return data_; }

    engine::Event<BoosterOffer&> Removed;
    engine::Event<BoosterOffer&> TimerFinished;
    engine::Event<BoosterOffer&> TimerUpdated;

private:
    void OnTimerFinished();

    BoosterOfferData data_;
    Timer offerTimer_;
    engine::Connection finished_;
};

}  // namespace game
