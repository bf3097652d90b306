#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/resources/Image.h"
#include "data/resources/SpriteSets.h"
#include "data/resources/Templates.h"
#include "data/tables/enums/ECardFrameType.h"
#include "data/tables/enums/EGoodName.h"
#include "data/tables/enums/ETableItemType.h"

namespace game {

// Turns a sprite's catalogue id into the drawn picture (null when unknown).
using SpriteResolver = std::function<engine::render::SpriteRef(std::string_view spriteId)>;

// The registry of room and doll templates, god figures, guide pages and the
// game's pictures, looked up by id: every lookup takes the first entry, in
// stored order, whose key equals the argument exactly. The lists are read
// from the registry worksheets and then only read.
class ResourceDatabase {
public:
    std::vector<TemplateResource<RoomTemplate>> roomTemplates;
    std::vector<TemplateResource<UnitTemplate>> unitTemplates;
    std::vector<TemplateResource<AnimatedCharacterTemplate>> animatedCharacters;
    std::vector<Image> unitImages;
    std::vector<Image> bonusImages;
    std::vector<Image> altarUpgradeIcons;
    std::vector<Image> boosterOfferImages;
    std::vector<EnumImage<ECardFrameType>> cardFrames;
    std::vector<CellTextures> cellTextures;
    std::vector<Image> dailyTaskRewardImages;
    std::vector<EnumImage<EGoodName>> IAPOfferGoodSprites;
    std::vector<CharacterTextures> characterTextures;
    std::vector<TableItemTextures> tableItemTextures;
    TableItemTextures emptyMagicBall;
    std::vector<MagicBallVFX> magicBallVFX;
    std::vector<TemplateResource<GuideGroupTemplate>> guideTemplates;

    // Reads every registry worksheet of the folder ("<folder>/<worksheet>.csv").
    // A worksheet that is missing or malformed leaves its list as it was;
    // every problem is logged and returned as a message naming the file and cell.
    std::vector<std::string> Import(const std::filesystem::path& folder);

    // Fills in the picture of every sprite slot from its catalogue id.
    void AttachSprites(const SpriteResolver& resolve);
    // Calls f(slot) for every sprite slot of the registry.
    void ForEachSpriteSlot(const std::function<void(SpriteSlot&)>& f);
    void ForEachSpriteSlot(const std::function<void(const SpriteSlot&)>& f) const;

    // The doll id of a field level (from 0): "Doll-{0:00}" with level + 1.
    static std::string ConvertUnitLevelToId(int level);

    // Lookups whose miss is a data fault log an error and give null.
    const RoomTemplate* GetRoomById(std::string_view roomId) const;
    const UnitTemplate* GetUnitById(std::string_view id) const;
    const AnimatedCharacterTemplate* GetAnimatedCharacterById(std::string_view id) const;
    // Quietly: false and null when no figure has that god id.
    bool TryGetAnimatedCharacter(std::string_view id, const AnimatedCharacterTemplate*& figure) const;
    engine::render::SpriteRef GetUnitImageById(std::string_view id) const;
    engine::render::SpriteRef GetUnitImageByLevel(int level) const;
    engine::render::SpriteRef GetBoosterOfferImageById(std::string_view id) const;
    const std::vector<Image>& BoosterOfferImages() const { return boosterOfferImages; }
    engine::render::SpriteRef GetBonusImage(std::string_view id) const;
    engine::render::SpriteRef GetIAPOfferGoodSprite(EGoodName goodName) const;
    engine::render::SpriteRef GetCardFramesSpritesById(ECardFrameType frame) const;
    engine::render::SpriteRef GetAltarUpgradeIcon(std::string_view spriteName) const;
    const GuideGroupTemplate* GetGuideGroup(std::string_view groupName) const;
    // The sprites of every doll image whose id is among unitIds, in the
    // order of the images.
    std::vector<engine::render::SpriteRef> GetUnitSpritesByIds(const std::vector<std::string>& unitIds) const;
    std::vector<engine::render::SpriteRef> GetUnitSpritesByLevels(const std::vector<int>& levels) const;
    engine::render::SpriteRef GetDailyTaskRewardSpriteById(std::string_view id) const;
    // The set of a god, or the set "Base" when no god is given; null when none.
    const CellTextures* GetCellTexturesById(std::optional<std::string_view> characterId) const;
    const CharacterTextures* GetCharacterTexturesById(std::string_view characterId) const;
    // The set of an artifact kind; for a kind without one an empty set
    // (DemonicBook, no images, maxLevel 0).
    const TableItemTextures& GetTableItemTextures(ETableItemType type) const;
    engine::render::SpriteRef GetEmptyMagicBallSprite(int artifactLevel) const;
    // The effect; when none has the id, logs "MagicBallVFX with id: \"{id}\"
    // is not exist." and gives null.
    const SpriteSlot* GetMagicBallVFX(std::string_view id) const;
};

}  // namespace game
