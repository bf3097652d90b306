/*
 * Keeps two picture maps, one by kind of good and one by god id, and answers icon lookups from
 * them. Import fills the maps with catalogue ids and null pictures, AttachSprites then resolves
 * those ids, and the getters hand out whatever picture is stored. Import therefore has to be
 * followed by AttachSprites, after a reload as well, or lookups find entries whose picture is
 * null.
 */
#include "data/resources/IAPOfferGoodResources.h"

#include "data/resources/RegistrySheet.h"
#include "data/tables/core/TableError.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

std::vector<std::string> IAPOfferGoodResources::Import(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    // Logs a problem and adds the same message to the returned list. A row without the column has
    // no cell to point at, so its position is left empty.
    auto fail = [&problems](const RegistrySheet& sheet, const RegistryRow& row, const std::string& column,
                            const std::string& reason) {
        const WorksheetCell* cell = row.CellOf(column);
        std::string message =
            TableErrorMessage(sheet.Source(), cell != nullptr ? cell->Position() : "", column, reason);
        engine::log::Error("[IAPOfferGoodResources] " + message);
        problems.push_back(std::move(message));
    };

    RegistrySheet goodSheet("GoodSprites", "Good", {"Sprite"});
    if (ImportWorksheetFile(goodSheet, folder / "GoodSprites.csv", &problems)) {
        // Rows gather in a local map that replaces the member only if every row passes. One bad
        // row thus keeps all the previous entries, while the loop still goes on to report the
        // remaining bad rows.
        HashMap<EGoodName, GoodSprite> read;
        bool ok = true;
        for (const RegistryRow& row : goodSheet.GetData()) {
            const auto good = TableParser::ParseMemberExact<EGoodName>(row.key, true);
            if (!good) {
                fail(goodSheet, row, "Sprite", "\"" + row.key + "\" is not a member of EGoodName");
                ok = false;
            } else if (row.Text("Sprite").empty()) {
                fail(goodSheet, row, "Sprite", "no sprite is named for \"" + row.key + "\"");
                // The first row of a repeated kind wins and later ones are dropped without a
                // message. A repeated row with a blank sprite still fails the sheet, because the
                // blank test comes first.
                ok = false;
            } else if (!read.ContainsKey(*good)) {
                read.Add(*good, GoodSprite{SpriteSlot{row.Text("Sprite"), nullptr}});
            }
        }
        if (ok) goods = std::move(read);
    }

    RegistrySheet goddessSheet("GoddessSprites", "Character", {"Sprite"});
    // Handled apart from the goods, so a failure in one sheet does not stop the other from being
    // replaced. The keys are taken as text and not compared with the gods table.
    if (ImportWorksheetFile(goddessSheet, folder / "GoddessSprites.csv", &problems)) {
        HashMap<std::string, SpriteSlot> read;
        bool ok = true;
        for (const RegistryRow& row : goddessSheet.GetData()) {
            if (row.Text("Sprite").empty()) {
                fail(goddessSheet, row, "Sprite", "no sprite is named for \"" + row.key + "\"");
                ok = false;
            } else if (!read.ContainsKey(row.key)) {
                read.Add(row.key, SpriteSlot{row.Text("Sprite"), nullptr});
            }
        }
        if (ok) openTheGoddessSprites.sprites = std::move(read);
    }
    return problems;
}

void IAPOfferGoodResources::AttachSprites(const SpriteResolver& resolve) {
    // Entries are copied into a new map with their pictures set, then the whole map is swapped in.
    // The ids are carried over, so the pictures can be resolved again later.
    HashMap<EGoodName, GoodSprite> attachedGoods;
    for (const auto& pair : goods) {
        GoodSprite good = pair.value;
        good.sprite.sprite = resolve(good.sprite.id);
        attachedGoods.Add(pair.key, std::move(good));
    }
    goods = std::move(attachedGoods);
    HashMap<std::string, SpriteSlot> attachedGods;
    for (const auto& pair : openTheGoddessSprites.sprites) {
        SpriteSlot slot = pair.value;
        slot.sprite = resolve(slot.id);
        attachedGods.Add(pair.key, std::move(slot));
    }
    openTheGoddessSprites.sprites = std::move(attachedGods);
}

engine::render::SpriteRef IAPOfferGoodResources::GetIcon(EGoodName goodName) const {
    // A listed kind whose picture is still null returns null without the log line; only a missing
    // entry is reported.
    if (const GoodSprite* good = goods.Find(goodName)) return good->sprite.sprite;
    engine::log::Error("[IAPOfferGoodResources] no picture for the good \"" +
                       std::string(EnumUtils<EGoodName>::NameOf(goodName)) + "\"");
    return nullptr;
}

engine::render::SpriteRef IAPOfferGoodResources::GetIconForGoddess(int goddessNumber) const {
    // The negative test has to precede the cast to size_t below, which would turn -1 into a huge
    // index. With five gods, 0 to 4 pass and 5 is reported.
    if (metaCharacterDatabase == nullptr || goddessNumber < 0 ||
        goddessNumber >= static_cast<int>(metaCharacterDatabase->GetData().size())) {
        engine::log::Error("[IAPOfferGoodResources] there is no god number " + std::to_string(goddessNumber));
        return nullptr;
    }
    return GetIconForGoddess(metaCharacterDatabase->GetData()[static_cast<std::size_t>(goddessNumber)].id);
}

engine::render::SpriteRef IAPOfferGoodResources::GetIconForGoddess(std::string_view goddessId) const {
    if (const SpriteSlot* slot = openTheGoddessSprites.sprites.Find(std::string(goddessId))) return slot->sprite;
    engine::log::Error("[IAPOfferGoodResources] no picture for the god \"" + std::string(goddessId) + "\"");
    return nullptr;
}

}  // namespace game
