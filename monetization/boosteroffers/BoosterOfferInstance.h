#pragma once

#include "monetization/boosteroffers/IBoosterOfferInstance.h"
#include "monetization/offers/OfferBase.h"

#include <optional>
#include <string>

namespace engine {
class SignalBus;
}

namespace game {

class BoosterOfferService;
class OfferAcceptPopup;
class RootController;
class SpawnService;
class WindowManager;

// A scheduler's offer of one booster kind: shown, it asks the booster offers
// for an offer of its kind and opens the accept popup for it. Accepting the
// popup is its use, declining it a skip, which closes every window. It is
// ready from the doll Doll-05 on, once offers can be made and its kind is
// free (so a show never ends in nothing).
class BoosterOfferInstance : public OfferBase, public IBoosterOfferInstance {
public:
    static constexpr int unlockUnitLevel = 5;

    explicit BoosterOfferInstance(std::string offerName) : OfferBase(std::move(offerName)) {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, RootController& rootController,
                   BoosterOfferService& boosterOfferService, OfferAcceptPopup& offerAcceptPopup,
                   WindowManager& windowManager, engine::SignalBus* signalBus);

    bool IsReady() const override;
    void OnOfferAccepted() override { Use(); }
    void Skip() override { OfferBase::Skip(); }

protected:
    void Open() override;
    void Close() override;
    // Opens the popup for a new offer of that id, if any.
    void OpenPopup(const std::optional<std::string>& offerId);
    BoosterOfferService* Service() const { return service_; }
    void Apply() override {}
    void OnDestroyOffer() override;
    // The highest unlocked doll level of the room on screen (from 0), and the highest available.
    int HighestUnlockedLevel() const;
    int HighestAvailableLevel() const;
    const RootController* Root() const;

private:
    engine::Handle<RootController> root_;
    BoosterOfferService* service_ = nullptr;
    OfferAcceptPopup* popup_ = nullptr;
    WindowManager* windows_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
};

class GoldBoosterOffer final : public BoosterOfferInstance {
public:
    GoldBoosterOffer() : BoosterOfferInstance("GoldBoosterOffer") {}
    EBoosterType BoosterType() const override { return EBoosterType::GoldBooster; }
};

class ClickBoosterOffer final : public BoosterOfferInstance {
public:
    ClickBoosterOffer() : BoosterOfferInstance("ClickBoosterOffer") {}
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(SpawnService& spawnService) { spawn_ = &spawnService; }
    EBoosterType BoosterType() const override { return EBoosterType::ClickBooster; }
    bool IsReady() const override;

private:
    SpawnService* spawn_ = nullptr;
};

class PuppetBoosterOffer final : public BoosterOfferInstance {
public:
    PuppetBoosterOffer() : BoosterOfferInstance("PuppetBoosterOffer") {}
    EBoosterType BoosterType() const override { return EBoosterType::PuppetBooster; }
    bool IsReady() const override;
};

class AutoTapOffer final : public BoosterOfferInstance {
public:
    AutoTapOffer() : BoosterOfferInstance("AutoTapOffer") {}
    EBoosterType BoosterType() const override { return EBoosterType::AutoTap; }
    bool IsReady() const override;
};

class AutoMergeOffer final : public BoosterOfferInstance {
public:
    AutoMergeOffer() : BoosterOfferInstance("AutoMergeOffer") {}
    EBoosterType BoosterType() const override { return EBoosterType::AutoMerge; }
    bool IsReady() const override;
};

// The scheduler's offer of a random available booster: the popup it opens
// carries it, so its accept is its use and its decline its skip.
class BoosterOfferWindow final : public BoosterOfferInstance {
public:
    BoosterOfferWindow() : BoosterOfferInstance("BoosterOfferWindow") {}
    // No kind of its own: a lookup by kind never finds it.
    EBoosterType BoosterType() const override { return EBoosterType::None; }
    bool IsReady() const override;

protected:
    void Open() override;
};

}  // namespace game
