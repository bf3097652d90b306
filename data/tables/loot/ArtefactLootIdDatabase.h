#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/ELootIdType.h"
#include "data/tables/enums/ETableItemType.h"

namespace game {

// Which loot ids fill each artifact's three slots (worksheet
// "ArtefactLootId", key "Artefact" holding an artifact's member name;
// columns "x_id", "y_id" and "z_id", a blank cell leaving its slot out). A
// row whose key names no artifact is skipped.
class ArtefactLootIdDatabase final
    : public AbstractDatabase<std::map<ETableItemType, std::map<ELootIdType, std::string>>> {
public:
    std::string AssociatedWorksheet() const override { return "ArtefactLootId"; }
    std::string KeyColumn() const override { return "Artefact"; }
    std::vector<std::string> KnownColumns() const override { return {"Artefact", "x_id", "y_id", "z_id"}; }

    // A copy of the artifact's slot -> loot id map; none (logged) without a row.
    std::optional<std::map<ELootIdType, std::string>> GetLootIdDictionary(ETableItemType type) const;
    // One slot's loot id; none, with a logged error, when the slot is missing.
    std::optional<std::string> GetLootId(ETableItemType type, ELootIdType slot) const;
    // Whether the artifact has a row; logs "Incorrect "tableItemType"" when not.
    bool IsDataContainsTableItemType(ETableItemType type) const;

protected:
    std::map<ETableItemType, std::map<ELootIdType, std::string>> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
