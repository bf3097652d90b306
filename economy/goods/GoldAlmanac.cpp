/*
 * Builds the gold almanac's description from its percentage, formatted the same way whatever the
 * player's language.
 */
#include "economy/goods/GoldAlmanac.h"

#include "engine/text/NumberFormat.h"

namespace game {

std::string GoldAlmanac::GetDescription(const GameResourceLinks&) const {
    return "GoldAlmanacvalue: " +
           engine::text::FormatNumber(AdditionalCharacterLevelsPercents, "", engine::text::Culture::Invariant());
}

}  // namespace game
