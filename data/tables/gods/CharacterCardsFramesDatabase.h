#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/ECardFrameType.h"
#include "foundation/collections/HashMap.h"

namespace game {

// The god level from which a god's card wears each frame (worksheet
// "LevelCharacterAndHimCardFrame", key "Card frame"). A row with a missing
// or negative level, or the frame None, logs "Couldn't collect the data!"
// and is kept; a frame named twice, or a name that is not a frame, fails the import.
class CharacterCardsFramesDatabase final : public AbstractDatabase<HashMap<ECardFrameType, int>> {
public:
    std::string AssociatedWorksheet() const override { return "LevelCharacterAndHimCardFrame"; }
    std::string KeyColumn() const override { return "Card frame"; }
    std::vector<std::string> KnownColumns() const override { return {"Card frame", "Starting from the level"}; }

protected:
    HashMap<ECardFrameType, int> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
