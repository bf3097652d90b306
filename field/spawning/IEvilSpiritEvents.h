#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/signal/Event.h"

namespace game {

// How the spirit on the spawn button looks: its picture, the fire under a
// boss, the particle of its tap effect and the look of its dissolving end.
// Any part may be none; the button then draws its own stand-in.
struct EvilSpiritLook {
    engine::render::SpriteRef sprite;
    engine::render::SpriteRef fire;
    engine::render::SpriteRef tapParticles;
    engine::render::MaterialRef dissolve;
};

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
    // The look of the spirit up (read when it comes); none by default.
    virtual EvilSpiritLook CurrentSpiritLook() const { return {}; }
};

}  // namespace game
