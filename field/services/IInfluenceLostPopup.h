#pragma once

#include <string>

namespace game {

// The popup that a press on a broken cell opens, naming the god that owned it.
class IInfluenceLostPopup {
public:
    virtual ~IInfluenceLostPopup() = default;
    virtual void Show(const std::string& characterId) = 0;
};

}  // namespace game
