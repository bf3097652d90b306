/*
 * Builds the altar's timer, counter and tutorial strings, and prices what an order still lacks.
 * These are free functions that keep no state and work only from their arguments. The pricing goes
 * through skulls, unit and gold in turn, and each shortfall adds to one crystal total. Skulls and
 * unit are also listed as goods, while missing gold is returned in a field of its own.
 */
#include "gods/altar/AltarTexts.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/UnitResource.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/text/Format.h"
#include "foundation/text/TextReplace.h"
#include "gods/altar/IAltarField.h"
#include "gods/altar/RitualAltarOrder.h"

#include <cmath>

namespace game {

std::string FormatCardTimer(int t) {
    // 3725 seconds leave r = 125, which gives "01:02:05".
    const int r = t % 3600;
    if (t >= 3600 || t <= -3600) return engine::text::Format("{0:00}:{1:00}:{2:00}", t / 3600, r / 60, r % 60);
    return engine::text::Format("{0:00}:{1:00}", r / 60, r % 60);
}

std::string FormatStripTimer(int t) {
    const int r = t % 3600;
    // The same 3725 seconds read "02:05" here.
    return engine::text::Format("{0:00}:{1:00}", r / 60, r % 60);
}

std::string RitualCounterText(const LocalizationDatabase* localization, int done, int needed) {
    if (needed <= 0) return {};
    // Without a database the header is the bare placeholder, so 2 done of 5 still reads "5   2/5".
    const std::string header = localization != nullptr
                                   ? localization->GetTextInCurrentLocale("RitualAltarNumberOfRitualsHeader")
                                   : std::string("{numberOfRituals}");
    return ReplaceAll(header, "{numberOfRituals}", std::to_string(needed)) + "   " + std::to_string(done) + "/" +
           std::to_string(needed);
}

std::string TutorialOrderText(const std::vector<Good>& asked, const std::vector<bool>& has,
                              const std::function<std::string(std::string_view)>& text) {
    std::string out;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const Good& good = asked[i];
        std::string line;
        if (good.goodName == EGoodName::Unit) {
            line = ReplaceAll(text("RitualAltarTutorialUnitResource"), "{level}", std::to_string(good.unitLevel));
        } else if (good.goodName == EGoodName::Skulls) {
            // The count the order asks, not a fixed 1: the line tells what to bring.
            line = ReplaceAll(text("RitualAltarTutorialSkullsResource"), "{number}", std::to_string(good.skullsNumber));
        }
        if (!line.empty()) {
            // A list shorter than the asked goods is allowed: a good without an entry counts as
            // not held.
            const bool held = i < has.size() && has[i];
            out += std::string("<sprite index=") + (held ? "0" : "1") + "> " + line;
        }
        // Added for a good without words too, so line i of the text stays with asked good i.
        out += "\n";
    }
    return out;
}

MissingGoodsOffer PriceMissingGoods(const RitualAltarOrder& order, const SkullsService& skulls,
                                    const WalletService& wallet, const GameResourceService& goods,
                                    const IAltarField& field, int unitShopUnlockShift, int priceCrystalLastUnit) {
    constexpr float kCrystalPerSkull = 0.2f;
    constexpr float kCrystalPerIncomeMinute = 0.5f;
    constexpr int kCrystalForLowLevelUnit = 5;
    MissingGoodsOffer offer;
    const int missingSkulls = order.AskedSkulls() - skulls.GetSkullsNumber();
    if (missingSkulls > 0) {
        Good good(EGoodName::Skulls);
        good.skullsNumber = missingSkulls;
        offer.goods.push_back(good);
        // Rounded up, so even one missing skull costs a crystal: 7 missing make 1.4, charged as 2.
        offer.crystals += static_cast<int>(std::ceil(static_cast<float>(missingSkulls) * kCrystalPerSkull));
    }
    const int level = order.AskedUnitLevel();
    if (level > 0 && !goods.HasResource(UnitResource(level, true))) {
        Good good(EGoodName::Unit);
        good.unitLevel = level;
        good.isUnitUpgradeMode = true;
        offer.goods.push_back(good);
        // The asked level counts from 1 and the spawner's from 0, hence the minus 1: level 8
        // against spawn level 4 gives d = 3.
        const int d = (level - 1) - field.SpawnLevel();
        if (d < unitShopUnlockShift) {
            offer.crystals += kCrystalForLowLevelUnit;
        } else if (d == unitShopUnlockShift) {
            offer.crystals += priceCrystalLastUnit;
        } else {
            // The price doubles for each level past the shift: with a shift of 2 and a price of
            // 10, d = 4 costs 40. The exponent stops at 20 to keep the shift within an int.
            offer.crystals += priceCrystalLastUnit * (1 << std::min(20, d - unitShopUnlockShift));
        }
    }
    // Zero or negative when the wallet covers the cost, which the test below takes as nothing
    // missing.
    const engine::LargeNumber missingGold = order.GetCost() - wallet.Gold();
    if (missingGold > engine::LargeNumber(0)) {
        offer.gold = missingGold;
        engine::LargeNumber perMinute = field.IncomePerSecond() * 60.0;
        if (perMinute <= engine::LargeNumber(0)) perMinute = 1;
        const double minutes = (missingGold / perMinute).ToDouble();
        // 900 gold missing at an income of 2 per second is 7.5 minutes, so 3.75 crystals, rounded
        // up to 4.
        const double price = std::ceil(minutes * kCrystalPerIncomeMinute);
        // Capped before the cast, because converting a double beyond the range of int is
        // undefined.
        offer.crystals += static_cast<int>(std::min(price, 1'000'000'000.0));
    }
    return offer;
}

}  // namespace game
