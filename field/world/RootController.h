#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/gifts/GiftService.h"
#include "field/progress/ProgressManager.h"
#include "field/services/IDollShop.h"
#include "field/services/IIncomeReader.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/services/IStartupHooks.h"
#include "field/services/ITutorialHooks.h"
#include "field/services/IUnitUnlockPanel.h"
#include "field/world/RootData.h"
#include "field/world/WorldController.h"
#include "foundation/signals/ProgressSignals.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/ISavedSection.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace game {


// The scene's entry into the field. The save service hands it the main
// save's "rootData" section in its load order; it builds the world from it
// (or a fresh world for a new game), announces each newly opened doll kind
// with the unlock panel, spawns the dolls bought in the doll shop, and
// offers the offline income once loading is complete.
class RootController : public engine::Object, public ISavedSection<RootData> {
public:
    explicit RootController(std::string name = "Root");
    ~RootController() override;

    POPPET_INJECTABLE()
    void Construct(engine::SignalBus& signalBus, const engine::IClock& clock, const WorldNodeDatabase& worldNodes,
                   const WorldChainDatabase& worldChain, ProgressManager& progressManager, IStartupHooks& startupHooks,
                   ITutorialHooks& tutorials, IOfflineIncomeWindow& offlineIncome, IIncomeReader& income,
                   IUnitUnlockPanel& unitUnlockPanel, IDollShop& dollShop, const MergeSettings* mergeSettings,
                   SaveDataService* saveDataService, GiftService* giftService);

    // The world a new game starts in; empty: the first world of the world chain.
    std::string worldNodeId;

    // Takes the saved section (none for a new game) and builds the world.
    void Load(std::optional<RootData> section) override;
    const RootData& GetSectionData() const override;
    // Builds the world from Data().
    void Init();

    WorldController* GetWorldController() const { return world_.Get(); }
    const RootData& Data() const { return *data_; }

    // Forward to the current room.
    void UpgradeGrid();
    void InterruptMove();

    // The root's load-complete handler: offers the income of the absence.
    void OpenOfflineIncomeWindow();
    // The absence is shorter than the remote "offline_bonus_min_interval".
    bool NotMuchTimeHasPassed() const;
    // The time since the last save.
    TimeSpan Absence() const;

    // New-doll signals waiting for their panel.
    std::size_t PendingUnlockPanels() const { return _signalQueue.size(); }

protected:
    void OnDestroy() override;

private:
    // Replaces a saved world node that does not match the game's data: by its
    // row when the id is known, else by the world a new game starts in.
    void RepairWorldNode(WorldNodeVo& saved, const WorldNodeVo* newGameNode) const;
    void OnUnitOpened(const UnitOpenedSignal& signal);
    void ShowWindow();
    void OnBought(int level);

    engine::SignalBus* bus_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    const WorldNodeDatabase* worldNodes_ = nullptr;
    const WorldChainDatabase* worldChain_ = nullptr;
    ProgressManager* progress_ = nullptr;
    IStartupHooks* startup_ = nullptr;
    ITutorialHooks* tutorials_ = nullptr;
    IOfflineIncomeWindow* offlineIncome_ = nullptr;
    IIncomeReader* income_ = nullptr;
    IUnitUnlockPanel* unlockPanel_ = nullptr;
    IDollShop* dollShop_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    SaveDataService* save_ = nullptr;
    engine::Handle<GiftService> gifts_;

    std::shared_ptr<RootData> data_ = std::make_shared<RootData>();
    engine::Handle<WorldController> world_;
    engine::Handle<RootController> self_;
    Timestamp _timestamp;
    std::deque<UnitOpenedSignal> _signalQueue;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup worldConnections_;
    engine::Connection offlineClosed_;
};

}  // namespace game
