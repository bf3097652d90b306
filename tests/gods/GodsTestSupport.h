#pragma once

#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "economy/links/IAdsShow.h"
#include "gods/GridCellService.h"
#include "gods/IGodGrid.h"
#include "gods/MetaGameService.h"
#include "data/tables/core/Worksheet.h"
#include "tests/economy/EconomyTestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// A grid of fixed coordinates: the free cell is the first one no god has
// blessed; grid growth and shrinking are counted.
class FakeGodGrid final : public IGodGrid {
public:
    explicit FakeGodGrid(const IBlessedCells& cells) : cells_(&cells) {}

    void KeepCurrentGrid() override { ++kept; }
    std::optional<Int2> GetRandomNotOwnedCell() const override {
        for (const Int2& cell : coords) {
            if (!cells_->IsCellOwned(cell)) return cell;
        }
        return std::nullopt;
    }
    std::vector<Int2> CellCoordinates() const override { return coords; }
    void UpgradeGrid() override { ++upgrades; }
    void RemoveGridLevels(int count) override { removed += count; }

    std::vector<Int2> coords{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}};
    int kept = 0;
    int upgrades = 0;
    int removed = 0;

private:
    const IBlessedCells* cells_;
};

// Rewarded ads by hand: loaded or not, switched off or not; each show waits
// until the test rewards or fails it.
class FakeAds final : public IAdsShow {
public:
    struct Shown {
        std::string placement;
        std::function<void()> onRewarded;
        std::function<void()> onFailed;
    };

    bool IsAdReady() const override { return ready; }
    bool AdsEnabled() const override { return enabled; }
    void Show(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onFailed) override {
        shown.push_back({placement, std::move(onRewarded), std::move(onFailed)});
    }
    engine::Event<bool>& ReadyChanged() override { return readyChanged; }

    void SetReady(bool value) {
        ready = value;
        readyChanged.Invoke(value);
    }
    void Reward() {
        Shown last = shown.back();
        if (last.onRewarded) last.onRewarded();
    }
    void Fail() {
        Shown last = shown.back();
        if (last.onFailed) last.onFailed();
    }

    bool ready = true;
    bool enabled = true;
    std::vector<Shown> shown;
    engine::Event<bool> readyChanged;
};

// A row of the worksheet "MetaSkills" with costs and bonuses.
inline std::string SkillRow(EMetaSkillType type, const std::string& costs, const std::string& bonuses,
                            bool extraLevel = false, const std::string& filter = "", int basePrice = 0,
                            const std::string& growth = "1") {
    const std::string id(EnumUtils<EMetaSkillType>::NameOf(type));
    return id + ",," + id + "Name," + id + "Description," + costs + "," + filter + ",Bonuses{" + bonuses +
           "},text,max text," + (extraLevel ? "TRUE" : "FALSE") + "," + std::to_string(basePrice) + "," + growth;
}

// The header row of the worksheet "MetaSkills".
inline constexpr const char* kSkillHeader =
    "Id,RequiredSkill,NameId,DescriptionId,LevelCosts,CharacterFilter,Bonuses,DisplayText,MaxDisplayText,"
    "IsExtraLevel,BaseCrystalPrice,CrystalPriceGrowth\n";

// The skill table of GodsTest as CSV text, header included.
inline std::string StandardSkillRows() {
    std::string rows = kSkillHeader;
    for (const std::string& row : {
             SkillRow(EMetaSkillType::Influence, "1/2/3/4", "0/1/2/3/4"),
             SkillRow(EMetaSkillType::Perfection, "1/2/3", "1/1.5/2/2.5"),
             SkillRow(EMetaSkillType::Destruction, "5/10/20", "0/1/2/3"),
             SkillRow(EMetaSkillType::Favor, "1/1", "0/1/2"),
             SkillRow(EMetaSkillType::UnitSale, "1/1", "1/0.9/0.8"),
             SkillRow(EMetaSkillType::MergeCrystal, "1/1", "0/0.1/0.2"),
             SkillRow(EMetaSkillType::IncomeMultiplier, "1/1/1/1", "1/1.2/1.4/1.6/1.8", true, "", 10, "2.5"),
             SkillRow(EMetaSkillType::BetterUnit, "1/1", "0/1/2"),
         }) {
        rows += row + "\n";
    }
    return rows;
}

// Fills a table from CSV text, failing the test when it does not read.
template <class TTable>
void FillTable(TTable& table, const std::string& csv) {
    std::string error;
    const std::optional<Worksheet> sheet = Worksheet::FromCsv(csv, table.AssociatedWorksheet(), table.KeyColumn(), &error);
    ASSERT_TRUE(sheet.has_value()) << error;
    ASSERT_TRUE(table.UpdateDatabase(*sheet)) << table.LastError();
}

// Two gods "Aurora" and "Boreas" over 50 levels, a few skills, the blessed
// cells and the boosters, built by hand without a scene.
class GodsTest : public EconomyTest {
public:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildGods();
    }

    // New tables, boosters, cells and gods, none loaded yet.
    void BuildGods() {
        gods.reset();
        grid.reset();
        cells.reset();
        boosters.reset();
        FillTable(characters, "Character,Levels,Skills,Tiles,Price,Show,PerfectionColors\n"
                              "Aurora,1-100-1,Influence,,1E+2,1,\nBoreas,1-100-1,Influence,,1E+4,1,\n");
        std::string levelRows = "Level\n";
        for (int level = 1; level <= 50; ++level) levelRows += std::to_string(level) + "\n";
        FillTable(levels, levelRows);
        FillTable(skills, StandardSkillRows());
        boosters = std::make_shared<BoosterService>();
        boosters->Construct(bus, nullptr, clock, random);
        cells = std::make_shared<GridCellService>();
        cells->Construct(characters, bus, nullptr);
        grid = std::make_unique<FakeGodGrid>(*cells);
        gods = std::make_shared<MetaGameService>();
        gods->Construct(bus, *boosters, skills, characters, *cells, &levels, nullptr, nullptr, grid.get(), &remote,
                        nullptr);
    }

    // Loads both services from the saved sections (none: a new game) and completes the load.
    void LoadGods(std::optional<MetaGameData> saved = std::nullopt,
                  std::optional<GridCellsData> savedCells = std::nullopt) {
        gods->Load(std::move(saved));
        cells->Load(std::move(savedCells));
        gods->OnLoadComplete();
    }

    // The sections as the main save would keep them, read back.
    MetaGameData SavedGods() const {
        MetaGameData copy;
        engine::json::FromJson(engine::json::ToJson(gods->GetSectionData()), copy);
        return copy;
    }
    GridCellsData SavedCells() const {
        GridCellsData copy;
        engine::json::FromJson(engine::json::ToJson(cells->GetSectionData()), copy);
        return copy;
    }

    const MetaSkillData* Skill(int god, EMetaSkillType type) const {
        return gods->GetCharacterByIndex(god)->FindSkill(type);
    }

    MetaCharacterDatabase characters;
    MetaCharacterLevelDatabase levels;
    MetaSkillDatabase skills;
    std::shared_ptr<BoosterService> boosters;
    std::shared_ptr<GridCellService> cells;
    std::unique_ptr<FakeGodGrid> grid;
    std::shared_ptr<MetaGameService> gods;
};

}  // namespace game::testing
