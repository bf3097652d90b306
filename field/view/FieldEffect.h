#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine::render {
class SpriteRenderer;
}

namespace game {

// A one-shot picture that grows and fades where something happened on the
// field (a merge, a doll arriving), then removes itself.
class FieldEffect : public engine::Object {
public:
    struct Look {
        engine::render::SpriteRef sprite;
        engine::Color color{};
        float fromScale = 0.4f;
        float toScale = 1.6f;
        float seconds = 0.45f;
        int sortingOrder = 45;
    };

    explicit FieldEffect(Look look);

protected:
    void Awake() override;

private:
    Look look_;
};

}  // namespace game
