/*
 * Finds sprites in a set by building the image name that the set's naming scheme expects and
 * searching the image list for it. The search is linear, exact and case-sensitive, and the first
 * match wins. Lookups through GetSpriteFromId log a missing name, while the others return null
 * silently.
 */
#include "data/resources/SpriteSets.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {
const Image* FindImage(const std::vector<Image>& images, std::string_view id) {
    for (const Image& image : images) {
        if (image.id == id) return &image;
    }
    return nullptr;
}
}  // namespace

engine::render::SpriteRef CellTextures::GetCellStateSprite(ECellState state) const {
    const Image* image = FindImage(cellImages, EnumUtils<ECellState>::NameOf(state));
    return image != nullptr ? image->sprite.sprite : nullptr;
}

engine::render::SpriteRef CharacterTextures::GetCharacterSprite() const {
    // The body's image carries the bare id of the set, with no suffix.
    const Image* image = FindImage(characterImages, id);
    return image != nullptr ? image->sprite.sprite : nullptr;
}

engine::render::SpriteRef CharacterTextures::GetSpriteFromId(std::string_view name) const {
    const Image* image = FindImage(characterImages, name);
    if (image == nullptr) {
        engine::log::Error(std::string(name) + " not found in " + id + " textures!");
        return nullptr;
    }
    return image->sprite.sprite;
}

engine::render::SpriteRef CharacterTextures::GetHeadSprite() const { return GetSpriteFromId(id + "Head"); }

engine::render::SpriteRef CharacterTextures::GetSkillSprite(EMetaSkillType skill) const {
    return GetSpriteFromId(engine::text::Format("{0}Skill{1}", id, EnumUtils<EMetaSkillType>::NameOf(skill)));
}

engine::render::SpriteRef CharacterTextures::GetPolaroidSprite(int index) const {
    // Names count from 01 with at least two digits: for a set with id "A", index 0 gives
    // "APolaroid_01" and index 9 gives "APolaroid_10".
    return GetSpriteFromId(engine::text::Format("{0}Polaroid_{1:00}", id, index + 1));
}

int CharacterTextures::GetPaloroidNumber() const {
    const std::string marker = id + "Polaroid_";
    return static_cast<int>(
        std::count_if(characterImages.begin(), characterImages.end(),
                      [&marker](const Image& image) { return image.id.find(marker) != std::string::npos; }));
}

engine::render::SpriteRef TableItemTextures::GetItemSprite(int level) const {
    // Levels past the last picture reuse it: with maxLevel 9, level 12 looks for the name ending
    // in "_9". There is no lower bound, so a level below the first picture finds nothing and gives
    // null.
    const int capped = std::min(level, maxLevel);
    const std::string name =
        engine::text::Format("Item{0}_{1}", EnumUtils<ETableItemType>::NameOf(tableItemType), capped);
    const Image* image = FindImage(itemTextures, name);
    return image != nullptr ? image->sprite.sprite : nullptr;
}

}  // namespace game
