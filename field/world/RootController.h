#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "field/world/RootData.h"
#include "field/world/RootOfflineIncome.h"
#include "field/world/RootWorldNode.h"
#include "field/world/UnitUnlockQueue.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/ISavedSection.h"

namespace engine {
class IClock;
class SignalBus;
}  // namespace engine

namespace game {

class GiftService;
class IDollShop;
class IIncomeReader;
class IOfflineIncomeWindow;
class IRemoteValues;
class IStartupHooks;
class ITutorialHooks;
class IUnitUnlockPanel;
class ProgressManager;
class SaveDataService;
class WorldChainDatabase;
class WorldController;
class WorldNodeDatabase;
struct MergeSettings;
struct WorldNodeVo;

// The scene's entry into the field. The save service hands it the main
// save's "rootData" section in its load order; it builds the world from it
// (or a fresh world for a new game), announces each newly opened doll kind
// with the unlock panel, spawns the dolls bought in the doll shop, and
// offers the offline income once loading is complete.
//
// The root builds the world and starts the field's hooks; its parts are the
// choice and repair of the world played (RootWorldNode), the queue of the
// unlock panel (UnitUnlockQueue) and the offline income (RootOfflineIncome).
class RootController : public engine::Object, public ISavedSection<RootData> {
public:
    explicit RootController(std::string name = "Root");
    ~RootController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    void Construct(engine::SignalBus& signalBus, const engine::IClock& clock, const WorldNodeDatabase& worldNodes,
                   const WorldChainDatabase& worldChain, ProgressManager& progressManager, IStartupHooks& startupHooks,
                   ITutorialHooks& tutorials, IOfflineIncomeWindow& offlineIncome, IIncomeReader& income,
                   IUnitUnlockPanel& unitUnlockPanel, IDollShop& dollShop, const MergeSettings* mergeSettings,
                   SaveDataService* saveDataService, GiftService* giftService, const IRemoteValues* remoteValues);

    // The world a new game starts in; empty: the first world of the world chain.
    std::string worldNodeId;

    // Takes the saved section (none for a new game) and builds the world.
    void Load(std::optional<RootData> section) override;
    const RootData& GetSectionData() const override;
    // Builds the world from Data().
    void Init();

    WorldController* GetWorldController() const;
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
    std::size_t PendingUnlockPanels() const { return unlockQueue_.Pending(); }

protected:
    void OnDestroy() override;

private:
    void OnBought(int level);

    engine::SignalBus* bus_ = nullptr;
    IStartupHooks* startup_ = nullptr;
    ITutorialHooks* tutorials_ = nullptr;
    IDollShop* dollShop_ = nullptr;
    SaveDataService* save_ = nullptr;
    engine::Handle<GiftService> gifts_;

    std::shared_ptr<RootData> data_ = std::make_shared<RootData>();
    engine::Handle<WorldController> world_;
    RootWorldNode worldNode_;
    UnitUnlockQueue unlockQueue_;
    RootOfflineIncome offlineIncome_;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup worldConnections_;
};

}  // namespace game
