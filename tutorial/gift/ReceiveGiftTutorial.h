#pragma once

#include "tutorial/steps/BaseTutorial.h"

#include <functional>

namespace engine {
class SignalBus;
}  // namespace engine

namespace game {

class BottomBarController;
class ControlLocator;
class CounterService;
class FingerController;
class GiftService;
class GridRoomController;
class MessageService;
class ShopPopup;
class SpawnService;
class UnitShop;
class WorldController;

enum class ReceiveGiftTutorialState { None = 0, Open = 1, Get = 2, End = 3 };

// What the gift tutorial reads, when it asks: the room and the world on screen.
struct ReceiveGiftTutorialData {
    std::function<GridRoomController*()> currentRoom;
    std::function<WorldController*()> world;
};

// The shop's free gift: once the buy-unit tutorial is done and the room's
// gift is ready, it points at the Shop button and then at the gift button
// until a doll is created. Its end switches on the world's random special
// boxes. Every launch starts at Open; it sends no stages.
class ReceiveGiftTutorial final : public BaseTutorial<ReceiveGiftTutorialState, ReceiveGiftTutorialData> {
public:
    // The finger touches a bar button above its centre, so that the hand
    // shows above the screen's edge.
    static constexpr float kBarButtonLift = 45.0f;
    static constexpr const char* kGiftButton = "ShopPopup/Gift";

    ReceiveGiftTutorial() : BaseTutorial("ReceiveGiftTutorial") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, CounterService* counterService, GiftService* giftService,
                   UnitShop* unitShop, ShopPopup* shopPopup, BottomBarController* bottomBarController,
                   SpawnService* spawnService, FingerController* fingerController, MessageService* messageService,
                   ControlLocator* locator);

    ETutorialType Type() const override { return ETutorialType::ReceiveGift; }
    bool CanLaunch() const override;
    void Launch() override;
    bool CanFinish() const override;

protected:
    void Finish() override;
    void InitStateMachine() override;
    void Update(const engine::FrameTime& time) override;

private:
    void EnterOpen();
    void EnterGet();
    void EnterEnd();
    void Restore();
    void PointAt(std::optional<engine::Vec2> point);

    engine::SignalBus* bus_ = nullptr;
    CounterService* counters_ = nullptr;
    GiftService* gifts_ = nullptr;
    UnitShop* unitShop_ = nullptr;
    ShopPopup* shopPopup_ = nullptr;
    BottomBarController* bottomBar_ = nullptr;
    SpawnService* spawnService_ = nullptr;
    FingerController* finger_ = nullptr;
    MessageService* messages_ = nullptr;
    ControlLocator* locator_ = nullptr;
    bool launched_ = false;
    bool lineShown_ = false;
};

}  // namespace game
