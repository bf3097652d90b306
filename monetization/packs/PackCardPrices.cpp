/*
 * Works out what a pack card charges and, from the discount, the price it shows as the one before.
 */
#include "monetization/packs/PackCardPrices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace game {

std::string InvariantPriceText(double price) {
    if (!std::isfinite(price)) return "0";
    // The general format keeps what a float holds: at most 7 significant digits.
    char text[32];
    // Seven digits hide the float's rounding error: the float nearest to 4.99 is about 4.98999977
    // and prints as "4.99".
    std::snprintf(text, sizeof text, "%.7g", price);
    return text;
}

PackCardPrices WorkOutPackCardPrices(int crystalPrice, int discount, std::optional<float> moneyPrice,
                                     const std::string& currencyCode) {
    const int held = std::clamp(discount, 0, 100);
    PackCardPrices prices;
    prices.crystalPrice = std::max(0, crystalPrice);
    if (held < 100) {
        // The product is taken in long long so that it can't overflow an int. 100 crystals at 80
        // percent give 10000 / 20 = 500.
        prices.crystalBeforePrice = static_cast<int>(static_cast<long long>(prices.crystalPrice) * 100 / (100 - held));
    }
    // A negative or non-finite price counts as no price, which leaves both money texts empty.
    if (moneyPrice && std::isfinite(*moneyPrice) && *moneyPrice >= 0.0f) {
        const std::string suffix = currencyCode.empty() ? std::string() : " " + currencyCode;
        prices.moneyPrice = InvariantPriceText(*moneyPrice) + suffix;
        if (held < 100) {
            const float before = *moneyPrice * 100.0f / static_cast<float>(100 - held);
            prices.moneyBeforePrice = InvariantPriceText(before) + suffix;
        }
    }
    return prices;
}

}  // namespace game
