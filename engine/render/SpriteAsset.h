#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The sprites a rich text can show inline, reached by index
// ("<sprite index=0>") or by name ("<sprite name=status_icon_gold>"). Names
// are looked up in stored order, the first exact match winning.
class SpriteAsset {
public:
    explicit SpriteAsset(std::string name = "Default") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Appends a sprite under a name; its index is its position in the list.
    void Add(std::string name, SpriteRef sprite);
    // The sprite at an index, or null.
    SpriteRef ByIndex(int index) const;
    // The first sprite of that name, or null.
    SpriteRef ByName(std::string_view name) const;
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::string name;
        SpriteRef sprite;
    };
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace engine::render
