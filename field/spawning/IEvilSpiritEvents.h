#pragma once

#include "engine/core/Vec2.h"
#include "engine/signal/Event.h"

namespace game {

// The evil spirit as the spawn button sees it: a spirit comes and sits on
// the button (a boss or not), loses health and goes. The evil-spirit
// service implements it and listens to the button's OnEvilSpiritTaped.
class IEvilSpiritEvents {
public:
    virtual ~IEvilSpiritEvents() = default;
    // A spirit came; true for a boss.
    virtual engine::Event<bool>& SpiritSpawned() = 0;
    // The spirit went (defeated, replaced or reset).
    virtual engine::Event<>& SpiritDestroyed() = 0;
    // The spirit's health as a share of its maximum (0 to 1), and the maximum.
    virtual engine::Event<float, float>& SpiritHealthChanged() = 0;
};

}  // namespace game
