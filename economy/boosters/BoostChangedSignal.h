#pragma once

namespace game {

class Booster;

// A booster was added, removed or restored. The booster pointer is valid
// while the signal is delivered.
class BoostChangedSignal {
public:
    BoostChangedSignal(const ::game::Booster* booster, bool isBoosted) : booster_(booster), isBoosted_(isBoosted) {}

    [[nodiscard]] const ::game::Booster* Booster() const { return booster_; }
    [[nodiscard]] bool IsBoosted() const { return isBoosted_; }

private:
    const ::game::Booster* booster_;
    bool isBoosted_;
};

}  // namespace game
