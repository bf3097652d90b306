#pragma once

#include <string_view>

#include "economy/shop/AdNoticeWindow.h"

namespace game {

// Tells the player that the rewarded ad is still loading; one at a time.
class MessageAboutTheLoadOfAdsPopup : public AdNoticeWindow<MessageAboutTheLoadOfAdsPopup> {
public:
    static constexpr std::string_view ClassName = "MessageAboutTheLoadOfAdsPopup";
};

}  // namespace game
