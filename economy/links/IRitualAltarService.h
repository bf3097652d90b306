#pragma once

namespace game {

// What the economy needs of the ritual altar: the god it raises.
class IRitualAltarService {
public:
    virtual ~IRitualAltarService() = default;

    // The altar's current goddess, counted from 0.
    virtual int IndexCurrentGodness() const = 0;
};

}  // namespace game
