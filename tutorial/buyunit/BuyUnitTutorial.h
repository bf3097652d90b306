#pragma once

#include "economy/shop/UnitShopItemParams.h"
#include "tutorial/steps/BaseTutorial.h"

#include <functional>
#include <vector>

namespace engine {
class SignalBus;
}  // namespace engine

namespace game {

class BottomBarController;
class ControlLocator;
class CounterService;
class FingerController;
class GridRoomController;
class MessageService;
class PriorityQueueService;
class ShopPopup;
class SpawnService;
class TutorialUtility;
class UnitShop;
class UnitUnlockPanel;
class WalletService;
class ProgressManager;

enum class EBuyUnitTutorialState { None = 0, Open = 1, Buy = 2, End = 3 };

// The doll shop as the tutorial reads it: its rows in the shop's order.
struct BuyUnitTutorialShopData {
    std::function<std::vector<UnitShopItemParams>()> GetItemParams;
};

// What the buy-unit tutorial reads, when it asks: the room on screen and the shop.
struct BuyUnitTutorialData {
    BuyUnitTutorialShopData shopData;
    std::function<GridRoomController*()> currentRoom;
};

// Opens the shop to the player: once the spawn-box tutorial is done, the
// player holds a doll of the third level and can pay the first doll row,
// it shows the bar's Shop button, points at it, and then at the first row's
// buy button until a doll is bought. Every launch starts at Open.
class BuyUnitTutorial final : public BaseTutorial<EBuyUnitTutorialState, BuyUnitTutorialData> {
public:
    // The path of the first row's buy button and of the shop window.
    // The finger touches a bar button above its centre, so that the hand
    // shows above the screen's edge.
    static constexpr float kBarButtonLift = 45.0f;
    static constexpr const char* kFirstRowBuyButton = "ShopPopup/Row0/Buy";

    BuyUnitTutorial() : BaseTutorial("BuyUnitTutorial") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, CounterService* counterService, PriorityQueueService* queue,
                   UnitShop* unitShop, ShopPopup* shopPopup, WalletService* walletService,
                   ProgressManager* progressManager, UnitUnlockPanel* unitUnlockPanel,
                   BottomBarController* bottomBarController, SpawnService* spawnService,
                   FingerController* fingerController, TutorialUtility* utility, MessageService* messageService,
                   ControlLocator* locator);

    ETutorialType Type() const override { return ETutorialType::BuyUnit; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

    // The lowest doll level (from 0 on the field) the room must hold.
    int minOpenedLevelToStart = 2;

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    void EnterOpen();
    void EnterBuy();
    void EnterEnd();
    void Restore();
    void Stage(const char* stage);
    void PointAtShopButton();
    bool FirstRowIsBuyable() const;

    engine::SignalBus* bus_ = nullptr;
    CounterService* counters_ = nullptr;
    PriorityQueueService* queue_ = nullptr;
    UnitShop* unitShop_ = nullptr;
    ShopPopup* shopPopup_ = nullptr;
    WalletService* wallet_ = nullptr;
    ProgressManager* progress_ = nullptr;
    UnitUnlockPanel* unlockPanel_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    TutorialUtility* utility_ = nullptr;
    MessageService* messages_ = nullptr;
    ControlLocator* locator_ = nullptr;
    bool launched_ = false;
    bool lineShown_ = false;
};

}  // namespace game
