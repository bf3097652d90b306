#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "field/services/IBlessedCells.h"
#include "gods/GridCellsData.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MetaCharacterDatabase;
class SaveDataService;

// The blessed cells of the grid: per god, the cells its Influence blessed and
// the skill levels each carries. Kept in the main save's section
// "gridCellsData"; every change raises DataChanged, which asks for a save.
class GridCellService : public engine::Object, public ISavedSection<GridCellsData>, public IBlessedCells {
public:
    GridCellService();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the god table, the signal bus (income is told of every changed
    // cell) and the save service it registers its section with.
    void Construct(const MetaCharacterDatabase& characters, engine::SignalBus& signalBus,
                   SaveDataService* saveDataService);

    // Takes the saved map; a new game, and every god of the table missing
    // from the save, gets an empty cell map.
    void Load(std::optional<GridCellsData> section) override;
    const GridCellsData& GetSectionData() const override { return data_; }
    const GridCellsData& Data() const { return data_; }

    // IBlessedCells.
    std::optional<std::string> GetCellOwner(Int2 cell) const override;
    bool IsCellOwned(Int2 cell, std::optional<std::string_view> characterId = std::nullopt) const override;
    std::optional<int> GetCellSkillLevel(Int2 cell, EMetaSkillType type) const override;
    // Moves the blessing of `from` onto `to`, replacing any blessing there.
    void MoveCell(Int2 from, Int2 to) override;
    void ForceUpdateCell(Int2 cell) override { CellChanged_.Invoke(cell); }
    engine::Event<Int2>& CellChanged() override { return CellChanged_; }

    // Sets one skill's level on one cell of the god, blessing it when new.
    void UpgradeCell(const std::string& characterId, Int2 cell, EMetaSkillType type, int level);
    // Sets one skill's level on every cell of the god.
    void UpgradeCells(const std::string& characterId, EMetaSkillType type, int level);
    // Gives Perfection 1 to every cell of the god that lacks Perfection.
    void SyncPerfection(const std::string& characterId);
    // SyncPerfection, then Perfection = level on every Influence cell of the god.
    void ResyncPerfection(const std::string& characterId, int level);
    // Per god (only the one given, when given), its cells that carry Influence.
    GridCellsData FindAllCharacterCoordinatesWithInfluence(std::optional<std::string_view> characterId) const;
    // Clears every blessed cell of the god.
    void ResetProgressFor(const std::string& characterId);
    // Removes the cell from every god's map, without events.
    void ClearCell(Int2 cell);
    // Lays every god's Influence cells out again from the start of the grid,
    // one god's blessing per position. The positions are the given grid
    // coordinates in order; with none, rows of four from (0, 0). Blessings
    // beyond the last position are dropped with a warning.
    void MoveCellWithInfluenceOnExistsCells(const std::vector<Int2>& gridCells = {});
    // Reports every blessed cell as changed (each redraws).
    void ForceUpdateCells();
    // The number of cells the god has blessed.
    int CellCount(std::string_view characterId) const;

    // Raised after every saved change.
    engine::Event<> DataChanged;

private:
    CharacterCells* CellsOf(const std::string& characterId);
    void ReportAboutCellDataChanged(Int2 cell);
    void FireIncomeChanged();

    const MetaCharacterDatabase* characters_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    GridCellsData data_;
    engine::Event<Int2> CellChanged_;
};

}  // namespace game
