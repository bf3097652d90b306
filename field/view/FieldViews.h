#pragma once

#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "field/services/IFieldViews.h"

namespace game {

// The pictures of the field, drawn with the game's generated art: a view
// object is put under each room, cell, doll and the swipe trail as they are
// made. The registry, when given, sizes each doll by its template.
class FieldViews final : public IFieldViews {
public:
    explicit FieldViews(const engine::art::SpriteLibrary& art, const ResourceDatabase* resources = nullptr);

    void AttachRoomView(GridRoomController& room) override;
    void AttachCellView(CellController& cell) override;
    void AttachUnitView(UnitController& unit) override;
    void AttachTrailView(SwipeTrailController& trail) override;

private:
    const engine::art::SpriteLibrary* art_;
    const ResourceDatabase* resources_;
};

}  // namespace game
