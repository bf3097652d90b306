#include "data/tables/GameTables.h"
#include "data/tables/core/TableImport.h"
#include "fuzz/FuzzSupport.h"

// The worksheet import: the first byte picks one of the game's tables, the
// rest is the CSV text of its worksheet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    if (size == 0) return 0;
    game::GameTables tables;
    const std::vector<game::IAbstractDatabase*> all = tables.Tables();
    game::IAbstractDatabase& table = *all[data[0] % all.size()];
    std::vector<std::string> problems;
    game::ImportWorksheetText(table, game::fuzz::Text(data + 1, size - 1), "fuzz.csv", &problems);
    return 0;
}
