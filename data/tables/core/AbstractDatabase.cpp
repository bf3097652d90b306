/*
 * Keeps one spreadsheet id for the whole program, shared by every table that asks for it.
 */
#include "data/tables/core/AbstractDatabase.h"

namespace game {

namespace {
std::string& SheetId() {
    static std::string id;
    return id;
}
}  // namespace

const std::string& TableSettings::GameDataSheetId() { return SheetId(); }

void TableSettings::SetGameDataSheetId(std::string id) { SheetId() = std::move(id); }

}  // namespace game
