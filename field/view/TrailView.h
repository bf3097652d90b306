#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Object.h"

namespace game {

// The glow under a finger that sweeps the field; it shows while the trail is on.
class TrailView : public engine::Object {
public:
    explicit TrailView(const engine::art::SpriteLibrary& art);

protected:
    void Awake() override;

private:
    const engine::art::SpriteLibrary* art_;
};

}  // namespace game
