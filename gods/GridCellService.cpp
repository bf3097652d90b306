/*
 * Keeps the map from god to blessed cell to skill levels, answers lookups on it and applies
 * upgrades, moves and resets. Construct supplies the god table and registers the section, and Load
 * then fills the map that the other methods work on. Changes are written to the map first and
 * announced afterwards: a bus signal for income, DataChanged for saving and CellChanged for the
 * single cell. Methods that take a god id go through CellsOf when they change data, so a god
 * without an entry is logged and left alone.
 */
#include "gods/GridCellService.h"

#include "data/tables/gods/MetaCharacterDatabase.h"
#include "engine/log/Log.h"
#include "foundation/signals/DataChangedSignals.h"
#include "shell/save/SaveDataService.h"

namespace game {

GridCellService::GridCellService() : engine::Object("GridCellService") {}

void GridCellService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The save service may be null; the section is then not registered and DataChanged triggers no
// save through it.
void GridCellService::Construct(const MetaCharacterDatabase& characters, engine::SignalBus& signalBus,
                                SaveDataService* saveDataService) {
    characters_ = &characters;
    bus_ = &signalBus;
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::GridCellService, *this);
        saveDataService->AddSaveTrigger(DataChanged);
    }
}

// Needs the table from Construct to seed missing gods; without it only saved gods have entries.
// Saved gods that the table lacks are kept, and the key check leaves saved cells untouched.
void GridCellService::Load(std::optional<GridCellsData> section) {
    data_ = section.value_or(GridCellsData{});
    if (characters_ == nullptr) return;
    for (const MetaCharacterVo& row : characters_->GetData()) {
        if (!data_.ContainsKey(row.id)) data_.Add(row.id, CharacterCells{});
    }
}

std::optional<std::string> GridCellService::GetCellOwner(Int2 cell) const {
    for (const auto& god : data_) {
        if (god.value.ContainsKey(cell)) return god.key;
    }
    return std::nullopt;
}

bool GridCellService::IsCellOwned(Int2 cell, std::optional<std::string_view> characterId) const {
    if (!characterId) return GetCellOwner(cell).has_value();
    const CharacterCells* cells = data_.Find(std::string(*characterId));
    return cells != nullptr && cells->ContainsKey(cell);
}

// No value means that no god holds the cell, while 0 means it is blessed but lacks this skill. A
// cell carrying only Influence 2 answers 0 for Perfection.
std::optional<int> GridCellService::GetCellSkillLevel(Int2 cell, EMetaSkillType type) const {
    for (const auto& god : data_) {
        if (const CellSkillLevels* skills = god.value.Find(cell)) {
            const int* level = skills->Find(type);
            return level != nullptr ? *level : 0;
        }
    }
    return std::nullopt;
}

// Never creates an entry, so callers must handle null.
CharacterCells* GridCellService::CellsOf(const std::string& characterId) {
    CharacterCells* cells = data_.Find(characterId);
    if (cells == nullptr) engine::log::Error("No blessed cells are kept for the god " + characterId);
    return cells;
}

void GridCellService::FireIncomeChanged() {
    if (bus_ != nullptr) bus_->Fire(RoomDataChangedSignal(true));
}

// Call it only after the map is updated, since listeners may read the cell at once.
void GridCellService::ReportAboutCellDataChanged(Int2 cell) {
    FireIncomeChanged();
    DataChanged.Invoke();
    CellChanged_.Invoke(cell);
}

void GridCellService::UpgradeCell(const std::string& characterId, Int2 cell, EMetaSkillType type, int level) {
    CharacterCells* cells = CellsOf(characterId);
    if (cells == nullptr) return;
    if (!cells->ContainsKey(cell)) cells->Add(cell, CellSkillLevels{});
    cells->Find(cell)->Set(type, level);
    ReportAboutCellDataChanged(cell);
}

// Income and saving are announced once after the loop: five cells raise five CellChanged events
// but one DataChanged.
void GridCellService::UpgradeCells(const std::string& characterId, EMetaSkillType type, int level) {
    CharacterCells* cells = CellsOf(characterId);
    if (cells == nullptr) return;
    for (const Int2& cell : cells->Keys()) {
        cells->Find(cell)->Set(type, level);
        CellChanged_.Invoke(cell);
    }
    FireIncomeChanged();
    DataChanged.Invoke();
}

void GridCellService::SyncPerfection(const std::string& characterId) {
    CharacterCells* cells = CellsOf(characterId);
    if (cells == nullptr) return;
    for (const Int2& cell : cells->Keys()) {
        CellSkillLevels* skills = cells->Find(cell);
        if (skills->ContainsKey(EMetaSkillType::Perfection)) continue;
        skills->Set(EMetaSkillType::Perfection, 1);
        CellChanged_.Invoke(cell);
    }
    DataChanged.Invoke();
}

// With level 3, Influence cells end at Perfection 3, a cell without Influence or Perfection gets
// 1, and one without Influence already at Perfection 2 stays at 2.
void GridCellService::ResyncPerfection(const std::string& characterId, int level) {
    SyncPerfection(characterId);
    // This is a separate map, so the upgrades below don't alter what the loop walks over.
    const GridCellsData influence = FindAllCharacterCoordinatesWithInfluence(characterId);
    if (const CharacterCells* cells = influence.Find(characterId)) {
        for (const auto& cell : *cells) UpgradeCell(characterId, cell.key, EMetaSkillType::Perfection, level);
    }
    DataChanged.Invoke();
}

GridCellsData GridCellService::FindAllCharacterCoordinatesWithInfluence(
    std::optional<std::string_view> characterId) const {
    GridCellsData found;
    for (const auto& god : data_) {
        if (characterId && god.key != *characterId) continue;
        CharacterCells cells;
        for (const auto& cell : god.value) {
            if (cell.value.ContainsKey(EMetaSkillType::Influence)) cells.Add(cell.key, cell.value);
        }
        // Gods without an Influence cell are left out, so a lookup in the result can give null.
        if (cells.Count() > 0) found.Add(god.key, std::move(cells));
    }
    return found;
}

void GridCellService::ResetProgressFor(const std::string& characterId) {
    CharacterCells* cells = CellsOf(characterId);
    if (cells == nullptr) return;
    // The keys are taken before the map is emptied, because each cleared cell still has to be
    // reported.
    const std::vector<Int2> cleared = cells->Keys();
    *cells = CharacterCells{};
    FireIncomeChanged();
    DataChanged.Invoke();
    for (const Int2& cell : cleared) ReportAboutCellDataChanged(cell);
}

// Raises nothing itself; the caller announces the change, as MoveCell does.
void GridCellService::ClearCell(Int2 cell) {
    for (const std::string& god : data_.Keys()) data_.Find(god)->Remove(cell);
}

void GridCellService::MoveCell(Int2 from, Int2 to) {
    // Without this check, clearing the target would delete the very blessing being moved.
    if (from == to) return;
    // Every god's claim on the target goes first, so the moved blessing doesn't share the cell
    // with another god's.
    ClearCell(to);
    for (const std::string& god : data_.Keys()) {
        CharacterCells* cells = data_.Find(god);
        if (const CellSkillLevels* skills = cells->Find(from)) cells->Set(to, *skills);
    }
    ClearCell(from);
    CellChanged_.Invoke(from);
    CellChanged_.Invoke(to);
    FireIncomeChanged();
    DataChanged.Invoke();
}

// Works in two passes: all Influence blessings are lifted off the map, then placed again from the
// collected copy. Lifting them all first makes their old cells count as free when positions are
// chosen.
void GridCellService::MoveCellWithInfluenceOnExistsCells(const std::vector<Int2>& gridCells) {
    const GridCellsData collected = FindAllCharacterCoordinatesWithInfluence(std::nullopt);
    for (const auto& god : collected) {
        for (const auto& cell : god.value) {
            data_.Find(god.key)->Remove(cell.key);
            ReportAboutCellDataChanged(cell.key);
        }
    }
    // Positions already held by a blessing without Influence stay theirs.
    std::size_t next = 0;
    // Used only when no coordinates are given: (0,0), (1,0), (2,0), (3,0), then (0,1). This walk
    // has no end, so nothing is dropped in that case.
    Int2 walk{0, 0};
    auto nextPosition = [&]() -> std::optional<Int2> {
        while (true) {
            std::optional<Int2> position;
            if (!gridCells.empty()) {
                if (next >= gridCells.size()) return std::nullopt;
                position = gridCells[next++];
            } else {
                position = walk;
                if (walk.x < 3) {
                    ++walk.x;
                } else {
                    walk = Int2{0, walk.y + 1};
                }
            }
            // Each placement is stored before the next search, so a coordinate listed twice is
            // used once.
            if (!IsCellOwned(*position)) return position;
        }
    };
    for (const auto& god : collected) {
        for (const auto& cell : god.value) {
            const std::optional<Int2> position = nextPosition();
            // With three coordinates, one of them held by a blessing without Influence, two
            // blessings are placed and a third is dropped.
            if (!position) {
                engine::log::Warning("No grid cell is left for the blessing of the god " + god.key + " from " +
                                     cell.key.ToString() + "; it is dropped");
                continue;
            }
            data_.Find(god.key)->Set(*position, cell.value);
            ReportAboutCellDataChanged(*position);
        }
    }
}

void GridCellService::ForceUpdateCells() {
    for (const auto& god : data_) {
        for (const auto& cell : god.value) CellChanged_.Invoke(cell.key);
    }
}

int GridCellService::CellCount(std::string_view characterId) const {
    const CharacterCells* cells = data_.Find(std::string(characterId));
    return cells != nullptr ? cells->Count() : 0;
}

}  // namespace game
