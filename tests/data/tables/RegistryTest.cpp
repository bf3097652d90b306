/*
 * Checks how ResourceDatabase forms ids and finds sprites, texture sets and effects by them.
 * Registry imports the fixture folder and then attaches sprites named after the ids they were
 * requested for, which lets Name compare a picture as plain text. Tests that need a registry build
 * their own, so one of them can add entries or repeat an import without disturbing the others.
 */
#include "data/resources/ResourceDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/log/Log.h"

namespace game {
namespace {

std::filesystem::path Folder() { return std::filesystem::path(POPPET_TEST_DATA_DIR) / "registries"; }

// A registry of the fixture folder whose sprites are named after their ids.
ResourceDatabase Registry() {
    ResourceDatabase registry;
    engine::log::Capture quiet;  // the fixture leaves out the sheets these tests do not need
    registry.Import(Folder());
    // Runs after the import because sprites are requested by the ids in the imported lists; before
    // it there would be nothing to attach to.
    registry.AttachSprites([](std::string_view id) {
        auto sprite = std::make_shared<engine::render::Sprite>();
        sprite->name = std::string(id);
        return engine::render::SpriteRef(sprite);
    });
    return registry;
}

// An empty reference becomes "(none)", so a missing sprite shows up as a readable mismatch instead
// of a null dereference.
std::string Name(const engine::render::SpriteRef& sprite) { return sprite ? sprite->name : "(none)"; }

TEST(ResourceDatabase, DollIdsAreTheOneBasedLevelWithTwoDigits) {
    const struct {
        // Levels count from zero and ids from one: 8 becomes 9 and is padded to "09". Two digits
        // are a minimum, not a cut, so 99 gives "Doll-100".
        int level;
        const char* id;
    } cases[] = {{0, "Doll-01"}, {8, "Doll-09"}, {11, "Doll-12"}, {44, "Doll-45"}, {99, "Doll-100"}};
    for (const auto& c : cases) EXPECT_EQ(ResourceDatabase::ConvertUnitLevelToId(c.level), c.id);
}

TEST(ResourceDatabase, SpriteSetsNameTheirImagesByIdForms) {
    const ResourceDatabase registry = Registry();
    ASSERT_NE(registry.GetCellTexturesById(std::nullopt), nullptr);
    // Asking without an id yields the base set, but an unknown id such as "Velora" yields null and
    // does not fall back to it.
    EXPECT_EQ(registry.GetCellTexturesById(std::nullopt)->id, "Base");
    EXPECT_EQ(Name(registry.GetCellTexturesById("Nyxa")->GetCellStateSprite(ECellState::MainSelect)),
              "nyxa.mainselect");
    EXPECT_EQ(registry.GetCellTexturesById("Velora"), nullptr);

    const CharacterTextures* nyxa = registry.GetCharacterTexturesById("Nyxa");
    ASSERT_NE(nyxa, nullptr);
    EXPECT_EQ(nyxa->offset, engine::Vec2(0.5f, -1.0f));
    EXPECT_EQ(Name(nyxa->GetCharacterSprite()), "nyxa.body");
    EXPECT_EQ(Name(nyxa->GetHeadSprite()), "nyxa.head");
    EXPECT_EQ(Name(nyxa->GetSkillSprite(EMetaSkillType::Influence)), "skill.influence");
    EXPECT_EQ(Name(nyxa->GetPolaroidSprite(0)), "nyxa.photo.1");
    EXPECT_EQ(nyxa->GetPaloroidNumber(), 2);
    engine::log::Capture capture;
    // Polaroid indexes start at zero while their names start at one. With two photos, index 2 is
    // the first one past the end, and the error therefore names number 03.
    EXPECT_EQ(nyxa->GetPolaroidSprite(2), nullptr);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"NyxaPolaroid_03 not found in Nyxa textures!"});
}

TEST(ResourceDatabase, ArtifactPicturesAreCappedAtTheSetsMaximumLevel) {
    const ResourceDatabase registry = Registry();
    const TableItemTextures& book = registry.GetTableItemTextures(ETableItemType::DemonicBook);
    // Level 12 is lowered to the set's maximum of 10. Level 5 is within the range but has no
    // picture, and the result is null instead of the nearest one.
    EXPECT_EQ(Name(book.GetItemSprite(12)), "book.10");
    EXPECT_EQ(Name(book.GetItemSprite(0)), "book.0");
    EXPECT_EQ(book.GetItemSprite(5), nullptr);
    // The result is a reference, so an absent set comes back as an empty one. Its type reads
    // DemonicBook, not the type asked for, so only the empty itemTextures reveals that nothing was
    // found.
    const TableItemTextures& missing = registry.GetTableItemTextures(ETableItemType::AlchemySet);
    EXPECT_EQ(missing.tableItemType, ETableItemType::DemonicBook);
    EXPECT_EQ(missing.maxLevel, 0);
    EXPECT_TRUE(missing.itemTextures.empty());
    EXPECT_EQ(Name(registry.GetEmptyMagicBallSprite(7)), "ball.empty.2");
}

TEST(ResourceDatabase, LookupsTakeTheFirstMatchInStoredOrder) {
    ResourceDatabase registry = Registry();
    EXPECT_EQ(Name(registry.GetUnitImageByLevel(3)), "doll.04");
    const auto sprites = registry.GetUnitSpritesByLevels({3, 0});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(Name(sprites[0]), "doll.04");  // the order of the images, not of the levels asked for
    EXPECT_EQ(Name(sprites[1]), "doll.01");
    // Unknown ids are left out of the result, not returned as empty sprites, so its size can be
    // smaller than the request.
    EXPECT_TRUE(registry.GetUnitSpritesByIds({"Doll-99"}).empty());
    // A second entry with a known id goes behind the first and is not reached by the lookup;
    // appending does not replace an image.
    registry.unitImages.push_back({"Doll-04", {"doll.04.late", nullptr}});
    EXPECT_EQ(Name(registry.GetUnitImageById("Doll-04")), "doll.04");

    engine::log::Capture capture;
    EXPECT_EQ(registry.GetMagicBallVFX("Glow")->id, "vfx.glow");
    EXPECT_EQ(registry.GetMagicBallVFX("Spark"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "MagicBallVFX with id: \"Spark\" is not exist."));
    EXPECT_EQ(registry.GetRoomById("Room-01"), nullptr);
    const AnimatedCharacterTemplate* figure = nullptr;
    EXPECT_FALSE(registry.TryGetAnimatedCharacter("Nyxa", figure));
}

TEST(ResourceDatabase, AMissingOrBrokenSheetKeepsItsListAndIsReported) {
    ResourceDatabase registry = Registry();
    engine::log::Capture capture;
    const auto problems = registry.Import(Folder() / "missing");
    EXPECT_FALSE(problems.empty());
    // These are the counts from the fixture, so the failed import cleared neither list.
    EXPECT_EQ(registry.unitImages.size(), 3u);
    EXPECT_EQ(registry.cellTextures.size(), 2u);
}

}  // namespace
}  // namespace game
