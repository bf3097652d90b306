#pragma once

#include <string>
#include <vector>

namespace game {

// The guide pages: shows the named guide groups of the asset registry, in
// order, over whatever is on screen.
class IAltarGuide {
public:
    virtual ~IAltarGuide() = default;
    virtual void ShowGuide(const std::vector<std::string>& groups) = 0;
};

}  // namespace game
