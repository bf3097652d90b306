#pragma once

namespace game {

// What the bottom bar asks the tutorials at load: whether the tutorials
// that unlock the book and the shop buttons are completed.
class IBottomBarTutorials {
public:
    virtual ~IBottomBarTutorials() = default;
    // The light tutorial "preAltar".
    virtual bool IsPreAltarCompleted() const = 0;
    // The altar tutorial.
    virtual bool IsAltarCompleted() const = 0;
    // The doll-shop tutorial.
    virtual bool IsBuyUnitCompleted() const = 0;
};

}  // namespace game
