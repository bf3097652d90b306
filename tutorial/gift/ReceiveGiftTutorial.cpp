#include "engine/di/Container.h"
#include "tutorial/gift/ReceiveGiftTutorial.h"

#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "engine/signal/SignalBus.h"
#include "field/gifts/GiftService.h"
#include "field/hud/BottomBarController.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/RoomSignals.h"
#include "field/spawning/SpawnService.h"
#include "field/world/WorldController.h"
#include "foundation/signals/WindowSignals.h"
#include "shell/windows/queue/CounterService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/ControlLocator.h"
#include "tutorial/pointing/FingerController.h"

namespace game {

void ReceiveGiftTutorial::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ReceiveGiftTutorial::Construct(engine::SignalBus& signalBus, CounterService* counterService,
                                    GiftService* giftService, UnitShop* unitShop, ShopPopup* shopPopup,
                                    BottomBarController* bottomBarController, SpawnService* spawnService,
                                    FingerController* fingerController, MessageService* messageService,
                                    ControlLocator* locator) {
    bus_ = &signalBus;
    counters_ = counterService;
    gifts_ = giftService;
    unitShop_ = unitShop;
    shopPopup_ = shopPopup;
    bottomBar_ = bottomBarController;
    spawnService_ = spawnService;
    finger_ = fingerController;
    messages_ = messageService;
    locator_ = locator;
}

bool ReceiveGiftTutorial::CanLaunch() const {
    if (!Initialized() || launcher_ == nullptr || !launcher_->IsCompleted(ETutorialType::BuyUnit)) return false;
    if (gifts_ == nullptr || !gifts_->CanTake()) return false;
    GridRoomController* room = params_.currentRoom ? params_.currentRoom() : nullptr;
    if (room == nullptr || room->FreeCells().empty()) return false;
    return counters_ == nullptr || (counters_->GetCounter(ECounterType::CoreWindow) == 0 &&
                                    counters_->GetCounter(ECounterType::Popup) == 0);
}

bool ReceiveGiftTutorial::CanFinish() const { return data_ != nullptr && data_->completed; }

void ReceiveGiftTutorial::Launch() {
    launched_ = true;
    lineShown_ = false;
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (bottomBar_ != nullptr) {
        bottomBar_->SetInteractableAll(false, EDownBarButtonType::Book);
        bottomBar_->SetVisible(EDownBarButtonType::Shop, true);
        bottomBar_->SetInteractable(EDownBarButtonType::Shop, true);
    }
    builder_->ChangeState(ReceiveGiftTutorialState::Open);
}

void ReceiveGiftTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    machine.AddStateWithEnter({ReceiveGiftTutorialState::None, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter(
        {ReceiveGiftTutorialState::Open, [this] { EnterOpen(); },
         {std::make_shared<TutorialSignal<DownBarShowedSignal>>(
             std::function<void(const DownBarShowedSignal&)>([this](const DownBarShowedSignal& signal) {
                 if (signal.ButtonType() == EDownBarButtonType::Shop) {
                     builder_->ChangeState(ReceiveGiftTutorialState::Get);
                 }
             }))},
         {}});
    machine.AddStateWithEnter(
        {ReceiveGiftTutorialState::Get, [this] { EnterGet(); },
         TutorialSignal<UnitCreatedSignal>::MakeSignalList([this] { builder_->ChangeState(ReceiveGiftTutorialState::End); }),
         {}});
    machine.AddStateWithEnter({ReceiveGiftTutorialState::End, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

void ReceiveGiftTutorial::PointAt(std::optional<engine::Vec2> point) {
    if (finger_ == nullptr) return;
    if (point) {
        finger_->Display().SetCanvasPosition(*point);
    } else {
        finger_->Hide();
    }
}

void ReceiveGiftTutorial::EnterOpen() {
    if (!lineShown_) {
        lineShown_ = true;
        if (messages_ != nullptr) messages_->ShowMessage(messages_->Keys().messagesForPlayer.learningReceiveGift, "", {});
    }
    if (unitShop_ != nullptr) unitShop_->SetInteractableForShopItemsBuyButtons(true);
    if (finger_ != nullptr) {
        finger_->LeftHand();
        finger_->StartPulseAnimation();
    }
    if (shopPopup_ != nullptr && shopPopup_->IsOpen()) builder_->ChangeState(ReceiveGiftTutorialState::Get);
}

void ReceiveGiftTutorial::EnterGet() {
    if (finger_ != nullptr) {
        finger_->RightHand();
        finger_->StartLoopTapAnimation();
    }
    if (unitShop_ != nullptr) unitShop_->SetInteractableForShopItemsBuyButtons(false);
    // The gift button sits at the shop's foot: a line still shown goes to the top.
    if (messages_ != nullptr && messages_->DialogEnabled()) messages_->SetPrinterPosition(EMessagePosition::Upper);
}

void ReceiveGiftTutorial::Update(const engine::FrameTime&) {
    if (builder_ == nullptr || !launched_) return;
    const ReceiveGiftTutorialState step = builder_->Current();
    if (step == ReceiveGiftTutorialState::Open) {
        if (shopPopup_ != nullptr && shopPopup_->IsOpen()) {
            builder_->ChangeState(ReceiveGiftTutorialState::Get);
            return;
        }
        const auto button = bottomBar_ != nullptr ? bottomBar_->GetButton(EDownBarButtonType::Shop) : std::nullopt;
        const auto center = button ? ControlLocator::CenterOf(button->button.Get()) : std::nullopt;
        PointAt(center ? std::optional<engine::Vec2>(engine::Vec2{center->x, center->y - kBarButtonLift}) : std::nullopt);
        return;
    }
    if (step != ReceiveGiftTutorialState::Get) return;
    // The shop was closed before the gift was taken: back to the Shop button.
    if (shopPopup_ == nullptr || !shopPopup_->IsOpen()) {
        builder_->ChangeState(ReceiveGiftTutorialState::Open);
        return;
    }
    PointAt(locator_ != nullptr ? locator_->CenterOf(kGiftButton) : std::nullopt);
}

void ReceiveGiftTutorial::Restore() {
    if (finger_ != nullptr) {
        finger_->Hide();
        finger_->RightHand();
    }
    if (unitShop_ != nullptr) {
        unitShop_->OnCloseClick();
        unitShop_->SetInteractableForShopItemsBuyButtons(true);
    }
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    if (bottomBar_ != nullptr) {
        bottomBar_->SelectSpawn();
        bottomBar_->SetInteractableAll(true, EDownBarButtonType::Book);
    }
    launched_ = false;
}

void ReceiveGiftTutorial::EnterEnd() {
    Restore();
    MarkAsCompleted();
    if (WorldController* world = params_.world ? params_.world() : nullptr) world->CanSpawnSpecial = true;
    InvokeFinished();
}

void ReceiveGiftTutorial::Finish() {
    if (!launched_) return;
    Restore();
    if (messages_ != nullptr) messages_->HideDialog();
}

}  // namespace game
