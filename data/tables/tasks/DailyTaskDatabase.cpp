/*
 * Reads the pool of daily tasks and picks tasks from it by id or at random. Parse fills the plain
 * fields itself and passes two cells to helpers: ReadTaskType works out what kind of event
 * advances the task, and ReadTaskParams unpacks the named parameters. The helpers write separate
 * fields, so the order of those two columns does not matter. Random choices go through the IRandom
 * passed in by the caller, which therefore controls the sequence.
 */
#include "data/tables/tasks/DailyTaskDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// The same text is tried against two enums. A name found only in EGameEventSignalType gives a
// signal task whose taskType is None, so taskType alone does not show whether a task can advance.
void ReadTaskType(std::string_view text, DailyTaskVo& task) {
    task.taskType = TableParser::ParseMemberExact<EDailyTaskType>(text).value_or(EDailyTaskType::None);
    task.eventType = EGameEventType::None;
    task.signalType = EGameEventSignalType::None;
    // PlayTimeSeconds is tested first, so it is a timer task even if a signal has the same name,
    // and signalType then stays None.
    if (task.taskType == EDailyTaskType::PlayTimeSeconds) {
        task.eventType = EGameEventType::Timer;
    } else if (const auto signal = TableParser::ParseMemberExact<EGameEventSignalType>(text)) {
        task.eventType = EGameEventType::Signal;
        task.signalType = *signal;
    }
}

void ReadTaskParams(std::string_view text, DailyTaskVo& task) {
    // Entries are applied in the order they are returned, so if a name is repeated the later value
    // replaces the earlier one; names not listed here are ignored.
    for (const auto& [name, value] : TableParser::ParseParameters(text)) {
        if (name == "IsStaticLevel") {
            task.isStaticLevel = TableParser::ParseFlag(value);
        } else if (name == "TargetCount") {
            task.targetCount = TableParser::ParseWholeIn(value, 0, table_limits::kMaxAmount);
        } else if (name == "UnitLevelRange") {
            // Both bounds are required and anything after the second is ignored.
            // UnitLevelRange{3,7} stores 3 and 7, from which GetUnitLevel draws 3, 4, 5 or 6. The
            // range is used only when IsLevelRangeMode is also set.
            const auto bounds = TableParser::ParsePlainList(value, ',');
            if (bounds.size() < 2) throw CellFormatError("UnitLevelRange \"" + value + "\" is not min,max");
            task.unitLevelRangeMin = TableParser::ParseWholeIn(bounds[0], 0, table_limits::kMaxLevel);
            task.unitLevelRangeMax = TableParser::ParseWholeIn(bounds[1], 0, table_limits::kMaxLevel);
        } else if (name == "GoldReward") {
            task.goldReward = TableParser::ExponentialParseToLargeAmount(value);
        } else if (name == "IsLevelRangeMode") {
            task.isLevelRangeMode = TableParser::ParseFlag(value);
        } else if (name == "IncomeTimeGoldReward") {
            task.incomeTimeGoldReward = static_cast<int>(TableParser::ParseLongWholeIn(value, 0, table_limits::kMaxSeconds));
        } else if (name == "UnitLevel") {
            task.unitLevel = TableParser::ParseWholeIn(value, 0, table_limits::kMaxLevel);
        } else if (name == "TargetBigValue") {
            task.targetBigValue = TableParser::ExponentialParseToLargeAmount(value);
        } else if (name == "IsUnitIcon") {
            task.isUnitIcon = TableParser::ParseFlag(value);
        } else if (name == "CrystalReward") {
            task.crystalReward = TableParser::ParseWholeIn(value, 0, table_limits::kMaxAmount);
        }
    }
}

}  // namespace

int DailyTaskVo::GetUnitLevel(engine::IRandom& random) const {
    // Each call draws again, so a caller that needs one fixed level for a task must keep the
    // result.
    if (isLevelRangeMode) return random.Range(unitLevelRangeMin, unitLevelRangeMax);
    return unitLevel;
}

const DailyTaskVo* DailyTaskDatabase::GetTask(int id) const {
    for (const DailyTaskVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const DailyTaskVo* DailyTaskDatabase::GetRandomTask(engine::IRandom& random) const {
    if (data.empty()) {
        engine::log::Error("[DailyTasks] GetRandomTask: the table is empty");
        return nullptr;
    }
    // The upper bound is exclusive, so with 4 rows the index runs from 0 to 3. The draw ignores
    // the chance field, and the empty check above keeps the range from being empty.
    return &data[static_cast<std::size_t>(random.Range(0, static_cast<int>(data.size())))];
}

std::vector<DailyTaskVo> DailyTaskDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<DailyTaskVo>(worksheet, KeyColumn(), [](const auto& c, DailyTaskVo& row) {
        row.id = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "SpriteId") {
                row.spriteId = cell.text;
            } else if (cell.column == "TaskType") {
                ReadTaskType(cell.text, row);
            } else if (cell.column == "TaskParams") {
                ReadTaskParams(cell.text, row);
            } else if (cell.column == "Chance") {
                // This is a weight and not a percentage, so the rows need not add up to a set
                // total; a row with no value here keeps 0.5.
                row.chance = static_cast<float>(TableParser::ParseRealIn(cell.text, 0.0, table_limits::kMaxFactor));
            }
        });
    });
}

}  // namespace game
