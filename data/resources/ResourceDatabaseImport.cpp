// Reading the registry worksheets into the resource database: each sheet
// replaces its list only when every one of its rows could be read.

#include "data/resources/ResourceDatabase.h"

#include <algorithm>

#include "data/resources/RegistrySheet.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {

namespace {

// Reads one registry worksheet and turns its rows into entries. The entries
// replace the list only when every row could be read.
class RegistryReader {
public:
    // The reader keeps a reference to the problem list, so the list must outlive it; Import
    // declares the two in that order.
    RegistryReader(const std::filesystem::path& folder, std::vector<std::string>& problems)
        : folder_(folder), problems_(problems) {}

    // Reads the sheet; calls build(rows) only when it could be read.
    template <class Build>
    void Read(const std::string& worksheet, const std::string& keyColumn, std::vector<std::string> columns,
              Build&& build) {
        RegistrySheet sheet(worksheet, keyColumn, std::move(columns));
        // On failure the method returns before touching source_ and failed_, so both still
        // describe the sheet before. Failed() therefore means something about this sheet only
        // inside build, which is where the callers ask it.
        if (!ImportWorksheetFile(sheet, folder_ / (worksheet + ".csv"), &problems_)) return;
        // Must be set before build runs, because Fail puts it in every message.
        source_ = sheet.Source();
        // Cleared for each sheet, so a bad row in one sheet does not stop the next sheet from
        // replacing its list.
        failed_ = false;
        build(sheet.GetData());
    }

    // Whether a row of the last sheet could not be read.
    bool Failed() const { return failed_; }

    // Records the problem without throwing, so the row loops carry on and one import can report
    // several bad cells of a sheet. The flag it sets is what later keeps the old list in place.
    void Fail(const RegistryRow& row, std::string_view column, const std::string& reason) {
        // The row may have no cell for the column; the message then carries an empty position.
        const WorksheetCell* cell = row.CellOf(column);
        std::string message =
            TableErrorMessage(source_, cell != nullptr ? cell->Position() : "", std::string(column), reason);
        engine::log::Error("[ResourceDatabase] " + message);
        // Moved only after the log line above has used the text.
        problems_.push_back(std::move(message));
        failed_ = true;
    }

    // The sprite a cell names; a blank cell is a fault.
    SpriteSlot Sprite(const RegistryRow& row, std::string_view column) {
        // Fills in the id and leaves the sprite itself null. A blank cell still yields a slot, so
        // the caller can go on with the row's other cells; the recorded failure keeps that slot
        // out of the live list.
        const std::string& id = row.Text(column);
        if (id.empty()) Fail(row, column, "no sprite is named for \"" + row.key + "\"");
        return SpriteSlot{id, nullptr};
    }

    // Turns text into a member of E, or records the problem and gives an empty optional. The
    // column is only used to place the message, so a caller can pass the key column together with
    // the row's key.
    template <class E>
    std::optional<E> Member(const RegistryRow& row, std::string_view column, std::string_view text) {
        const auto value = TableParser::ParseMemberExact<E>(text, true);
        if (!value) {
            std::string problem = "\"";
            problem.append(text).append("\" is not a member of ").append(TableParser::EnumTypeName<E>());
            Fail(row, column, problem);
        }
        return value;
    }

    // Runs a parser on the cell and turns its CellFormatError into a recorded problem and an empty
    // optional. Other exception types pass through and end the import.
    template <class T, class F>
    std::optional<T> Value(const RegistryRow& row, std::string_view column, F&& read) {
        try {
            return read(row.Text(column));
        } catch (const CellFormatError& error) {
            Fail(row, column, error.what());
            return std::nullopt;
        }
    }

private:
    std::filesystem::path folder_;
    // The same list that Import returns; ImportWorksheetFile and Fail both add to it.
    std::vector<std::string>& problems_;
    std::string source_;
    bool failed_ = false;
};

// The largest a doll's picture is drawn, and the farthest a god's picture is
// moved, relative to their usual place.
constexpr double kMaxScale = 100.0;
constexpr double kMaxOffset = 10'000.0;

// "x/y": the offset of a god's picture; each part within kMaxOffset.
FloatRange ParseOffset(std::string_view text) {
    // Text with two parts gives x first and y second: "3/8" becomes FloatRange(3, 8), which Import
    // turns into the vector (3, 8). Text with no slash is handed to ParseRange instead.
    const auto parts = TableParser::ParsePlainList(text, '/');
    if (parts.size() < 2) return TableParser::ParseRange(text);
    return FloatRange(static_cast<float>(TableParser::ParseRealIn(parts[0], -kMaxOffset, kMaxOffset)),
                      static_cast<float>(TableParser::ParseRealIn(parts[1], -kMaxOffset, kMaxOffset)));
}

// Reads a sheet of (id, sprite) rows into a list of images.
void ReadImages(RegistryReader& reader, const std::string& worksheet, std::vector<Image>& images) {
    reader.Read(worksheet, "Id", {"Sprite"}, [&](const std::vector<RegistryRow>& rows) {
        // Rows collect in a local list, so the live one is untouched until the whole sheet has
        // proved readable.
        std::vector<Image> read;
        for (const RegistryRow& row : rows) read.push_back({row.key, reader.Sprite(row, "Sprite")});
        if (!reader.Failed()) images = std::move(read);
    });
}

// E is deduced from the list passed in, so the element type of that list decides which names the
// key column may hold.
template <class E>
void ReadEnumImages(RegistryReader& reader, const std::string& worksheet, const std::string& keyColumn,
                    std::vector<EnumImage<E>>& images) {
    reader.Read(worksheet, keyColumn, {"Sprite"}, [&](const std::vector<RegistryRow>& rows) {
        std::vector<EnumImage<E>> read;
        for (const RegistryRow& row : rows) {
            const auto member = reader.Member<E>(row, keyColumn, row.key);
            // Read even when the member is unknown, so a row with two faults reports both.
            SpriteSlot sprite = reader.Sprite(row, "Sprite");
            // Skipping the row loses nothing: Member has already marked the sheet as failed, so
            // this list is dropped.
            if (member) read.push_back({*member, std::move(sprite)});
        }
        if (!reader.Failed()) images = std::move(read);
    });
}

}  // namespace

// Each sheet is judged alone, except for two pairs, where a sheet of sets and a sheet of their
// images replace the live data together or not at all. An empty result means that no problem was
// recorded.
std::vector<std::string> ResourceDatabase::Import(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    RegistryReader reader(folder, problems);

    // All ten sprites are required; one blank cell keeps the whole previous list of rooms.
    reader.Read("RoomTemplates", "Id",
                {"Background", "Box", "SpecialBox", "GiftBox", "BlueBox", "EnergyChest", "StarterChest", "LootChest",
                 "ArtifactChest", "FastGrowthChest"},
                [&](const std::vector<RegistryRow>& rows) {
                    std::vector<TemplateResource<RoomTemplate>> read;
                    for (const RegistryRow& row : rows) {
                        RoomTemplate room;
                        room.background = reader.Sprite(row, "Background");
                        room.boxSprite = reader.Sprite(row, "Box");
                        room.specialBoxSprite = reader.Sprite(row, "SpecialBox");
                        room.giftBoxSprite = reader.Sprite(row, "GiftBox");
                        room.blueBoxSprite = reader.Sprite(row, "BlueBox");
                        room.energyChestSprite = reader.Sprite(row, "EnergyChest");
                        room.starterChestSprite = reader.Sprite(row, "StarterChest");
                        room.lootChestSprite = reader.Sprite(row, "LootChest");
                        room.artifactChestSprite = reader.Sprite(row, "ArtifactChest");
                        room.fastGrowthChestSprite = reader.Sprite(row, "FastGrowthChest");
                        read.push_back({std::move(room), row.key});
                    }
                    if (!reader.Failed()) roomTemplates = std::move(read);
                });

    reader.Read("UnitTemplates", "Id", {"Sprite", "Scale"}, [&](const std::vector<RegistryRow>& rows) {
        std::vector<TemplateResource<UnitTemplate>> read;
        for (const RegistryRow& row : rows) {
            UnitTemplate unit;
            unit.sprite = reader.Sprite(row, "Sprite");
            // A blank Scale is allowed and leaves the template's default of 1.
            if (!row.Text("Scale").empty()) {
                // The fallback of 1.0 only lets the loop continue. A Scale of 150, for example, is
                // above kMaxScale, so the sheet fails and the unit built here is never installed.
                unit.scale = static_cast<float>(
                    reader.Value<double>(row, "Scale", [](std::string_view t) { return TableParser::ParseRealIn(t, 0.0, kMaxScale); })
                        .value_or(1.0));
            }
            read.push_back({std::move(unit), row.key});
        }
        if (!reader.Failed()) unitTemplates = std::move(read);
    });

    reader.Read("AnimatedCharacters", "Id", {"Body", "Head"}, [&](const std::vector<RegistryRow>& rows) {
        std::vector<TemplateResource<AnimatedCharacterTemplate>> read;
        for (const RegistryRow& row : rows) {
            // Braced initialisation evaluates left to right, so a problem with Body is reported
            // before one with Head.
            read.push_back(
                {AnimatedCharacterTemplate{reader.Sprite(row, "Body"), reader.Sprite(row, "Head")}, row.key});
        }
        if (!reader.Failed()) animatedCharacters = std::move(read);
    });

    reader.Read("GuideTemplates", "Id", {"Pages"}, [&](const std::vector<RegistryRow>& rows) {
        std::vector<TemplateResource<GuideGroupTemplate>> read;
        for (const RegistryRow& row : rows) {
            GuideGroupTemplate group;
            // The order of the names in the cell is the order of the pages: "a/b" gives page a,
            // then page b.
            for (const std::string& page : TableParser::ParseStringList(row.Text("Pages"), '/')) {
                group.pages.push_back({page, nullptr});
            }
            // A group needs at least one page, so an empty list counts as a fault of the row.
            if (group.pages.empty()) reader.Fail(row, "Pages", "the guide group \"" + row.key + "\" has no pages");
            read.push_back({std::move(group), row.key});
        }
        if (!reader.Failed()) guideTemplates = std::move(read);
    });

    ReadImages(reader, "UnitImages", unitImages);
    ReadImages(reader, "BonusImages", bonusImages);
    ReadImages(reader, "AltarUpgradeIcons", altarUpgradeIcons);
    ReadImages(reader, "BoosterOfferImages", boosterOfferImages);
    ReadImages(reader, "DailyTaskRewardImages", dailyTaskRewardImages);
    ReadEnumImages(reader, "CardFrames", "Frame", cardFrames);
    ReadEnumImages(reader, "GoodSprites", "Good", IAPOfferGoodSprites);

    // These column names have to match the names of the ECellState members, because the loop below
    // asks for cells by state name. A new state needs its column here too.
    reader.Read("CellTextures", "Id", {"None", "Main", "SubSelect", "MainSelect", "Broken"},
                [&](const std::vector<RegistryRow>& rows) {
                    std::vector<CellTextures> read;
                    for (const RegistryRow& row : rows) {
                        CellTextures set;
                        set.id = row.key;
                        for (const EnumMember<ECellState>& state : EnumUtils<ECellState>::Members()) {
                            // The state's name becomes the image id, which is what
                            // CellTextures::GetCellStateSprite searches for.
                            set.cellImages.push_back({std::string(state.name), reader.Sprite(row, state.name)});
                        }
                        read.push_back(std::move(set));
                    }
                    if (!reader.Failed()) cellTextures = std::move(read);
                });

    // God picture sets: the sets with their offsets, then the images of each set.
    std::vector<CharacterTextures> godSets;
    // A separate flag is needed because Failed() is not updated when the sheet itself cannot be
    // read. In that case the callback never runs and this stays false.
    bool godSetsRead = false;
    reader.Read("CharacterTextureSets", "Id", {"Offset"}, [&](const std::vector<RegistryRow>& rows) {
        for (const RegistryRow& row : rows) {
            CharacterTextures set;
            set.id = row.key;
            // A blank Offset is allowed and leaves the set's offset as constructed.
            if (!row.Text("Offset").empty()) {
                const auto offset = reader.Value<FloatRange>(
                    row, "Offset", [](std::string_view t) { return ParseOffset(t); });
                // The range is only a carrier for the pair here: min is x and max is y.
                if (offset) set.offset = engine::Vec2(offset->min, offset->max);
            }
            godSets.push_back(std::move(set));
        }
        godSetsRead = !reader.Failed();
    });
    // Without a complete list of sets, images of a rejected set would be reported as naming an
    // unknown one, so the second sheet is not read at all.
    if (godSetsRead) {
        reader.Read("CharacterImages", "Id", {"Set", "Sprite"}, [&](const std::vector<RegistryRow>& rows) {
            for (const RegistryRow& row : rows) {
                const std::string& setId = row.Text("Set");
                // Takes the first set with that id. The iterator stays valid because godSets
                // itself does not grow in this callback, only the image lists inside it.
                const auto set = std::find_if(godSets.begin(), godSets.end(),
                                              [&](const CharacterTextures& s) { return s.id == setId; });
                // Read before the set is checked, so a blank sprite is reported even when the set
                // is unknown.
                SpriteSlot sprite = reader.Sprite(row, "Sprite");
                if (set == godSets.end()) {
                    reader.Fail(row, "Set", "the set \"" + setId + "\" is not a row of CharacterTextureSets");
                    continue;
                }
                set->characterImages.push_back({row.key, std::move(sprite)});
            }
            // Both sheets have succeeded at this point. If the images fail, the new offsets are
            // dropped along with them, and the live sets stay as they were.
            if (!reader.Failed()) characterTextures = std::move(godSets);
        });
    }

    // Artifact picture sets, the set "EmptyMagicBall" being the empty magic ball.
    std::vector<std::pair<std::string, TableItemTextures>> itemSets;
    bool itemSetsRead = false;
    reader.Read("TableItemTextureSets", "Id", {"Type", "MaxLevel"}, [&](const std::vector<RegistryRow>& rows) {
        for (const RegistryRow& row : rows) {
            TableItemTextures set;
            // An unknown type leaves the default in place, but the sheet has then failed and the
            // set is not used.
            if (const auto type = reader.Member<ETableItemType>(row, "Type", row.Text("Type")))
                set.tableItemType = *type;
            // Unlike Scale and Offset, this cell has no check for blank text: whatever it holds
            // goes to the parser, which takes whole numbers from 0 to kMaxLevel.
            set.maxLevel =
                reader.Value<int>(row, "MaxLevel",
                                 [](std::string_view t) { return TableParser::ParseWholeIn(t, 0, table_limits::kMaxLevel); })
                    .value_or(0);
            itemSets.emplace_back(row.key, std::move(set));
        }
        itemSetsRead = !reader.Failed();
    });
    if (itemSetsRead) {
        reader.Read("TableItemImages", "Key", {"Set", "Image", "Sprite"}, [&](const std::vector<RegistryRow>& rows) {
            for (const RegistryRow& row : rows) {
                const std::string& setId = row.Text("Set");
                const auto set =
                    std::find_if(itemSets.begin(), itemSets.end(), [&](const auto& s) { return s.first == setId; });
                SpriteSlot sprite = reader.Sprite(row, "Sprite");
                if (set == itemSets.end()) {
                    reader.Fail(row, "Set", "the set \"" + setId + "\" is not a row of TableItemTextureSets");
                    continue;
                }
                // The id comes from the Image column and not from the row key, so several sets can
                // hold an image of the same name, while GetItemSprite searches only its own set.
                set->second.itemTextures.push_back({row.Text("Image"), std::move(sprite)});
            }
            // Has to come before the clear below, or a bad row would leave the live list empty.
            if (reader.Failed()) return;
            tableItemTextures.clear();
            for (auto& [setId, set] : itemSets) {
                // This set goes to its own member and stays out of the general list. If no row has
                // that id, emptyMagicBall keeps its previous content.
                if (setId == "EmptyMagicBall") {
                    emptyMagicBall = std::move(set);
                } else {
                    tableItemTextures.push_back(std::move(set));
                }
            }
        });
    }

    reader.Read("MagicBallVFX", "Id", {"Effect"}, [&](const std::vector<RegistryRow>& rows) {
        std::vector<MagicBallVFX> read;
        for (const RegistryRow& row : rows) read.emplace_back(row.key, reader.Sprite(row, "Effect"));
        if (!reader.Failed()) magicBallVFX = std::move(read);
    });

    return problems;
}

}  // namespace game
