#include "field/world/RootController.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "field/core/FieldSettings.h"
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
#include "field/world/OfflineReward.h"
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
    bus_ = &signalBus;
    remote_ = remoteValues;
    clock_ = &clock;
    worldNodes_ = &worldNodes;
    worldChain_ = &worldChain;
    progress_ = &progressManager;
    startup_ = &startupHooks;
    tutorials_ = &tutorials;
    offlineIncome_ = &offlineIncome;
    income_ = &income;
    unlockPanel_ = &unitUnlockPanel;
    dollShop_ = &dollShop;
    mergeSettings_ = mergeSettings;
    save_ = saveDataService;
    if (giftService != nullptr) gifts_ = giftService->GetHandle<GiftService>();
    if (save_ != nullptr) {
        save_->AddSection(ELoadStep::RootController, *this);
        connections_ += save_->OnLoadComplete.Subscribe([this] { OpenOfflineIncomeWindow(); });
    }
}

void RootController::Load(std::optional<RootData> section) {
    self_ = GetHandle<RootController>();
    std::string id = worldNodeId;
    if (id.empty() && worldChain_->Get() != nullptr) id = worldChain_->Get()->First();
    const WorldNodeVo* newGameNode = worldNodes_->GetNodeById(id);
    if (section && section->currentWorld) {
        data_ = std::make_shared<RootData>(std::move(*section));
        RepairWorldNode(data_->currentWorld->node, newGameNode);
    } else {
        data_ = std::make_shared<RootData>();
        auto world = std::make_shared<WorldData>();
        if (newGameNode != nullptr) {
            world->node = *newGameNode;
        } else {
            engine::log::Error("[RootController][Load] No world \"" + id + "\" to start a new game in");
        }
        data_->currentWorld.Reset(world);
    }
    _timestamp.Init(save_ != nullptr ? save_->LastSaveTimestamp() : 0);
    Init();
}

void RootController::RepairWorldNode(WorldNodeVo& saved, const WorldNodeVo* newGameNode) const {
    if (const WorldNodeVo* row = worldNodes_->GetNodeById(saved.id)) {
        if (row->firstChainId == saved.firstChainId && row->secondChainId == saved.secondChainId &&
            row->thirdChainId == saved.thirdChainId) {
            return;
        }
        engine::json::ReportRepair(engine::log::Level::Warning,
                                   "[RootController][Load] The saved world \"" + saved.id +
                                       "\" (field currentWorld.node) names other chains than its row; the row's "
                                       "chains are played");
        saved = *row;
        return;
    }
    if (newGameNode == nullptr) {
        engine::log::Error("[RootController][Load] The saved world \"" + saved.id +
                           "\" is unknown and there is no world to play instead");
        return;
    }
    engine::json::ReportRepair(engine::log::Level::Error,
                               "[RootController][Load] The saved world \"" + saved.id +
                                   "\" (field currentWorld.node) is not a world of the game; the world \"" +
                                   newGameNode->id + "\" is played with the saved rooms that fit it");
    saved = *newGameNode;
}

const RootData& RootController::GetSectionData() const { return *data_; }

WorldController* RootController::GetWorldController() const { return world_.Get(); }

void RootController::Init() {
    self_ = GetHandle<RootController>();
    if (WorldController* old = world_.Get()) old->Destroy();
    worldConnections_.DisconnectAll();
    if (!data_->currentWorld) data_->currentWorld.Reset(std::make_shared<WorldData>());

    startup_->LoadInterstitialAd();
    startup_->StartSocialSdk();
    WorldController& world = AddChild<WorldController>("World");
    world_ = world.GetHandle<WorldController>();
    world.Init(data_->currentWorld.Shared());

    worldConnections_ += bus_->Subscribe<UnitOpenedSignal>(
        std::function<void(const UnitOpenedSignal&)>([this](const UnitOpenedSignal& signal) { OnUnitOpened(signal); }));
    worldConnections_ += dollShop_->Bought().Subscribe([this](int level) { OnBought(level); });
    startup_->InitializeMagicBallHud();
    startup_->InitializeGodBook();
    startup_->InitializePaidOffers();
    if (GiftService* gifts = gifts_.Get()) gifts->Initialize(world);
    tutorials_->RegisterRootTutorials(*this);
}

void RootController::OnUnitOpened(const UnitOpenedSignal& signal) {
    _signalQueue.push_back(signal);
    const engine::Handle<RootController> self = self_;
    unlockPanel_->EnqueueShow([self] {
        if (RootController* root = self.Get()) root->ShowWindow();
    });
}

void RootController::ShowWindow() {
    if (_signalQueue.empty()) return;
    const UnitOpenedSignal signal = _signalQueue.front();
    _signalQueue.pop_front();
    if (signal.OpenedUnit() == nullptr) return;
    unlockPanel_->Init(*signal.OpenedUnit(), signal.Units());
    unlockPanel_->Show();
}

void RootController::OnBought(int level) {
    if (WorldController* world = world_.Get()) world->SpawnUnit(level, EBoxType::Shop);
}

void RootController::UpgradeGrid() {
    if (WorldController* world = world_.Get()) world->UpgradeGrid();
}

void RootController::InterruptMove() {
    if (WorldController* world = world_.Get()) world->InterruptMove();
}

TimeSpan RootController::Absence() const { return _timestamp.PlayerAbsenceTime(*clock_); }

bool RootController::NotMuchTimeHasPassed() const {
    const std::int64_t minimum = RemoteLongOr(remote_, RemoteConfigConst::Key::OfflineIncomeMinInterval);
    return TotalSeconds(Absence()) < static_cast<double>(minimum);
}

void RootController::OpenOfflineIncomeWindow() {
    offlineIncome_->Initialize();
    if (NotMuchTimeHasPassed()) return;
    const double absence = TotalSeconds(Absence());
    const engine::LargeNumber perSecond = income_->IncomePerSecond();
    const double maximum =
        static_cast<double>(FieldSettings::Offline(FieldSettings::Or(mergeSettings_)).max.Value()) / 1e7;
    const engine::LargeNumber reward = OfflineReward(perSecond, absence, maximum);
    engine::log::Info(engine::text::Format("[{0}][OpenOfflineIncomeWindow] income per sec: {1} offline time: {2} reward: {3}",
                                           "RootController", perSecond, absence, reward));
    if (reward <= engine::LargeNumber()) return;
    const engine::Handle<ProgressManager> progress = progress_->GetHandle<ProgressManager>();
    offlineClosed_ = offlineIncome_->Closed().Subscribe([progress] {
        if (ProgressManager* live = progress.Get()) live->OnDataChanged();
    });
    offlineIncome_->UpdateStatus(reward, 1);
    offlineIncome_->EnqueueShow();
}

void RootController::OnDestroy() {
    connections_.DisconnectAll();
    worldConnections_.DisconnectAll();
    offlineClosed_.Disconnect();
}

}  // namespace game
