/*
 * Builds the opening-price label as rich text with a gold sprite and sets the shadow as the
 * inverse of isSpawned.
 */
#include "gods/ui/LockAltarLogic.h"

namespace game {

void LockAltarLogic::Init(const engine::LargeNumber& price, bool isSpawned) {
    SetPrice(price);
    backgroundShadow_ = !isSpawned;
}

void LockAltarLogic::SetPrice(const engine::LargeNumber& price) {
    priceButtonText_ = "<size=76%><voffset=10px><sprite name=status_icon_gold></voffset><size=100%>  " +
                       price.ToNaturalString();
}

}  // namespace game
