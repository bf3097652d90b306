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

    const Timer& OfferTimer() const { return _offerTimer; }
    bool IsAccepted() const { return _data.isAccepted; }
    bool IsRemoved() const { return _data.isRemoved; }
    const std::string& BoosterId() const { return _data.boosterId; }
    int OfferId() const { return _data.offerId; }
    float OfferTime() const { return _data.offerTime; }
    const std::string& Id() const { return _data.id; }
    EBoosterType Type() const { return _data.type; }
    std::int64_t StartTimestamp() const;
    // The record with the countdown as it stands.
    const BoosterOfferData& GetData() const { return _data; }

    engine::Event<BoosterOffer&> Removed;
    engine::Event<BoosterOffer&> TimerFinished;
    engine::Event<BoosterOffer&> TimerUpdated;

private:
    void OnTimerFinished();

    BoosterOfferData _data;
    Timer _offerTimer;
    engine::Connection finished_;
};

}  // namespace game
