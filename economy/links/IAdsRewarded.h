#pragma once

namespace game {

// What the economy needs of the rewarded-ad service.
class IAdsRewarded {
public:
    virtual ~IAdsRewarded() = default;

    // Marks rewarded ads disabled (saved by the ad service): from then on a
    // rewarded ad grants its reward without being shown.
    virtual void DisableAds() = 0;
};

}  // namespace game
