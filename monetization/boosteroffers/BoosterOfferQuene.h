#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "monetization/boosteroffers/BoosterOfferData.h"

#include <string>
#include <vector>

namespace game {

class BoosterOfferService;
class BoosterService;
class OfferAcceptPopup;

// One item of the queue: an offer with its booster's picture and time.
struct BoosterOfferItemParams {
    std::string offerId;
    std::string boosterId;
    bool isAccepted = false;
    EBoosterType type = EBoosterType::None;
    std::string spriteName;
    // How much of the time has run (0 to 1), and the whole time in seconds.
    float fillAmount = 0.0f;
    float targetTime = 0.0f;
};

// The row of booster offers on the main screen: one item per offer, earliest
// first; the items of accepted offers show their booster's time running
// down, those of waiting offers stay hidden. Rebuilt whenever the offers change.
class BoosterOfferQuene final : public engine::Object {
public:
    BoosterOfferQuene();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(BoosterOfferService& boosterOfferService, BoosterService& boosterService,
                   OfferAcceptPopup* offerAcceptPopup);

    // Rebuilds the items from the records (already sorted by the service).
    void Init(const std::vector<BoosterOfferData>& records);
    // The items with their times as they stand now.
    std::vector<BoosterOfferItemParams> Items() const;
    // The items shown: the accepted ones.
    std::vector<BoosterOfferItemParams> ShownItems() const;
    // The time text of an item: "mm:ss" from a minute up, else "ss"; the
    // "open" text for a waiting offer.
    std::string SliderText(const BoosterOfferItemParams& item) const;
    // A tap on an item: a waiting offer opens its popup; an accepted one does nothing.
    void OnItemClicked(const std::string& offerId);

    // The items were rebuilt.
    engine::Event<> Changed;

protected:
    void OnDestroy() override;

private:
    BoosterOfferItemParams Refresh(const BoosterOfferItemParams& item) const;

    BoosterOfferService* service_ = nullptr;
    BoosterService* boosters_ = nullptr;
    OfferAcceptPopup* popup_ = nullptr;
    std::vector<BoosterOfferItemParams> itemParams_;
    engine::Connection queueChanged_;
};

}  // namespace game
