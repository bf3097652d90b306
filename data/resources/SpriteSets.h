#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/resources/Image.h"
#include "data/tables/enums/ECellState.h"
#include "data/tables/enums/EMetaSkillType.h"
#include "data/tables/enums/ETableItemType.h"
#include "engine/core/Vec2.h"

namespace game {

// The sprites of a cell in each drawing state, for cells of one god ("Base"
// for cells no god owns). Images are named after the ECellState members.
struct CellTextures {
    std::vector<Image> cellImages;
    std::string id;

    // The sprite of the first image named after the state; null when there is none.
    engine::render::SpriteRef GetCellStateSprite(ECellState state) const;
};

// The pictures of one god: the body (named after the god), the head
// ("{god}Head"), one icon per skill ("{god}Skill{Type}") and the polaroids
// ("{god}Polaroid_01", ...).
struct CharacterTextures {
    std::vector<Image> characterImages;
    std::string id;
    // The shift the god view applies to its figure.
    engine::Vec2 offset;

    engine::render::SpriteRef GetCharacterSprite() const;
    // The first image with that name; when none, logs "{name} not found in
    // {id} textures!" and gives null.
    engine::render::SpriteRef GetSpriteFromId(std::string_view name) const;
    engine::render::SpriteRef GetHeadSprite() const;
    engine::render::SpriteRef GetSkillSprite(EMetaSkillType skill) const;
    // Polaroid `index`, from 0.
    engine::render::SpriteRef GetPolaroidSprite(int index) const;
    // The number of images whose id contains "{id}Polaroid_".
    int GetPaloroidNumber() const;
};

// The pictures of one artifact kind at each level ("Item{Type}_{level}").
struct TableItemTextures {
    ETableItemType tableItemType = ETableItemType::DemonicBook;
    std::vector<Image> itemTextures;
    int maxLevel = 0;

    virtual ~TableItemTextures() = default;
    // The picture of a level, capped at maxLevel; null when there is none.
    virtual engine::render::SpriteRef GetItemSprite(int level) const;
};

}  // namespace game
