#pragma once

namespace game {

// What the economy needs of the evil spirits: the damage of one tap.
class IEvilSpiritService {
public:
    virtual ~IEvilSpiritService() = default;

    // The damage of one tap on a spirit before any booster.
    virtual float BaseDamageToSpirit() const = 0;
};

}  // namespace game
