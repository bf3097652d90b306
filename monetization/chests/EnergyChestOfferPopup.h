#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>

namespace game {

class EnergyChestOffer;
class GameSounds;
class IRemoteValues;
class WindowManager;

// The energy chest's popup: the energy and the crystals of the remote pack
// "energy_chest_pack" ("x300", "x50"), the buy button with the store's price
// and the close button. The chest's life stands still while it is open;
// closing it leaves the chest on the field. A failed or cancelled purchase
// leaves it open.
class EnergyChestOfferPopup final : public Window<EnergyChestOfferPopup> {
public:
    static constexpr std::string_view ClassName = "EnergyChestOfferPopup";

    void Construct(WindowManager& windowManager, const IRemoteValues* remoteValues, GameSounds* sounds);
    void Bind(EnergyChestOffer& offer);

    // Queues the popup in the popup queue.
    void EnqueueShow();
    // Unless it is open: fills the amounts, then shows the popup at once.
    void Show();
    // Reads the pack's goods: a crystal good sets the crystal text, an
    // energy good the energy text; other kinds are not shown.
    void UpdateUI();
    void BuyButtonClick();
    void ExitButtonClick();

    const std::string& EnergyText() const { return energyText_; }
    const std::string& CrystalText() const { return crystalText_; }
    // The store's price; empty while the store has not answered.
    std::string PriceText() const;

    // What the popup shows changed.
    engine::Event<> Changed;

protected:
    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

private:
    WindowManager* windowManager_ = nullptr;
    // Waiting in the popup queue.
    bool queued_ = false;
    const IRemoteValues* remote_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Handle<EnergyChestOffer> offer_;
    engine::Connection priceChanged_;
    std::string energyText_ = "x0";
    std::string crystalText_ = "x0";
};

}  // namespace game
