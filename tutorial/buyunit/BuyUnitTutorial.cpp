/*
 * Teaches the player to buy a first doll for gold, by going between pointing at the Shop button
 * and pointing at the first row's buy button. Signals move the state machine forward, and the
 * frame update also polls whether the shop is open, so an opening or closing that came without a
 * signal still leads to the right step. A purchase ends the run. The launch flag ties it together:
 * the update works and the finish gives controls back only while it is set.
 */
#include "engine/di/Container.h"
#include "tutorial/buyunit/BuyUnitTutorial.h"

#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "economy/wallet/WalletService.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "foundation/signals/WindowSignals.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/ControlLocator.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/steps/TutorialUtility.h"

#include <algorithm>

namespace game {

void BuyUnitTutorial::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BuyUnitTutorial::Construct(engine::SignalBus& signalBus, CounterService* counterService,
                                PriorityQueueService* queue, UnitShop* unitShop, ShopPopup* shopPopup,
                                WalletService* walletService, ProgressManager* progressManager,
                                UnitUnlockPanel* unitUnlockPanel, BottomBarController* bottomBarController,
                                SpawnService* spawnService, FingerController* fingerController,
                                TutorialUtility* utility, MessageService* messageService, ControlLocator* locator) {
    // The bus comes as a reference and is required, as the state machine is built on it. The rest
    // are stored as pointers that may be null, so their uses are checked.
    bus_ = &signalBus;
    counters_ = counterService;
    queue_ = queue;
    unitShop_ = unitShop;
    shopPopup_ = shopPopup;
    wallet_ = walletService;
    progress_ = progressManager;
    unlockPanel_ = unitUnlockPanel;
    bottomBar_ = bottomBarController;
    spawnService_ = spawnService;
    finger_ = fingerController;
    utility_ = utility;
    messages_ = messageService;
    locator_ = locator;
}

bool BuyUnitTutorial::FirstRowIsBuyable() const {
    // The rows are built with the first opening of the shop; until then the
    // shop is asked to build them.
    if (unitShop_ != nullptr && unitShop_->Items().empty()) unitShop_->Reinit();
    // The row getter is a callback from the launch parameters; when it is not set, the list stays
    // empty and the answer is false.
    const std::vector<UnitShopItemParams> rows =
        params_.shopData.GetItemParams ? params_.shopData.GetItemParams() : std::vector<UnitShopItemParams>{};
    if (rows.empty() || wallet_ == nullptr) return false;
    // The row the finger will point at must be one the player can pay with gold.
    return rows.front().state == UnitShopItemState::BuyForGold && wallet_->HasGoldAmount(rows.front().goldPrice);
}

bool BuyUnitTutorial::CanLaunch() const {
    // The cheap checks come first and the shop rows last, because reading the rows may make the
    // shop build them.
    if (!Initialized() || launcher_ == nullptr || !launcher_->IsCompleted(ETutorialType::SpawnBox)) return false;
    GridRoomController* room = params_.currentRoom ? params_.currentRoom() : nullptr;
    if (room == nullptr || room->FreeCells().empty()) return false;
    const std::vector<UnitController*> units = room->UnitsOnFiled();
    const bool highEnough = std::any_of(units.begin(), units.end(), [this](const UnitController* unit) {
        // Offer boxes do not count as units here, whatever their level.
        return !unit->IsOfferBox() && unit->Data().level >= minOpenedLevelToStart;
    });
    if (!highEnough) return false;
    // The tutorial also waits while the unlock panel is in any state but inactive.
    if (unlockPanel_ != nullptr && unlockPanel_->GetActivatableState() != window_module::ActivatableState::Inactive) {
        return false;
    }
    // This asks the queue and not the open windows: a core window still waiting its turn holds the
    // launch back too.
    if (queue_ != nullptr && queue_->IsHasCounter(ECounterType::CoreWindow)) return false;
    // Opening the shop closes every window: not over a popup or a core window.
    if (counters_ != nullptr &&
        (counters_->GetCounter(ECounterType::CoreWindow) != 0 || counters_->GetCounter(ECounterType::Popup) != 0)) {
        return false;
    }
    return FirstRowIsBuyable();
}

// Judged by the total number of purchases, so one made outside the tutorial counts as well.
bool BuyUnitTutorial::CanFinish() const { return progress_ != nullptr && progress_->GetTotalBuyCount() > 0; }

void BuyUnitTutorial::Launch() {
    // Set before the state change, since Update does nothing and Finish restores nothing while the
    // flag is false.
    launched_ = true;
    // Cleared at each launch so that the line shows once per run, however often the player returns
    // to the first step.
    lineShown_ = false;
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (bottomBar_ != nullptr) {
        bottomBar_->SetInteractableAll(false, EDownBarButtonType::Shop);
        bottomBar_->SetVisible(EDownBarButtonType::Shop, true);
    }
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    // Rebuilds the rows before the first step, so the shop opens with current content.
    if (unitShop_ != nullptr) unitShop_->Reinit();
    builder_->ChangeState(EBuyUnitTutorialState::Open);
}

void BuyUnitTutorial::Stage(const char* stage) {
    if (bus_ != nullptr) bus_->Fire<AnalyticsSignal>(TutorialStagePassedSignal(stage));
}

void BuyUnitTutorial::InitStateMachine() {
    auto& machine = NewMachine(*bus_);
    machine.AddStateWithEnter({EBuyUnitTutorialState::None, [] { LogNoneState(); }, {}, {}});
    machine.AddStateWithEnter(
        {EBuyUnitTutorialState::Open, [this] { EnterOpen(); },
         {std::make_shared<TutorialSignal<DownBarShowedSignal>>(
             std::function<void(const DownBarShowedSignal&)>([this](const DownBarShowedSignal& signal) {
                 // The same signal is sent for other buttons of the bar, so those are ignored.
                 if (signal.ButtonType() == EDownBarButtonType::Shop) builder_->ChangeState(EBuyUnitTutorialState::Buy);
             }))},
         {}});
    // Without the shop the list stays empty and the Buy state has no trigger of its own.
    TutorialTriggers bought;
    if (unitShop_ != nullptr) {
        bought = TutorialAction<int>::MakeActionList(
            [this](int) {
                Stage("14");
                builder_->ChangeState(EBuyUnitTutorialState::End);
            },
            unitShop_->Bought);
    }
    machine.AddStateWithEnter({EBuyUnitTutorialState::Buy, [this] { EnterBuy(); }, bought, {}});
    machine.AddStateWithEnter({EBuyUnitTutorialState::End, [this] { EnterEnd(); }, {}, {}});
    machine.Build();
}

void BuyUnitTutorial::PointAtShopButton() {
    if (finger_ == nullptr || bottomBar_ == nullptr) return;
    const auto button = bottomBar_->GetButton(EDownBarButtonType::Shop);
    // A missing button and a button without a centre both end as an empty value, and the finger is
    // hidden for either. When found, the finger is placed kBarButtonLift away from the centre
    // along y.
    if (const auto center = button ? ControlLocator::CenterOf(button->button.Get()) : std::nullopt) {
        finger_->Display().SetCanvasPosition({center->x, center->y - kBarButtonLift});
    } else {
        finger_->Hide();
    }
}

void BuyUnitTutorial::EnterOpen() {
    // The line once per launch: a return from Buy (the shop was closed) only points again.
    if (!lineShown_) {
        lineShown_ = true;
        Stage("11");
        if (messages_ != nullptr) {
            // Stage 11 is reported when the line appears, and stage 12 from the line's own
            // callback.
            messages_->ShowMessage(messages_->Keys().messagesForPlayer.learningBuyUnit, "", [this] { Stage("12"); });
            messages_->SetPrinterPosition(EMessagePosition::Upper);
        }
    }
    // Frozen tabs would refuse the Shop button's opening: the shop is frozen
    // once it is open, in Buy.
    if (shopPopup_ != nullptr) {
        shopPopup_->IsTabFreeze = false;
        shopPopup_->IsCloseFreeze = false;
    }
    PointAtShopButton();
    if (finger_ != nullptr) finger_->StartPulseAnimation();
    // The shop open already (the player was quicker): go on at once.
    if (shopPopup_ != nullptr && shopPopup_->IsOpen()) {
        builder_->ChangeState(EBuyUnitTutorialState::Buy);
    }
}

void BuyUnitTutorial::EnterBuy() {
    Stage("13");
    if (shopPopup_ != nullptr) {
        // The tab is switched before the freeze, because a frozen shop refuses to change tabs. If
        // the right tab is already showing, it is left as it is.
        if (shopPopup_->CurrentTab() != EShopTab::UnitShop) shopPopup_->Show(EShopTab::UnitShop);
        shopPopup_->IsTabFreeze = true;
        shopPopup_->IsCloseFreeze = true;
    }
    // The line stands at the top, over the first doll row: it goes down.
    if (messages_ != nullptr) messages_->SetPrinterPosition(EMessagePosition::Down);
    if (finger_ != nullptr) finger_->StartLoopTapAnimation();
}

// Runs the two waiting steps by polling, and places the finger anew each frame so that it follows
// moving controls. The other states need no work here.
void BuyUnitTutorial::Update(const engine::FrameTime&) {
    if (builder_ == nullptr || !launched_) return;
    const EBuyUnitTutorialState step = builder_->Current();
    if (step == EBuyUnitTutorialState::Open) {
        // Leaving at once after the change keeps this frame from moving the finger back to the
        // Shop button.
        if (shopPopup_ != nullptr && shopPopup_->IsOpen()) {
            builder_->ChangeState(EBuyUnitTutorialState::Buy);
            return;
        }
        PointAtShopButton();
        return;
    }
    if (step != EBuyUnitTutorialState::Buy) return;
    // The shop went away (the back key): point at the Shop button again.
    if (shopPopup_ == nullptr || !shopPopup_->IsOpen()) {
        builder_->ChangeState(EBuyUnitTutorialState::Open);
        return;
    }
    // The row's button is looked up each frame; while it cannot be found, for instance before the
    // rows are laid out, the finger is hidden.
    const auto target = locator_ != nullptr ? locator_->CenterOf(kFirstRowBuyButton) : std::nullopt;
    if (finger_ == nullptr) return;
    if (target) {
        finger_->Display().SetCanvasPosition(*target);
    } else {
        finger_->Hide();
    }
}

void BuyUnitTutorial::Restore() {
    if (shopPopup_ != nullptr) {
        // The freezes are lifted before the close is asked for, so the request does not meet a
        // frozen shop.
        shopPopup_->IsTabFreeze = false;
        shopPopup_->IsCloseFreeze = false;
        shopPopup_->CloseClick();
    }
    if (finger_ != nullptr) {
        finger_->Hide();
        finger_->RightHand();
    }
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
    if (bottomBar_ != nullptr) {
        bottomBar_->SelectSpawn();
        bottomBar_->SetInteractableAll(true);
    }
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    // Cleared last. From here on Update stays idle, and a later Finish does not restore a second
    // time.
    launched_ = false;
}

void BuyUnitTutorial::EnterEnd() {
    // The controls are given back before completion is recorded and announced, so a listener that
    // starts something else finds them free.
    Restore();
    if (bottomBar_ != nullptr) bottomBar_->SetVisible(EDownBarButtonType::Shop, true);
    MarkAsCompleted();
    InvokeFinished();
}

// After a normal end the flag is already false, so a call here skips the restore and just keeps
// the Shop button visible. If the run is cut short, it also closes the shop and hides the line.
void BuyUnitTutorial::Finish() {
    // What a run greyed, froze or opened is given back only when it ran; the
    // Shop button shows from now on in any case.
    if (launched_) {
        Restore();
        if (messages_ != nullptr) messages_->HideDialog();
    }
    if (bottomBar_ != nullptr) bottomBar_->SetVisible(EDownBarButtonType::Shop, true);
}

}  // namespace game
