/*
 * Turns a row's parameters into the finished texts that the view shows. Init clears the old texts
 * before it fills new ones, so a row that becomes hidden keeps no earlier price or name.
 */
#include "economy/shop/UnitShopItem.h"

#include <utility>

namespace game {

std::string UnitShopItem::LevelSprites(int level) {
    std::string text;
    // Levels count from 0 but are shown from 1, so level 11 becomes "12" and gives two sprites. A
    // minus sign has no digit sprite and is skipped.
    for (const char digit : std::to_string(level + 1)) {
        if (digit == '-') continue;
        text += "<sprite index=" + std::string(1, digit) + ">";
    }
    return text;
}

bool UnitShopItem::IsBuyable() const {
    return params_.state == UnitShopItemState::BuyForGold || params_.state == UnitShopItemState::BuyForCrystal ||
           params_.state == UnitShopItemState::BuyForAd;
}

void UnitShopItem::Init(const UnitShopItemParams& params, std::string localizedName) {
    params_ = params;
    buyButtonText_.clear();
    priceText_.clear();
    unitName_.clear();
    income_.clear();
    unitLevel_.clear();
    // Must follow the assignment of params_, which IsBuyable reads.
    showsInfo_ = IsBuyable();
    if (!showsInfo_) return;
    if (params.state != UnitShopItemState::BuyForAd) {
        priceText_ = params.state == UnitShopItemState::BuyForCrystal ? std::to_string(params.crystalPrice)
                                                                      : params.goldPrice.ToNaturalString();
        buyButtonText_ = "<sprite index=0> " + priceText_;
    }
    unitName_ = std::move(localizedName);
    income_ = params.income.ToNaturalString() + "<size=80%>/Sec</size>";
    unitLevel_ = LevelSprites(params.level);
}

}  // namespace game
