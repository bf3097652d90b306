#pragma once

namespace game {

// The looks of the god window's ad buttons.
enum class EButtonAdsState { None = 0, CanShowAds = 1, AdsLoadProcess = 2, DelayBeforeShowAds = 3, ButtonDisabled = 4 };

}  // namespace game
