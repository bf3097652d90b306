/*
 * Builds goods by kind or loot item, and resolves a textual name to a kind by exact,
 * case-sensitive comparison with the member names.
 */
#include "data/remote/packs/Good.h"

#include <algorithm>
#include <utility>

namespace game {

Good::Good(EGoodName kind) : name(EnumUtils<EGoodName>::NameOf(kind)), goodName(kind) {}

Good::Good(std::string lootId, std::uint32_t quantity)
    : id(std::move(lootId)), name("Loot"), lootQuantity(quantity), goodName(EGoodName::Loot) {}

bool Good::TryNormalizeData() {
    std::string joined = name;
    // Only the copy loses its underscores: "Receive_Crystals" matches ReceiveCrystals while name
    // keeps its spelling.
    joined.erase(std::remove(joined.begin(), joined.end(), '_'), joined.end());
    for (const EnumMember<EGoodName>& member : EnumUtils<EGoodName>::Members()) {
        if (member.name == joined) {
            goodName = member.value;
            return true;
        }
    }
    return false;
}

}  // namespace game
