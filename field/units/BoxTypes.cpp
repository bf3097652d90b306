/*
 * Gives the starting length of a box kind's countdown: the blue offer is read from the remote
 * values, the other offer kinds have fixed lengths.
 */
#include "field/units/BoxTypes.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"

namespace game::BoxTypes {

float GetBoxTimerSeconds(EBoxType kind, const IRemoteValues* remote) {
    switch (kind) {
        case EBoxType::BlueOffer:
            return static_cast<float>(RemoteLongOr(remote, RemoteConfigConst::Key::BlueOfferBoxTimer));
        case EBoxType::STARTER_CHEST_OFFER: return 450.0f;
        case EBoxType::ENERGY_CHEST: return 300.0f;
        case EBoxType::LOOT_CHEST_OFFER: return 180.0f;
        case EBoxType::ARTIFACT_CHEST_OFFER: return 300.0f;
        case EBoxType::FAST_GROWTH_OFFER: return 300.0f;
        // Covers kinds without a countdown and numbers outside the enum alike.
        default: return 0.0f;
    }
}

}  // namespace game::BoxTypes
