#pragma once

namespace game {

// What the altar's windows ask of the tutorials: whether the light tutorial
// that introduces the altar and the altar tutorial itself are completed.
class IAltarTutorial {
public:
    virtual ~IAltarTutorial() = default;
    // The light tutorial "preAltar".
    virtual bool IsPreAltarCompleted() const = 0;
    // The tutorial of type Altar.
    virtual bool IsAltarCompleted() const = 0;
};

// The altar's tutorials taken as done: the strip shows from the start, both
// order previews show and every missing good can be bought.
class CompletedAltarTutorial final : public IAltarTutorial {
public:
    bool IsPreAltarCompleted() const override { return true; }
    bool IsAltarCompleted() const override { return true; }
};

}  // namespace game
