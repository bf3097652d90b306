#pragma once

#include <optional>

namespace game {

// What decides whether a merge may call a spirit, and what the rewards
// depend on, from parts of the game the spirits do not own: tutorials, the
// artifact strip, the altar's order and the purchases.
class ISpiritConditions {
public:
    virtual ~ISpiritConditions() = default;

    // True while any tutorial runs: no spirit comes then.
    virtual bool SomeTutorialIsLaunched() const = 0;
    // True once the artifact strip is opened: spirits come only from then on.
    virtual bool IsUpgradeTableOpened() const = 0;
    // True once the altar tutorial is completed.
    virtual bool IsAltarTutorialCompleted() const = 0;
    // True when the player owns the first doll the altar's regular order asks for.
    virtual bool HasAltarOrderDoll() const = 0;
    // The in-app purchases made so far.
    virtual int InAppBoughtCount() const = 0;
};

}  // namespace game
