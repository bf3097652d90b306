#pragma once

#include "economy/goods/IGameResource.h"

namespace game {

// Opens a god (counted from 0) and sets her level. A reward only: Has and
// Spend are not supported.
class OpenTheGoddessResource final : public IGameResource {
public:
    // The arrow sprite written after the level.
    static constexpr std::string_view GOLD_ARROW_UP = "<sprite=\"Gold_arrow_up\" index=0>";

    OpenTheGoddessResource(int indexOfGoddess, int goddessLevel)
        : IndexOfGoddess(indexOfGoddess), GoddessLevel(goddessLevel) {}

    bool Has(const GameResourceLinks& links) const override;
    // Opens the god, then sets her level.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The level, a line break, "lvl" and the arrow.
    std::string GetDescription(const GameResourceLinks& links) const override;
    // The god's own icon.
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "OpenTheGoddessResource"; }

    const int IndexOfGoddess;
    const int GoddessLevel;
};

}  // namespace game
