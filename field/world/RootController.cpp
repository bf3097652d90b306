/*
 * Turns the saved section into a running world and wires the field's services around it. Construct
 * must come first, since it binds the parts that loading relies on; Load then settles the data and
 * the last save time and calls Init, which builds the world and subscribes to its events.
 * Subscriptions live in two groups: one lasts as long as the root, the other is renewed with each
 * world. Calls forwarded to the world do nothing while there is none.
 */
#include "field/world/RootController.h"

#include "data/remote/IRemoteValues.h"
#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/gifts/GiftService.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/IDollShop.h"
#include "field/services/IIncomeReader.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/services/IStartupHooks.h"
#include "field/services/ITutorialHooks.h"
#include "field/services/IUnitUnlockPanel.h"
#include "field/world/WorldController.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace game {

RootController::RootController(std::string name) : Object(std::move(name)) {}

RootController::~RootController() = default;

void RootController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void RootController::Construct(engine::SignalBus& signalBus, const engine::IClock& clock,
                               const WorldNodeDatabase& worldNodes, const WorldChainDatabase& worldChain,
                               ProgressManager& progressManager, IStartupHooks& startupHooks, ITutorialHooks& tutorials,
                               IOfflineIncomeWindow& offlineIncome, IIncomeReader& income,
                               IUnitUnlockPanel& unitUnlockPanel, IDollShop& dollShop,
                               const MergeSettings* mergeSettings, SaveDataService* saveDataService,
                               GiftService* giftService, const IRemoteValues* remoteValues) {
    // The services are kept as plain pointers and must outlive the root; the gift service alone is
    // followed by a handle.
    bus_ = &signalBus;
    startup_ = &startupHooks;
    tutorials_ = &tutorials;
    dollShop_ = &dollShop;
    save_ = saveDataService;
    if (giftService != nullptr) gifts_ = giftService->GetHandle<GiftService>();
    worldNode_.Bind(worldNodes, worldChain);
    unlockQueue_.Bind(unitUnlockPanel);
    offlineIncome_.Bind(clock, offlineIncome, income, progressManager, mergeSettings, remoteValues);
    // Without a save service nothing here registers the section or listens for the end of loading,
    // so Load and the offline offer must be called directly.
    if (save_ != nullptr) {
        save_->AddSection(ELoadStep::RootController, *this);
        connections_ += save_->OnLoadComplete.Subscribe([this] { OpenOfflineIncomeWindow(); });
    }
}

// The section passes through the world choice first, so Init sees a record that has a world. The
// save time is set before Init, and is 0 without a save service.
void RootController::Load(std::optional<RootData> section) {
    data_ = worldNode_.Load(std::move(section), worldNodeId);
    offlineIncome_.SetLastSave(save_ != nullptr ? save_->LastSaveTimestamp() : 0);
    Init();
}

const RootData& RootController::GetSectionData() const { return *data_; }

WorldController* RootController::GetWorldController() const { return world_.Get(); }

// Can run again on the same data: the old world and its subscriptions go before new ones are made.
void RootController::Init() {
    unlockQueue_.SetOwnerLifetime(GetHandle<RootController>().Lifetime());
    if (WorldController* old = world_.Get()) old->Destroy();
    // Without this a second Init would leave two subscriptions, and one purchase would spawn two
    // dolls.
    worldConnections_.DisconnectAll();
    // Load always supplies a world; this covers Init called on the root's initial, empty record.
    if (!data_->currentWorld) data_->currentWorld.Reset(std::make_shared<WorldData>());

    startup_->LoadInterstitialAd();
    startup_->StartSocialSdk();
    WorldController& world = AddChild<WorldController>("World");
    world_ = world.GetHandle<WorldController>();
    // The world receives the shared record held in data_, the one GetSectionData exposes for
    // saving, not a separate one made for it.
    world.Init(data_->currentWorld.Shared());

    worldConnections_ += bus_->Subscribe<UnitOpenedSignal>(std::function<void(const UnitOpenedSignal&)>(
        [this](const UnitOpenedSignal& signal) { unlockQueue_.Push(signal); }));
    worldConnections_ += dollShop_->Bought().Subscribe([this](int level) { OnBought(level); });
    startup_->InitializeMagicBallHud();
    startup_->InitializeGodBook();
    startup_->InitializePaidOffers();
    // Gifts need the new world, so they start after its Init; the handle is empty if no service
    // was given or it has died.
    if (GiftService* gifts = gifts_.Get()) gifts->Initialize(world);
    tutorials_->RegisterRootTutorials(*this);
}

// Bought dolls arrive in a shop box. A purchase signalled while no world is alive spawns nothing.
void RootController::OnBought(int level) {
    if (WorldController* world = world_.Get()) world->SpawnUnit(level, EBoxType::Shop);
}

void RootController::UpgradeGrid() {
    if (WorldController* world = world_.Get()) world->UpgradeGrid();
}

void RootController::InterruptMove() {
    if (WorldController* world = world_.Get()) world->InterruptMove();
}

TimeSpan RootController::Absence() const { return offlineIncome_.Absence(); }

bool RootController::NotMuchTimeHasPassed() const { return offlineIncome_.NotMuchTimeHasPassed(); }

void RootController::OpenOfflineIncomeWindow() { offlineIncome_.OpenWindow(); }

// The handlers capture this root, so they are cut off here before a later signal could reach a
// destroyed object.
void RootController::OnDestroy() {
    connections_.DisconnectAll();
    worldConnections_.DisconnectAll();
    offlineIncome_.Disconnect();
}

}  // namespace game
