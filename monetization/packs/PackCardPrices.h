#pragma once

#include <optional>
#include <string>

namespace game {

// The prices a pack card shows: the real price and a bigger crossed-out
// "before" price worked out from the card's discount in percent.
struct PackCardPrices {
    int crystalPrice = 0;
    // crystalPrice x 100 / (100 - discount), truncated.
    int crystalBeforePrice = 0;
    // The money price and its "before" price, written with the currency code
    // ("4.99 USD", "24.95 USD"); empty while the store has no details.
    std::string moneyPrice;
    std::string moneyBeforePrice;
};

// The discount of the cards: 80 percent unless a card says otherwise.
inline constexpr int kDefaultPackDiscount = 80;

// The prices of a card. The discount is held to 0..100; at 100 there is no
// "before" price (0 crystals, no money text) rather than a division by
// nothing. Without a money price the money texts are empty, so the card
// hides them rather than show a made-up price (-1).
PackCardPrices WorkOutPackCardPrices(int crystalPrice, int discount, std::optional<float> moneyPrice,
                                     const std::string& currencyCode);

// A price in the invariant culture's general number format ("4.99", "24.95", "5").
std::string InvariantPriceText(double price);

}  // namespace game
