#pragma once

#include <string>
#include <utility>

#include "engine/render/Sprite.h"

namespace game {

// A sprite named by its catalogue id; `sprite` is the drawn picture once the
// registry's sprites are attached, null before.
struct SpriteSlot {
    std::string id;
    engine::render::SpriteRef sprite;
};

// A sprite under a text id.
struct Image {
    std::string id;
    SpriteSlot sprite;
};

// A sprite under an enumeration member.
template <class TId>
struct EnumImage {
    TId id{};
    SpriteSlot sprite;
};

// An object template under a text id.
template <class T>
struct TemplateResource {
    T data{};
    std::string id;
};

// Any asset under a text id.
template <class T>
struct Resource {
    T data{};
    std::string id;

    Resource() = default;
    Resource(T value, std::string resourceId) : data(std::move(value)), id(std::move(resourceId)) {}
};

// An effect of the magic ball under its id.
struct MagicBallVFX {
    std::string id;
    SpriteSlot effect;

    MagicBallVFX() = default;
    MagicBallVFX(std::string effectId, SpriteSlot effectTemplate)
        : id(std::move(effectId)), effect(std::move(effectTemplate)) {}
};

}  // namespace game
