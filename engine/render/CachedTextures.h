#pragma once

#include <SDL.h>

namespace engine::render {

// Destroys and forgets the cached textures of a map (its values hold a
// `texture`) whose entry `drop` answers true for.
template <class Map, class Drop>
void DropCachedTextures(Map& cache, Drop drop) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (drop(*it)) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
