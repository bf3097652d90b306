/*
 * Turns the loot-id worksheet into a map of slot maps and answers lookups against it. Both getters
 * ask IsDataContainsTableItemType first, so an absent artifact is logged there and comes back as
 * nullopt, while an absent slot of a present artifact is logged by GetLootId itself.
 */
#include "data/tables/loot/ArtefactLootIdDatabase.h"

#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

bool ArtefactLootIdDatabase::IsDataContainsTableItemType(ETableItemType type) const {
    if (data.contains(type)) return true;
    engine::log::Error("Incorrect \"tableItemType\": \"" + std::string(EnumUtils<ETableItemType>::NameOf(type)) +
                       "\"");
    return false;
}

std::optional<std::map<ELootIdType, std::string>> ArtefactLootIdDatabase::GetLootIdDictionary(
    ETableItemType type) const {
    if (!IsDataContainsTableItemType(type)) return std::nullopt;
    return data.at(type);
}

std::optional<std::string> ArtefactLootIdDatabase::GetLootId(ETableItemType type, ELootIdType slot) const {
    if (!IsDataContainsTableItemType(type)) return std::nullopt;
    const auto& slots = data.at(type);
    const auto found = slots.find(slot);
    if (found == slots.end()) {
        engine::log::Error("Incorrect \"lootIdType\": \"" + std::string(EnumUtils<ELootIdType>::NameOf(slot)) + "\"");
        return std::nullopt;
    }
    return found->second;
}

std::map<ETableItemType, std::map<ELootIdType, std::string>> ArtefactLootIdDatabase::Parse(
    const Worksheet& worksheet) {
    using Table = std::map<ETableItemType, std::map<ELootIdType, std::string>>;
    TableParseContext<Table> context;
    context.ss = &worksheet;
    context.init = [](auto& c) { c.value.clear(); };
    context.parseRow = [](auto& c) {
        const auto type = TableParser::ParseMemberExact<ETableItemType>(c.cell->text, true);
        // A key that reads as NullObject is dropped like an unreadable one, so no lookup finds a
        // row under it.
        if (!type || *type == ETableItemType::NullObject) return;
        std::map<ELootIdType, std::string> slots;
        ReadRowCells(c, [&slots](const WorksheetCell& cell) {
            // A blank cell adds no key, so GetLootId reports the slot as missing instead of
            // returning an empty id.
            if (cell.text.empty()) return;
            if (cell.column == "x_id") {
                slots[ELootIdType::X] = cell.text;
            } else if (cell.column == "y_id") {
                slots[ELootIdType::Y] = cell.text;
            } else if (cell.column == "z_id") {
                slots[ELootIdType::Z] = cell.text;
            }
        });
        // A second row for the same artifact replaces the whole map of the first: x_id in one and
        // z_id in the next leave only Z. A row with blank slots stores an empty map, so its
        // artifact still counts as present.
        c.value[*type] = std::move(slots);
    };
    return TableParser::ParseTable(context, KeyColumn());
}

}  // namespace game
