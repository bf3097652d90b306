/*
 * Gives the shop tests a started game and short ways to reach its windows, wallet, room and texts.
 * Everything goes through the current session, so Open or Restart must run before any of the
 * accessors. Helpers that set balances or fill the room act on the live services, as play would,
 * and their effects last into later steps of the same test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/OfferForSeeRewardAds.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "economy/shop/UnitShopRules.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "economy/wallet/WalletService.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "foundation/signals/WindowSignals.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {

// The game scene as the game wires it, with the shop's windows at hand.
class ShopTest : public GameSessionTest {
protected:
    // Begins a new game, in contrast to Restart, which keeps the saved data.
    GameSession& Open() { return FreshStart(); }
    // Starts the game again over the same folder.
    GameSession& Restart() { return Start(); }

    // The window accessors search the scene at each call, so after a restart they reach the new
    // session's objects. A reference kept from before does not follow.
    ShopPopup& Shop() const { return *Find<ShopPopup>(); }
    UnitShop& Units() const { return *Find<UnitShop>(); }
    NotEnoughResourcesPopup& NotEnough() const { return *Find<NotEnoughResourcesPopup>(); }
    NoPlaceOnFieldPopup& NoPlace() const { return *Find<NoPlaceOnFieldPopup>(); }
    ResourcePurchasePopup& Purchase() const { return *Find<ResourcePurchasePopup>(); }
    MessageAboutTheLoadOfAdsPopup& AdLoading() const { return *Find<MessageAboutTheLoadOfAdsPopup>(); }
    UnitUnlockPanel& UnlockPanel() const { return *Find<UnitUnlockPanel>(); }
    ReceiveUnitPopup& ReceiveUnit() const { return *Find<ReceiveUnitPopup>(); }
    LocalizationDatabase& Texts() const { return session->windows->GetScene()->Container().Resolve<LocalizationDatabase>(); }
    WalletService& Wallet() const { return *session->wallet; }
    GridRoomController& Room() const { return session->CurrentRoom(); }
    bool IsOpen(std::string_view id) const { return session->windows->WindowIsOpen(id); }

    // Sets the gold and the crystals.
    void SetBalances(const engine::LargeNumber& gold, std::int32_t crystals) {
        // Emptied first and then filled, so the result does not depend on the old balance: with 50
        // gold and a wish for 10, it takes 50 and adds 10. The crystals go the same way.
        Wallet().TrySubtractGold(Wallet().Gold());
        Wallet().TryAddGold(gold);
        Wallet().TrySubtractCrystal(Wallet().Crystal());
        Wallet().TryAddCrystal(crystals);
    }
    // Fills every free cell of the room on screen with dolls of the level.
    void FillRoom(int level) {
        while (Room().CanAddUnit()) Room().SpawnUnit(SpawnUnitContext(level, {}, EBoxType::None, false));
    }
    // Counts the dolls in the current room only.
    int DollCount() const { return static_cast<int>(Room().UnitsOnFiled().size()); }

    template <class T>
    T* Find() const {
        // The scene keeps ownership; the pointer is for use during the running session.
        return session->windows->GetScene()->FindObjectOfType<T>();
    }
};

}  // namespace game::testing
