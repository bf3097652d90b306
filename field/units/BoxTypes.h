#pragma once

#include "data/remote/IRemoteValues.h"
#include "field/units/EBoxType.h"

// What each box kind means to a room.
namespace game::BoxTypes {

// Whether the number names a box kind.
constexpr bool IsKnown(EBoxType kind) {
    return static_cast<int>(kind) >= 0 && static_cast<int>(kind) <= static_cast<int>(EBoxType::FAST_GROWTH_OFFER);
}
// Kinds 5 to 10: offer boxes.
constexpr bool IsOfferBoxType(EBoxType kind) {
    return static_cast<int>(kind) >= static_cast<int>(EBoxType::BlueOffer) && IsKnown(kind);
}
// Offer boxes count down.
constexpr bool IsTimerType(EBoxType kind) { return IsOfferBoxType(kind); }
// Kinds 6 to 10 ask for a new grid cell.
constexpr bool IsAllocateCellType(EBoxType kind) {
    return static_cast<int>(kind) >= static_cast<int>(EBoxType::STARTER_CHEST_OFFER) && IsKnown(kind);
}
// Seconds of a new countdown of the kind; 0 for kinds without one. The blue
// offer box reads the remote key "puppet_box_timer" (its built-in default
// without remote values).
float GetBoxTimerSeconds(EBoxType kind, const IRemoteValues* remote);

}  // namespace game::BoxTypes
