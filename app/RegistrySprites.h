#pragma once

#include "data/resources/ResourceDatabase.h"

namespace engine::art {
class SpriteLibrary;
}

namespace app {

// Turns a sprite id that the registries name into a picture of the
// generated art: the art's picture of the same id first, then the doll
// images ("doll.07" is the art's "Doll-07"); null for an id the art does not
// draw. The art must outlive the resolver.
game::SpriteResolver RegistrySpriteResolver(const engine::art::SpriteLibrary& art);

}  // namespace app
