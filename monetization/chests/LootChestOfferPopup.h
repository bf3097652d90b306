#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>

namespace game {

class GameSounds;
class IRemoteValues;
class LootChestOffer;
class NotEnoughResourcesPopup;
class WalletService;
class WindowManager;

// The loot chest's purchase popup: the loot the chest may hold, one tile per
// kind of the loot catalogue, and the buy button with the crystal price
// (remote "loot_chest_price", read once, at the first opening). Buying pays
// the price and hands the purchase to the offer, which closes the popup and
// opens the reveal; a second press before it closes pays nothing more. Short
// of crystals, the not-enough notice opens and nothing is spent.
class LootChestOfferPopup final : public Window<LootChestOfferPopup> {
public:
    static constexpr std::string_view ClassName = "LootChestOfferPopup";
    static constexpr int kDefaultPrice = 100;

    void Construct(WindowManager& windowManager, WalletService* walletService,
                   NotEnoughResourcesPopup* notEnoughResourcesPopup, const IRemoteValues* remoteValues,
                   GameSounds* sounds);
    // The offer the popup sells.
    void Bind(LootChestOffer& offer);

    void ButtonBuy();
    void ButtonClose();
    // Shows the popup at once unless it is open.
    void Show();
    // Queues the popup in the popup queue.
    void EnqueueShow();

    int Price() const { return price_; }
    // "<crystal> 100".
    const std::string& PriceText() const { return priceText_; }

    // What the popup shows changed.
    engine::Event<> Changed;

protected:
    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

private:
    void ReadPrice();

    WindowManager* windowManager_ = nullptr;
    // Waiting in the popup queue.
    bool queued_ = false;
    WalletService* wallet_ = nullptr;
    engine::Handle<NotEnoughResourcesPopup> notEnough_;
    const IRemoteValues* remote_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Handle<LootChestOffer> offer_;
    bool priceRead_ = false;
    // Paid in this opening: a second press pays nothing.
    bool paid_ = false;
    int price_ = kDefaultPrice;
    std::string priceText_;
};

}  // namespace game
