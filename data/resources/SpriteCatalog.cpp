/*
 * Turns the rows of the sprite worksheet into drawing recipes and finds a recipe by its id. The
 * lookup walks the list in row order, so the first of two equal ids wins.
 */
#include "data/resources/SpriteCatalog.h"

#include "data/tables/core/HtmlColor.h"
#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

namespace {
engine::Color ReadColor(std::string_view text) {
    const auto color = ParseHtmlColor(TableParser::Trim(text));
    // Thrown, not logged, and quoting the cell's text before trimming.
    if (!color) throw CellFormatError("\"" + std::string(text) + "\" is not an HTML colour");
    return *color;
}
}  // namespace

const SpriteRecipe* SpriteCatalog::Get(std::string_view id) const {
    for (const SpriteRecipe& recipe : data) {
        if (recipe.id == id) return &recipe;
    }
    return nullptr;
}

std::vector<SpriteRecipe> SpriteCatalog::Parse(const Worksheet& worksheet) {
    return ParseListTable<SpriteRecipe>(worksheet, KeyColumn(), [](const auto& c, SpriteRecipe& row) {
        // The key cell supplies the id; a column without a cell leaves the recipe's default, such
        // as 128 by 128 for the size.
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Shape") {
                row.shape = std::string(TableParser::Trim(cell.text));
            } else if (cell.column == "Color") {
                row.color = ReadColor(cell.text);
            } else if (cell.column == "Accent") {
                row.accent = ReadColor(cell.text);
            } else if (cell.column == "Label") {
                row.label = cell.text;
            } else if (cell.column == "Size") {
                // Neither side may be below 1 or above kMaxPictureSide.
                row.size = TableParser::ParsePositionIn(cell.text, 1, table_limits::kMaxPictureSide);
            }
        });
    });
}

}  // namespace game
