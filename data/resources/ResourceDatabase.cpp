/*
 * Answers lookups by id, level or enum member with linear scans over the registry's lists, and
 * attaches pictures to their sprite slots. One walk, ForEachSpriteSlot, reaches the slots for both
 * reading and attaching, so a new list with sprites has to be added there. Until AttachSprites has
 * run, a lookup can find its entry and still return a null picture. Template and set lookups
 * return pointers or references into the lists, which stop being valid once those lists are
 * reloaded or resized.
 */
#include "data/resources/ResourceDatabase.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {

// The quiet search: a miss gives null with no log line, leaving the caller to decide whether it is
// an error.
template <class T>
const T* FindById(const std::vector<T>& entries, std::string_view id) {
    for (const T& entry : entries) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

engine::render::SpriteRef SpriteOf(const Image* image) { return image != nullptr ? image->sprite.sprite : nullptr; }

}  // namespace

void ResourceDatabase::ForEachSpriteSlot(const std::function<void(SpriteSlot&)>& f) {
    for (auto& room : roomTemplates) {
        RoomTemplate& t = room.data;
        // Room templates hold their pictures as separate fields, so each one is listed by address.
        // A slot left out of this list would never get its picture from AttachSprites.
        for (SpriteSlot* slot : {&t.background, &t.boxSprite, &t.specialBoxSprite, &t.giftBoxSprite, &t.blueBoxSprite,
                                 &t.energyChestSprite, &t.starterChestSprite, &t.lootChestSprite,
                                 &t.artifactChestSprite, &t.fastGrowthChestSprite}) {
            f(*slot);
        }
    }
    for (auto& unit : unitTemplates) f(unit.data.sprite);
    for (auto& figure : animatedCharacters) {
        f(figure.data.body);
        f(figure.data.head);
    }
    for (auto& group : guideTemplates) {
        for (SpriteSlot& page : group.data.pages) f(page);
    }
    for (std::vector<Image>* images :
         {&unitImages, &bonusImages, &altarUpgradeIcons, &boosterOfferImages, &dailyTaskRewardImages}) {
        for (Image& image : *images) f(image.sprite);
    }
    for (auto& frame : cardFrames) f(frame.sprite);
    for (auto& good : IAPOfferGoodSprites) f(good.sprite);
    for (auto& set : cellTextures) {
        for (Image& image : set.cellImages) f(image.sprite);
    }
    for (auto& set : characterTextures) {
        for (Image& image : set.characterImages) f(image.sprite);
    }
    for (auto& set : tableItemTextures) {
        for (Image& image : set.itemTextures) f(image.sprite);
    }
    // A single set rather than a list of sets, hence one loop where the sets above need two.
    for (Image& image : emptyMagicBall.itemTextures) f(image.sprite);
    for (auto& effect : magicBallVFX) f(effect.effect);
}

void ResourceDatabase::ForEachSpriteSlot(const std::function<void(const SpriteSlot&)>& f) const {
    // The cast lets the const overload reuse the mutable walk instead of repeating it. The wrapper
    // passes each slot on as const, so the callback cannot change the registry through it.
    const_cast<ResourceDatabase*>(this)->ForEachSpriteSlot([&f](SpriteSlot& slot) { f(slot); });
}

void ResourceDatabase::AttachSprites(const SpriteResolver& resolve) {
    // Taking the slot by mutable reference selects the non-const overload. The id is kept, so a
    // second call with another resolver replaces the pictures.
    ForEachSpriteSlot([&resolve](SpriteSlot& slot) { slot.sprite = resolve(slot.id); });
}

// Levels count from 0 and ids from 1, padded to two digits: level 0 gives "Doll-01" and level 11
// gives "Doll-12".
std::string ResourceDatabase::ConvertUnitLevelToId(int level) { return engine::text::Format("Doll-{0:00}", level + 1); }

namespace {
// Returns the entry's data rather than the entry itself, and logs a miss. The what argument only
// words that message.
template <class T>
const T* TemplateOf(const std::vector<TemplateResource<T>>& list, std::string_view id, const char* what) {
    for (const auto& entry : list) {
        if (entry.id == id) return &entry.data;
    }
    engine::log::Error(std::string("[ResourceDatabase] no ") + what + " \"" + std::string(id) + "\"");
    return nullptr;
}

engine::render::SpriteRef ImageOf(const std::vector<Image>& list, std::string_view id, const char* what) {
    const Image* image = FindById(list, id);
    // Only a missing entry is logged. An image that exists but has no picture attached also ends
    // in null, silently.
    if (image == nullptr)
        engine::log::Error(std::string("[ResourceDatabase] no ") + what + " \"" + std::string(id) + "\"");
    return SpriteOf(image);
}
}  // namespace

const RoomTemplate* ResourceDatabase::GetRoomById(std::string_view roomId) const {
    return TemplateOf(roomTemplates, roomId, "room template");
}

const UnitTemplate* ResourceDatabase::GetUnitById(std::string_view id) const {
    return TemplateOf(unitTemplates, id, "doll template");
}

const AnimatedCharacterTemplate* ResourceDatabase::GetAnimatedCharacterById(std::string_view id) const {
    return TemplateOf(animatedCharacters, id, "god figure");
}

bool ResourceDatabase::TryGetAnimatedCharacter(std::string_view id, const AnimatedCharacterTemplate*& figure) const {
    // Cleared before the search so that a miss cannot leave the caller with a pointer from an
    // earlier call.
    figure = nullptr;
    for (const auto& entry : animatedCharacters) {
        if (entry.id == id) {
            figure = &entry.data;
            return true;
        }
    }
    return false;
}

engine::render::SpriteRef ResourceDatabase::GetUnitImageById(std::string_view id) const {
    return ImageOf(unitImages, id, "doll image");
}

engine::render::SpriteRef ResourceDatabase::GetUnitImageByLevel(int level) const {
    // The level is counted from 0, so 4 looks up "Doll-05"; a level without an image is logged
    // under that id.
    return GetUnitImageById(ConvertUnitLevelToId(level));
}

engine::render::SpriteRef ResourceDatabase::GetBoosterOfferImageById(std::string_view id) const {
    return ImageOf(boosterOfferImages, id, "booster offer image");
}

engine::render::SpriteRef ResourceDatabase::GetBonusImage(std::string_view id) const {
    return ImageOf(bonusImages, id, "bonus image");
}

engine::render::SpriteRef ResourceDatabase::GetIAPOfferGoodSprite(EGoodName goodName) const {
    for (const auto& entry : IAPOfferGoodSprites) {
        if (entry.id == goodName) return entry.sprite.sprite;
    }
    engine::log::Error("[ResourceDatabase] no good sprite \"" + std::string(EnumUtils<EGoodName>::NameOf(goodName)) +
                       "\"");
    return nullptr;
}

engine::render::SpriteRef ResourceDatabase::GetCardFramesSpritesById(ECardFrameType frame) const {
    for (const auto& entry : cardFrames) {
        if (entry.id == frame) return entry.sprite.sprite;
    }
    engine::log::Error("[ResourceDatabase] no card frame \"" + std::string(EnumUtils<ECardFrameType>::NameOf(frame)) +
                       "\"");
    return nullptr;
}

engine::render::SpriteRef ResourceDatabase::GetAltarUpgradeIcon(std::string_view spriteName) const {
    return ImageOf(altarUpgradeIcons, spriteName, "altar upgrade icon");
}

const GuideGroupTemplate* ResourceDatabase::GetGuideGroup(std::string_view groupName) const {
    return TemplateOf(guideTemplates, groupName, "guide group");
}

std::vector<engine::render::SpriteRef> ResourceDatabase::GetUnitSpritesByIds(
    const std::vector<std::string>& unitIds) const {
    std::vector<engine::render::SpriteRef> sprites;
    // The outer loop runs over the images, so the result does not line up with unitIds. An id
    // given twice adds no second sprite, an unknown id is skipped without a log line, and a
    // matching image with no picture yet contributes a null.
    for (const Image& image : unitImages) {
        if (std::find(unitIds.begin(), unitIds.end(), image.id) != unitIds.end())
            sprites.push_back(image.sprite.sprite);
    }
    return sprites;
}

std::vector<engine::render::SpriteRef> ResourceDatabase::GetUnitSpritesByLevels(const std::vector<int>& levels) const {
    std::vector<std::string> ids;
    ids.reserve(levels.size());
    // Levels {3, 0, 3} become "Doll-04", "Doll-01", "Doll-04"; the sprites still come back in
    // image order, with the repeat ignored.
    for (int level : levels) ids.push_back(ConvertUnitLevelToId(level));
    return GetUnitSpritesByIds(ids);
}

engine::render::SpriteRef ResourceDatabase::GetDailyTaskRewardSpriteById(std::string_view id) const {
    return ImageOf(dailyTaskRewardImages, id, "daily task reward image");
}

const CellTextures* ResourceDatabase::GetCellTexturesById(std::optional<std::string_view> characterId) const {
    // "Base" stands in only when no id is passed. An id that has no set gives null without falling
    // back to "Base", and nothing is logged.
    return FindById(cellTextures, characterId ? *characterId : std::string_view("Base"));
}

const CharacterTextures* ResourceDatabase::GetCharacterTexturesById(std::string_view characterId) const {
    return FindById(characterTextures, characterId);
}

const TableItemTextures& ResourceDatabase::GetTableItemTextures(ETableItemType type) const {
    for (const TableItemTextures& set : tableItemTextures) {
        if (set.tableItemType == type) return set;
    }
    // Static so that the returned reference stays valid after the call; every kind without a set
    // shares this one object.
    static const TableItemTextures empty;
    return empty;
}

engine::render::SpriteRef ResourceDatabase::GetEmptyMagicBallSprite(int artifactLevel) const {
    return emptyMagicBall.GetItemSprite(artifactLevel);
}

const SpriteSlot* ResourceDatabase::GetMagicBallVFX(std::string_view id) const {
    for (const MagicBallVFX& effect : magicBallVFX) {
        // Gives the slot, not its picture, so a non-null result can still hold a null sprite
        // before attaching.
        if (effect.id == id) return &effect.effect;
    }
    engine::log::Error("MagicBallVFX with id: \"" + std::string(id) + "\" is not exist.");
    return nullptr;
}

}  // namespace game
