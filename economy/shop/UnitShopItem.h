#pragma once

#include <string>

#include "economy/shop/UnitShopItemParams.h"

namespace game {

// One row of the doll shop as it is shown: the texts of its button and its
// information, built from the row's parameters. Hidden rows show no
// information and no price; their button does nothing. The row that gives
// a doll for an ad shows its information and no price.
class UnitShopItem {
public:
    // Builds the row's texts; the name is the doll's localized name.
    void Init(const UnitShopItemParams& params, std::string localizedName);

    const UnitShopItemParams& Params() const { return params_; }
    UnitShopItemState State() const { return params_.state; }
    // True for the gold, crystal and ad rows.
    bool IsBuyable() const;
    // The row shows the doll's picture, name, income and level.
    bool ShowsInfo() const { return showsInfo_; }
    // The locked look of a hidden row.
    bool LooksLocked() const { return !IsBuyable(); }
    // The price on the button: "<sprite index=0> " and the crystal price or
    // the gold price in the large-number form; empty on a hidden or ad row.
    const std::string& BuyButtonText() const { return buyButtonText_; }
    // The price alone, as the front end draws it next to a coin or a gem.
    const std::string& PriceText() const { return priceText_; }
    const std::string& UnitName() const { return unitName_; }
    // The income and "<size=80%>/Sec</size>".
    const std::string& Income() const { return income_; }
    // The level as the player counts it, one "<sprite index=d>" per digit.
    const std::string& UnitLevel() const { return unitLevel_; }

    // The rich-text level of a world level: level 11 gives
    // "<sprite index=1><sprite index=2>".
    static std::string LevelSprites(int level);

private:
    UnitShopItemParams params_;
    bool showsInfo_ = false;
    std::string buyButtonText_;
    std::string priceText_;
    std::string unitName_;
    std::string income_;
    std::string unitLevel_;
};

}  // namespace game
