#pragma once

#include "data/remote/packs/Good.h"
#include "engine/bignum/LargeNumber.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IAltarField;
class RitualAltarOrder;
class SkullsService;
class WalletService;
class GameResourceService;
class LocalizationDatabase;

// The altar card's timer: "hh:mm:ss" from an hour on (either sign), else "mm:ss".
std::string FormatCardTimer(int seconds);
// The strip's countdown: minutes and seconds within the hour, hours dropped.
std::string FormatStripTimer(int seconds);
// The ritual counter: the header naming the rituals needed, then "done/needed";
// empty when no count reward is asked.
std::string RitualCounterText(const LocalizationDatabase* localization, int done, int needed);
// The order told in words for the altar tutorial: a line per asked good; a
// doll and skulls say what is asked, led by "<sprite index=0>" when the
// player has it (has[i]) and "<sprite index=1>" when not; other goods leave
// their line empty. `text` gives a key's text in the current language.
std::string TutorialOrderText(const std::vector<Good>& asked, const std::vector<bool>& has,
                              const std::function<std::string(std::string_view)>& text);

// What an order still lacks, and its price in crystals.
struct MissingGoodsOffer {
    std::vector<Good> goods;  // the skulls and the doll, each only when missing
    int crystals = 0;
    engine::LargeNumber gold;  // the missing gold, 0 when none
    bool Empty() const { return goods.empty() && gold <= engine::LargeNumber(0); }
};

// Prices the missing skulls at 0.2 crystals each, a missing doll by how far
// it is above the spawner's level, and missing gold at half a crystal per
// minute of income (rounded up). With no income at all a minute of income is
// taken as 1 gold, so missing gold is still priced (and never free).
MissingGoodsOffer PriceMissingGoods(const RitualAltarOrder& order, const SkullsService& skulls,
                                    const WalletService& wallet, const GameResourceService& goods,
                                    const IAltarField& field, int unitShopUnlockShift, int priceCrystalLastUnit);

}  // namespace game
