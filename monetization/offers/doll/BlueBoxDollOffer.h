#pragma once

#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "field/spawning/IBlueBoxDollOffer.h"
#include "field/units/EBoxType.h"
#include "monetization/offers/OfferBase.h"

namespace engine {
class SignalBus;
}

namespace game {

class IRemoteValues;
class RootController;
class UnitDisappearedSignal;

// The doll offer: when the scheduler shows it, every spawn countdown puts a
// doll of a higher level on the field in a blue box that a touch does not
// open; the doll offer popup opens it for an ad. A blue box whose life runs
// out counts a skip. The offer never records a use: the popup gives the doll.
class BlueBoxDollOffer final : public OfferBase, public IBlueBoxDollOffer {
public:
    static constexpr const char* NAME = "PuppetBox";
    static constexpr EBoxType BOX_TYPE = EBoxType::BlueOffer;

    BlueBoxDollOffer();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(OfferManager& offerManager, engine::SignalBus& signalBus, RootController* rootController,
                   const IRemoteValues* remoteValues);

    // The remote "puppet_box" is above 0, the current room's highest
    // unlocked doll is Doll-05 or higher and it has a free cell without god
    // influence.
    bool IsReady() const override;
    bool IsBlueBoxDollOfferEnabled() const;

    engine::Event<>& BoxOfferOpened() override { return boxOfferOpened_; }

protected:
    void Open() override;
    void Close() override {}
    void Apply() override {}
    void OnDestroyOffer() override { connections_.DisconnectAll(); }

private:
    void UnitDisappeared(const UnitDisappearedSignal& signal);

    engine::Handle<RootController> root_;
    const IRemoteValues* remote_ = nullptr;
    engine::Event<> boxOfferOpened_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
