/*
 * Keeps named sprites in the order they were added and finds them by a checked index or by a scan
 * for the name, so a later sprite of the same name is reached only by index.
 */
#include "engine/render/SpriteAsset.h"

namespace engine::render {

void SpriteAsset::Add(std::string name, SpriteRef sprite) { entries_.push_back({std::move(name), std::move(sprite)}); }

SpriteRef SpriteAsset::ByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].sprite;
}

SpriteRef SpriteAsset::ByName(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.sprite;
    }
    return nullptr;
}

}  // namespace engine::render
