#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "field/services/IAttributionTracker.h"
#include "field/services/IBlessedCells.h"
#include "field/services/IDollShop.h"
#include "field/services/IIncomeReader.h"
#include "field/services/IInfluenceLostPopup.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/services/IPointerOverUi.h"
#include "field/services/ISpawnTimers.h"
#include "field/services/IStartupHooks.h"
#include "field/services/ITutorialHooks.h"
#include "field/services/IUnitUnlockPanel.h"

// Stand-ins for services the field calls, each doing the least that keeps
// the field whole: the game binds the two it has no real service for yet
// (tutorial hooks, and the pointer test while no canvas covers the field);
// tests bind the others where a session leaves out the real one.
namespace game {

// Blessings kept in memory: none until Bless is called.
class LocalBlessedCells final : public IBlessedCells {
public:
    std::optional<std::string> GetCellOwner(Int2 cell) const override;
    bool IsCellOwned(Int2 cell, std::optional<std::string_view> characterId = std::nullopt) const override;
    std::optional<int> GetCellSkillLevel(Int2 cell, EMetaSkillType skill) const override;
    void MoveCell(Int2 from, Int2 to) override;
    void ForceUpdateCell(Int2 cell) override { cellChanged_.Invoke(cell); }
    engine::Event<Int2>& CellChanged() override { return cellChanged_; }

    // Makes the god the owner of the coordinate and reports the change.
    void Bless(Int2 cell, std::string characterId);

private:
    // Owners of each coordinate, in the order they blessed it.
    std::map<Int2, std::vector<std::string>> owners_;
    engine::Event<Int2> cellChanged_;
};

// No tutorials.
class NoTutorialHooks final : public ITutorialHooks {
public:
    void RegisterRoomTutorials(GridRoomController&) override {}
    void RegisterRootTutorials(RootController&) override {}
    bool SomeTutorialIsLaunched() const override { return false; }
};

// Keeps what it would show and logs the offer instead of opening a window.
class LoggedOfflineIncomeWindow final : public IOfflineIncomeWindow {
public:
    void Initialize() override { ++initializeCount; }
    void UpdateStatus(const engine::LargeNumber& reward, int level) override;
    void EnqueueShow() override;
    engine::Event<>& Closed() override { return closed_; }

    int initializeCount = 0;
    int shownCount = 0;
    engine::LargeNumber lastReward;

private:
    engine::Event<> closed_;
};

// Income of nothing: there is no income controller yet.
class NoIncome final : public IIncomeReader {
public:
    engine::LargeNumber IncomePerSecond() const override { return incomePerSecond; }
    engine::LargeNumber incomePerSecond;
};

// Nothing to start.
class NoStartupHooks final : public IStartupHooks {
public:
    void LoadInterstitialAd() override {}
    void StartSocialSdk() override {}
    void InitializeMagicBallHud() override {}
    void InitializeGodBook() override {}
    void InitializePaidOffers() override {}
};

// Shows at once, and logs the new doll instead of opening a panel.
class LoggedUnitUnlockPanel final : public IUnitUnlockPanel {
public:
    void EnqueueShow(std::function<void()> showWindow) override {
        if (showWindow) showWindow();
    }
    void Init(const UnitVo& openedUnit, const std::vector<const UnitVo*>& chainUnits) override;
    void Show() override;

    std::vector<std::string> shownUnits;

private:
    std::string current_;
};

// A shop that sells nothing.
class ClosedDollShop final : public IDollShop {
public:
    engine::Event<int>& Bought() override { return bought_; }

private:
    engine::Event<int> bought_;
};

// Logs each milestone.
class LoggedAttributionTracker final : public IAttributionTracker {
public:
    void SendMilestone(std::string_view eventName) override;
    std::vector<std::string> sent;
};

// Remembers the countdowns asked for; nothing spawns by time yet.
class RecordedSpawnTimers final : public ISpawnTimers {
public:
    void AddSpawn(int startLevel, int count) override { spawns.emplace_back(startLevel, count); }
    std::vector<std::pair<int, int>> spawns;
};

// No interface covers the field.
class NoUiOverField final : public IPointerOverUi {
public:
    bool IsPointerOverUi(engine::Vec2) override { return false; }
};

// Logs the god instead of opening the popup.
class LoggedInfluenceLostPopup final : public IInfluenceLostPopup {
public:
    void Show(const std::string& characterId) override;
    std::vector<std::string> shown;
};

}  // namespace game
