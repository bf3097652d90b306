#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Event.h"
#include "monetization/offers/OfferConfiguration.h"

#include <optional>
#include <string>

namespace game {

class OfferManager;

// One offer the scheduler may show. It answers whether it is ready and
// whether the scheduler may show it by itself; the scheduler's Show records
// the show and opens it. The offer reports the player's answer: Use when the
// player accepts, Skip when the player dismisses it or the offered thing goes.
class OfferBase : public engine::Object {
public:
    static constexpr std::int64_t kOffer24HCappingTime = 864'000'000'000;

    explicit OfferBase(std::string offerName);

    // Raised by Hide after Close.
    engine::Event<> OnClose;

    // Takes the scheduler the offer registers with.
    void Construct(OfferManager& offerManager);
    // Registers with the scheduler under the offer's name, then PrepareForWork.
    void Initialize();

    // Whether the offer could be shown now; no side effects.
    virtual bool IsReady() const { return true; }
    // Whether the scheduler may show it without being asked.
    virtual bool IsAuto() const { return true; }

    // Records a show (saved at once), then opens the offer. The scheduler calls it.
    void Show();
    // Records the player's accept (saved at once), then Apply.
    void Use();
    // Counts a skip (the skip cooldown starts once enough were counted),
    // saved at once; then OnSkip and Hide.
    void Skip();
    // Close, then OnClose.
    void Hide();

    // True when the offer's saved entry says it was shown at least once.
    bool IsShowed() const;
    const std::string& OfferName() const { return name_; }
    void SetOfferName(std::string offerName) { name_ = std::move(offerName); }
    void ResetSkipQuantity();
    // The configured record; none when the name is not configured.
    const std::optional<OfferVo>& Vo() const { return vo_; }

protected:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Apply() = 0;
    virtual void OnSkip() {}
    virtual void PrepareForWork() {}
    virtual void OnDestroyOffer() {}

    OfferManager* Manager() const;
    void OnDestroy() override;

private:
    std::string name_;
    std::optional<OfferVo> vo_;
    engine::Handle<OfferManager> offerManager_;
};

}  // namespace game
