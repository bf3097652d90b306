/*
 * Looks up a registry's sprite id in the art as it stands and, failing that, reads it as a doll id
 * and tries that level's picture.
 */
#include "app/RegistrySprites.h"

#include "engine/art/SpriteLibrary.h"
#include "field/art/DollArt.h"

#include <charconv>

namespace app {
namespace {

constexpr std::string_view kDollPrefix = "doll.";

// The shown level of a catalogue doll id ("doll.07" is 7), or 0.
int DollLevel(std::string_view id) {
    if (id.substr(0, kDollPrefix.size()) != kDollPrefix) return 0;
    const std::string_view digits = id.substr(kDollPrefix.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole rest must be a number above zero: "doll.07" gives 7, while "doll.", "doll.7a" and
    // "doll.0" all give 0.
    return error == std::errc() && end == digits.data() + digits.size() && level > 0 ? level : 0;
}

}  // namespace

game::SpriteResolver RegistrySpriteResolver(const engine::art::SpriteLibrary& art) {
    const engine::art::SpriteLibrary* library = &art;
    return [library](std::string_view id) -> engine::render::SpriteRef {
        if (engine::render::SpriteRef own = library->Find(id)) return own;
        if (const int level = DollLevel(id); level > 0) return library->Find(game::art::DollSpriteId(level));
        return nullptr;
    };
}

}  // namespace app
