#pragma once

namespace game {

// What the scheduler reads of the game around it: whether windows are open,
// whether a tutorial runs, and how long the player has not touched the screen.
class IOfferSurroundings {
public:
    virtual ~IOfferSurroundings() = default;

    virtual bool IsAnyWindowOpened() const = 0;
    // The god card book is open.
    virtual bool IsGodBookOpened() const = 0;
    virtual bool SomeTutorialIsLaunched() const = 0;
    // Seconds since the player's last input.
    virtual float PlayerInactivityTime() const = 0;
};

}  // namespace game
