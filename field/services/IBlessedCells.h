#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/enums/EMetaSkillType.h"
#include "engine/signal/Event.h"
#include "foundation/geometry/Int2.h"

namespace game {

// What the field needs of the gods' blessed cells: which god owns a grid
// coordinate, moving a blessing off a removed cell, and the report of a
// changed blessing that every cell listens to.
class IBlessedCells {
public:
    virtual ~IBlessedCells() = default;

    // The id of the first god whose blessed cells include the coordinate.
    virtual std::optional<std::string> GetCellOwner(Int2 cell) const = 0;
    // Without a god id: whether any god owns the coordinate; with one, whether that god does.
    virtual bool IsCellOwned(Int2 cell, std::optional<std::string_view> characterId = std::nullopt) const = 0;
    // The level of a skill on the cell; none when no god owns it.
    virtual std::optional<int> GetCellSkillLevel(Int2 cell, EMetaSkillType skill) const = 0;
    // Moves every god's blessing of `from` to `to`.
    virtual void MoveCell(Int2 from, Int2 to) = 0;
    // Reports the coordinate as changed.
    virtual void ForceUpdateCell(Int2 cell) = 0;
    // Raised with a coordinate whose blessing changed.
    virtual engine::Event<Int2>& CellChanged() = 0;
};

}  // namespace game
